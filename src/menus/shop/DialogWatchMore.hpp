#pragma once

#include "dialogs/Dialog.hpp"

namespace Tolvane {

/// Invites the player to watch one more ad after a free reward.
template <typename T>
class WatchMoreOffer : public Dialog<T> {
public:
    /// Raised once the offer has been accepted and has gone.
    rt::Signal<> OnMoreWatchOK;

    void OnOkButtonClicked();
    void OnCloseButtonCliced();

protected:
    /// What sets the two offers apart.
    struct Look {
        const char* titleKey;
        const char* currencyIcon;
        const char* heapIcon;
        const char* clickCategory;
    };

    void BuildOffer(const Look& look);
    /// Fills in the texts, and locks OK until the offer has faded in.
    void Present(const char* descriptionKey, int amount);

private:
    WatchMoreOffer() = default;
    friend T;

    rt::Ref<rt::ui::Label> description;
    rt::Ref<rt::ui::Label> amountText;
    rt::Ref<rt::ui::Button> buttonOK;
    const char* clickCategory_ = "";
    bool isClicked = false;
};

/// The offer of more free gems.
class DialogWatchMore final : public WatchMoreOffer<DialogWatchMore> {
public:
    std::string GetScreen() const override { return "dialog_watch_more"; }
    void OnWake() override;

private:
    void Build() override;
};

/// The offer of more free coins.
class DialogWatchMoreCoins final : public WatchMoreOffer<DialogWatchMoreCoins> {
public:
    std::string GetScreen() const override { return "dialog_watch_more_coin"; }
    void Initialize(int amount);

private:
    void Build() override;
};

extern template class WatchMoreOffer<DialogWatchMore>;
extern template class WatchMoreOffer<DialogWatchMoreCoins>;

}  // namespace Tolvane
