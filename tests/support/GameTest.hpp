#pragma once

#include <string_view>

#include "app/Game.hpp"
#include "foundation/scenes/SceneNames.hpp"
#include "foundation/services/ServiceLocator.hpp"
#include "runtime/scene/Scenes.hpp"
#include "support/RuntimeTest.hpp"

/// The whole game, started through its launcher on a save of its own.
class GameTest : public RuntimeTest {
protected:
    template <class T>
    static T& Resolve() {
        return Tolvane::ServiceLocator::Resolve<T>();
    }

    /// Starts the game and runs until the start-up has registered every service. The launcher's scene is still up,
    /// or just gone.
    void StartServices() {
        Tolvane::StartGame();
        if (!RunUntil([] { return Tolvane::ServiceLocator::HasService("PrefabManager"); })) {
            throw std::runtime_error("The start-up did not finish");
        }
    }

    /// As a new player: into the tutorial.
    void StartInTutorial() {
        StartServices();
        RunUntilScene(Tolvane::SceneNames::kTutorial);
    }

    /// As a player who comes back, with a new player's wallet: into the main menu.
    void StartInMenu() {
        StartServices();
        RestartGame();
    }

    /// Closes the game and opens it again on the same save, which leads to the main menu.
    void RestartGame() {
        RestartRuntime();
        StartServices();
        RunUntilScene(Tolvane::SceneNames::kMainMenu);
    }

    /// Runs until that scene is the current one and has had its first frame.
    void RunUntilScene(std::string_view name) {
        if (!RunUntil([name] { return rt::SceneRoot().name == name; })) {
            throw std::runtime_error("The scene " + std::string(name) + " did not open");
        }
        RunFrames();
    }
};
