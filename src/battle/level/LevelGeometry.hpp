#pragma once

#include <array>
#include <string_view>

#include "runtime/core/Math.hpp"

/// Where things lie on the field, in a level's own coordinates: x runs from the player's end to the enemy's, and y
/// across. These are the left side's; the right side is their mirror image.
///
/// Units fight in the lanes from y = 0 to 4. How far the camera goes either way follows from `kArmyPlaces`.
namespace Tolvane::LevelGeometry {

inline constexpr rt::Vec2 kCenter{36, 2};

constexpr rt::Vec2 Mirrored(rt::Vec2 point) { return {2 * kCenter.x - point.x, point.y}; }

// From the back to the front. New units appear between the rear area and the base, touching neither, and attackers
// reach the statue before the base turns them back.
inline constexpr rt::Vec2 kRearArea{6.3f, 2};
inline constexpr rt::Vec2 kSpawn{9.5f, 0.5f};
inline constexpr rt::Vec2 kTower{11.5f, 2};
inline constexpr rt::Vec2 kBase{12, 2};
inline constexpr rt::Vec2 kStatue{14, 2.5f};
inline constexpr std::array<rt::Vec2, 4> kMines{{{18.5f, -0.3f}, {20.5f, 4.5f}, {23, -0.3f}, {25, 4.5f}}};
/// The first row of the formation. The two are further apart than any unit sees.
inline constexpr rt::Vec2 kDefense{27, 2};
/// How far behind the first row of the formation its last may stand: well clear of the statue, so that a large army
/// closes up instead of standing inside its statue or behind its base.
inline constexpr float kFormationDepth = kDefense.x - kStatue.x - 1.5f;
inline constexpr rt::Vec2 kAmbush{30.5f, 2};

// The watchtowers are only for show. Each stands on the verge where its statue does not hide it.
inline constexpr rt::Vec2 kAllyWatchtower{12.8f, 5.2f};
inline constexpr rt::Vec2 kEnemyWatchtower{58.6f, -1.2f};

// The zones reach far beyond the lanes, so that nobody who is thrown or strays can get round them.
inline constexpr rt::Vec2 kRearAreaSize{4, 14};
inline constexpr rt::Vec2 kBaseSize{1, 14};
inline constexpr rt::Vec2 kAmbushSize{3, 4};

/// A stretch of the field where an army stands for a while: the camera must be able to show it whole, clear of the
/// HUD. What stands on a point of it is `figure` in size as drawn: half its width, and its height with its health bar.
struct ArmyPlace {
    std::string_view name;
    rt::Vec2 from;
    rt::Vec2 to;
    rt::Vec2 figure{0.7f, 2.3f};
};

inline constexpr rt::Vec2 kMinersReach{1, 0.7f};
/// Each side's. Retreating units stop as they touch the rear area; a formation closes up from its first row.
inline constexpr std::array<ArmyPlace, 7> kArmyPlaces{{
    {"Rear", {7.7f, -0.5f}, {9.4f, 4.5f}},
    {"Statue", kStatue, kStatue, {1.2f, 5.2f}},
    {"Mine1", kMines[0] - kMinersReach, kMines[0] + kMinersReach},
    {"Mine2", kMines[1] - kMinersReach, kMines[1] + kMinersReach},
    {"Mine3", kMines[2] - kMinersReach, kMines[2] + kMinersReach},
    {"Mine4", kMines[3] - kMinersReach, kMines[3] + kMinersReach},
    {"Defense", {kDefense.x - 3.5f, -0.5f}, {kDefense.x + 0.8f, 4.5f}},
}};

/// Half the height of the view that the field is laid out for.
inline constexpr float kCameraHalfHeight = 6;
/// At its start the camera looks at this point of the field, and a little above it as drawn.
inline constexpr rt::Vec2 kFirstSight{18.5f, 2};
inline constexpr float kCameraLift = 1.3f;

}  // namespace Tolvane::LevelGeometry
