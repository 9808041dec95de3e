#pragma once

#include "dialogs/Dialog.hpp"
#include "foundation/Enums.hpp"
#include "runtime/text/Locale.hpp"

namespace Tolvane {

/// Names the level's mode and its goal before the match. Once it is open, a tap anywhere closes it.
class DialogBeginGame final : public Dialog<DialogBeginGame> {
public:
    std::string GetScreen() const override { return "dialog_begin_game"; }

    /// Shows the mode's emblem, title and goal.
    DialogBeginGame& SetMode(LevelMode mode);
    DialogBeginGame& SetTitle(const rt::LocalText& text);
    DialogBeginGame& SetDescription(const rt::LocalText& text);

    /// For a did-show action: taps during the fade-in do not count.
    void DoOpen() { _didOpen = true; }
    void OnClickOutSide() override;

private:
    void Build() override;

    rt::Ref<rt::ui::Label> description;
    rt::Ref<rt::ui::Box> paper;
    rt::Ref<rt::ui::Label> title;
    rt::Ref<rt::ui::Image> emblem_;
    bool _didOpen = false;
};

}  // namespace Tolvane
