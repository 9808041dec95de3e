#pragma once

#include <algorithm>

#include "dialogs/Dialog.hpp"
#include "foundation/player/StoreManager.hpp"
#include "menus/main/MainMenu.hpp"
#include "runtime/ui/Ui.hpp"
#include "support/GameTest.hpp"

/// The game on its way to the main menu, with ways to work that.
class MenuTest : public GameTest {
protected:
    static Tolvane::MainMenu& Menu() { return rt::SceneRoot().Get<Tolvane::MainMenu>(); }
    static Tolvane::StoreManager& Wallet() { return Resolve<Tolvane::StoreManager>(); }

    /// Into the menu, with its opening pop-up closed.
    void OpenQuietMenu() {
        StartInMenu();
        RunSeconds(0.6f);
        for (Tolvane::DialogBase* popUp : Menu().GetPopUps()) popUp->HideImmediately();
        RunFrames(2);
    }

    /// The first visible node of that name under `root`, or null.
    static const rt::Node* FindVisible(std::string_view name, const rt::Node& root = rt::SceneRoot()) {
        const rt::Node* match = nullptr;
        root.ForEachInTree(rt::Search::Active, [&](const rt::Node& node) {
            if (!match && node.name == name && node.IsActive()) match = &node;
        });
        return match;
    }

    static const rt::Node& Visible(std::string_view name, const rt::Node& root = rt::SceneRoot()) {
        const rt::Node* node = FindVisible(name, root);
        if (!node) throw std::runtime_error(std::string(name) + " is not visible");
        return *node;
    }

    static void Click(std::string_view name, const rt::Node& root = rt::SceneRoot()) {
        Visible(name, root).Get<rt::ui::Button>().Click();
    }

    /// Of the first label on or under that node.
    static std::string TextOf(std::string_view name, const rt::Node& root = rt::SceneRoot()) {
        return Visible(name, root).FindInTree<rt::ui::Label>()->GetText();
    }
};
