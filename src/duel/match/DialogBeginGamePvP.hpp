#pragma once

#include "dialogs/Dialog.hpp"
#include "runtime/text/Locale.hpp"

namespace Tolvane {

/// Holds a duel until both players are ready. The player cannot close it, but may leave after a while.
class DialogBeginGamePvP final : public Dialog<DialogBeginGamePvP> {
public:
    std::string GetScreen() const override { return "dialog_begin_game"; }

    DialogBeginGamePvP& SetTitle(const rt::LocalText& text);
    DialogBeginGamePvP& SetDescription(const rt::LocalText& text);
    /// Also starts the two waits: for `Ready`, and for the exit button.
    void SetOnReadyCallBack(rt::Action action);
    void SetOnExitCallBack(rt::Action action) { onExit = std::move(action); }

    void Ready();
    void Exit();
    void DoOpen() { didOpen = true; }
    void DoClose() { Hide(true); }
    /// Only the server's start calls it.
    void OnClickOutSide() override;

private:
    void Build() override;

    rt::Ref<rt::ui::Label> title;
    rt::Ref<rt::ui::Label> description;
    rt::Ref<rt::ui::Button> exitBtn;
    bool didOpen = false;
    rt::Action onReady;
    rt::Action onExit;
};

}  // namespace Tolvane
