/*
 * Builds the speakers' nodes in code: the ambush speaker as a registered template, the battle and
 * charge speakers directly under a level. The crowd speakers share one setup and differ in type
 * and clip. The template must be registered before an ambush speaker is created, since creation
 * loads it by the same key.
 */
#include "engine/ambience/SpeakerTemplates.hpp"

#include "engine/ArmyEvents.hpp"
#include "engine/ambience/AmbientSpeaker.hpp"
#include "engine/ambience/ChargeSpeaker.hpp"
#include "runtime/scene/Template.hpp"

namespace Tolvane::Engine {
namespace {

rt::audio::Source& AddLoop(rt::Node& node, std::string_view clip, float volume) {
    auto& source = node.Add<rt::audio::Source>();
    source.clip = rt::audio::LoadClip(clip);
    source.volume = volume;
    source.loop = true;
    return source;
}

template <typename Speaker>
Speaker& AddCrowd(rt::Node& node, std::string_view clip) {
    rt::audio::Source& source = AddLoop(node, clip, 1);
    source.positional = true;
    source.minDistance = 5;
    auto& speaker = node.Add<Speaker>();
    speaker.m_Audio = source;
    speaker.m_Distance = 16;  // Still heard from just beyond the edge of the view.
    return speaker;
}

}  // namespace

void RegisterSpeakerTemplates() {
    rt::RegisterTemplate(std::string(kAmbushSpeakerTemplate),
                         [](rt::Node& node) { AddCrowd<AmbushAmbientSpeaker>(node, "Audio/Ambience_ambush"); });
}

// The speakers use their event source when they wake, so it has to be assigned while the level is
// still being built.
void AddBattleSpeakers(rt::Node& level, ArmyEvents& events) {
    AddCrowd<BattleAmbientSpeaker>(level.AddChild("BattleAmbientSpeaker"), "Audio/Ambience_crowd").m_LevelView = events;

    rt::Node& node = level.AddChild("ChargeSpeaker");
    auto& charge = node.Add<ChargeSpeaker>();
    // The charge speaker takes this 0.7 as its full volume on waking.
    charge.m_Audio = AddLoop(node, "Audio/Ambience_charge", 0.7f);
    charge.m_LevelView = events;
}

}  // namespace Tolvane::Engine
