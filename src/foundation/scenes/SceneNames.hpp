#pragma once

/// The names under which the scenes are registered.
namespace Tolvane::SceneNames {

inline constexpr const char* kLauncher = "Launcher";
inline constexpr const char* kMainMenu = "MainMenu";
inline constexpr const char* kLevel = "LevelScene";
inline constexpr const char* kTutorial = "LevelSceneTutorial";
inline constexpr const char* kLobby = "Lobby";
inline constexpr const char* kDuel = "LevelScene PvP";

}  // namespace Tolvane::SceneNames
