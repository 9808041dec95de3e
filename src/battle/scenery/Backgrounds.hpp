#pragma once

#include <array>

#include "runtime/core/Ref.hpp"

namespace rt {
class Node;
}

namespace Tolvane {

inline constexpr int kBackgroundCount = 6;

/// The parents of a battlefield's four parallax layers, nearest first. They belong at the point of the world that
/// is in the middle of the screen while the camera is at its start.
using BackgroundParents = std::array<rt::Ref<rt::Node>, 4>;

/// Files every layer of every battlefield as a template, from "Prefabs/Background/Layer1/near1" to
/// "Prefabs/Background/Layer4/farfaraway6". Each is built from its file in assets/Backgrounds.
void RegisterBackgrounds();

/// Adds the four parents as children of `holder`, which then places them all.
BackgroundParents AddBackgroundParents(rt::Node& holder);

/// Puts battlefield `index`, from 1 to `kBackgroundCount`, under the parents. Its layers follow the main camera.
void InstantiateBackground(const BackgroundParents& parents, int index);

/// For the player whose own end is the right one: each side's standards fly the other's colours, so that the player's
/// stand by the player's statue.
void ExchangeStandards(const BackgroundParents& parents);

}  // namespace Tolvane
