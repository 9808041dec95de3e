#pragma once

#include <vector>

#include "battle/scenery/SceneryLayer.hpp"
#include "runtime/render/ParticleEmitter.hpp"

namespace rt {
class Json;
}

namespace Tolvane {

// These read the members of a file in assets/Backgrounds, whose format docs/art.md describes.
// A fault names the file and the member.

std::vector<SceneryPiece> ReadScenery(const rt::Json& pieces);

Skyline ReadSkyline(const rt::Json& skyline);

/// Snow, leaves or embers that fill the screen around a layer which is fixed to it.
rt::ParticleStyle ReadWeather(const rt::Json& weather);

}  // namespace Tolvane
