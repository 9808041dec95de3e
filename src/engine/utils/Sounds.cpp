#include "engine/utils/Sounds.hpp"

#include "engine/components/HasBody.hpp"
#include "foundation/audio/AudioManager.hpp"
#include "foundation/services/ServiceLocator.hpp"

namespace Tolvane::Engine {
namespace {

// The listener moves with the camera, which sees the projected bodies and not the places where entities stand.
rt::Node& WhereDrawn(rt::Node& node) {
    const auto* drawn = node.Find<HasBody>();
    return drawn ? *drawn->Body : node;
}

}  // namespace

void PlaySoundAt(Audio id, rt::Node& node) {
    if (auto* audio = ServiceLocator::Find<AudioManager>()) audio->PlaySound(id, &WhereDrawn(node));
}

void PlaySoundAt(Audio id, EntityType type, rt::Node& node) {
    if (auto* audio = ServiceLocator::Find<AudioManager>()) audio->PlaySound(id, type, &WhereDrawn(node));
}

}  // namespace Tolvane::Engine
