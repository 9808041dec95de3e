#pragma once

#include "foundation/Enums.hpp"
#include "runtime/core/Callback.hpp"
#include "runtime/ui/Box.hpp"
#include "runtime/ui/UiFwd.hpp"

namespace Tolvane {

/// One booster: a slot of the popup, or the indicator that shows it running.
class BoosterButton final : public rt::Component {
public:
    /// A cell with the booster's name and count. Both kinds of node are named after the type.
    static BoosterButton& AddSlot(rt::ui::Parent parent, BoosterType type, int index);
    /// A small ring that runs down; hidden until it has progress to show.
    static BoosterButton& AddIndicator(rt::ui::Parent parent, BoosterType type, int index);

    /// Empty for an indicator.
    rt::Ref<rt::ui::Button> button;
    int index = 0;
    /// When set, it shows a running booster instead of the ring's colour.
    rt::Ref<rt::Node> m_Effect;

    /// Shows how many are owned.
    void SetValue(int value);
    void SetOnClick(rt::Callback<void(int index)> callback) { clickCallback = std::move(callback); }
    void SetButtonInteractable(bool interactable);
    bool IsProcessing() const;
    /// `value` is the share of the booster's time that has passed.
    void SetProcess(float value);

    /// Locks the button, so that it acts once for each opening of the popup.
    void OnButtonClicked();

private:
    rt::Ref<rt::ui::Image> valueBox;
    rt::Ref<rt::ui::Label> boosterText;
    rt::Ref<rt::ui::Image> process;
    rt::Callback<void(int)> clickCallback;
};

}  // namespace Tolvane
