/*
 * Names the projectile templates and declares the call that registers their builders; using these
 * constants keeps a lookup in step with the registration.
 */
#pragma once

#include <string_view>

namespace Tolvane::Engine {

inline constexpr std::string_view kArrowTemplate = "Prefabs/Entities/Arrow";
inline constexpr std::string_view kMagicTemplate = "Prefabs/Entities/Magic";
inline constexpr std::string_view kHealeeTemplate = "Prefabs/Entities/Healee";
inline constexpr std::string_view kLaserRayTemplate = "Prefabs/Entities/LaserRay";

void RegisterProjectileTemplates();

}  // namespace Tolvane::Engine
