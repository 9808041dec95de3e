#pragma once

#include "foundation/Enums.hpp"
#include "foundation/audio/Audio.hpp"

namespace rt {
class Node;
}

namespace Tolvane::Engine {

// A battle without an audio service is silent.

/// Plays a sound as heard from `node`.
void PlaySoundAt(Audio id, rt::Node& node);
/// Plays the variant of a sound that belongs to a unit type.
void PlaySoundAt(Audio id, EntityType type, rt::Node& node);

}  // namespace Tolvane::Engine
