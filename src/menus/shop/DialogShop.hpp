#pragma once

#include "dialogs/Dialog.hpp"

namespace Tolvane {

class ShopCounter;

/// The main menu's shop tab: both shops on one board, and the way to restore purchases.
class DialogShop final : public Dialog<DialogShop> {
public:
    std::string GetScreen() const override { return "dialog_shop"; }
    /// Where its notices go. The tab itself is switched on and off, and never shown.
    void SetCanvas(rt::ui::Canvas& canvas);

    void OnStart() override;
    void OnUpdate() override;

private:
    void Build() override;

    rt::Ref<rt::ui::Canvas> Canvas;
    rt::Ref<ShopCounter> counter_;
    rt::Ref<rt::ui::Stack> frame_;
};

}  // namespace Tolvane
