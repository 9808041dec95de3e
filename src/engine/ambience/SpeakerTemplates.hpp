#pragma once

#include <string_view>

namespace rt {
class Node;
}

namespace Tolvane::Engine {

class ArmyEvents;

inline constexpr std::string_view kAmbushSpeakerTemplate = "Prefabs/Other/AmbushAmbientSpeaker";

void RegisterSpeakerTemplates();

/// Adds the crowd's speaker and the charge's to a level that is being built.
void AddBattleSpeakers(rt::Node& level, ArmyEvents& events);

}  // namespace Tolvane::Engine
