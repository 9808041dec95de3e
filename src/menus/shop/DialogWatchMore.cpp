/*
 * Builds and runs the two offers of one more ad, for gems and for coins, from one template.
 * BuildOffer creates the widgets with empty texts, and Present fills them in. OK hides the offer
 * and raises OnMoreWatchOK once it has gone, while closing reports the tap and hides it without
 * the signal.
 */
#include "menus/shop/DialogWatchMore.hpp"

#include "analytics/events/AnalyticsController.hpp"
#include "dialogs/kit/Kit.hpp"
#include "menus/shop/Catalogue.hpp"
#include "runtime/text/Locale.hpp"

namespace Tolvane {

template <typename T>
void WatchMoreOffer<T>::BuildOffer(const Look& look) {
    clickCategory_ = look.clickCategory;
    ui::Stack& panel = kit::Panel(*this, look.titleKey, {.width = 440, .ribbon = kit::Hue::kGold, .closable = false});
    kit::IconButton(kit::FrameOf(panel), "Close", kit::Icon("close"), kit::Hue::kRed, 54)
        .Floating()
        .At(ui::kTopRight, 12, 12)
        .OnClick(*this, &WatchMoreOffer::OnCloseButtonCliced);

    ui::Area& prize = ui::AddArea(panel, "Prize").Sized(240, 176);
    kit::Rays(prize, 220).At(0, 10);
    ui::AddImage(prize, "Heap", kit::Icon(look.heapIcon)).Sized(140).At(0, 22);
    kit::Sparkles(prize, {170, 130});
    amountText =
        kit::Amount(prize, "Amount", kit::Icon(look.currencyIcon), {}, kit::kGolden.Sized(36)).At(ui::kBottom).label;

    description = kit::Paragraph(panel, "Description", {});
    buttonOK = kit::Button(panel, "Watch", "shop_watch")
                   .WithIcon(kit::Icon("video"))
                   .OnClick(*this, &WatchMoreOffer::OnOkButtonClicked);
}

template <typename T>
void WatchMoreOffer<T>::Present(const char* descriptionKey, int amount) {
    // Needs the labels and the button from BuildOffer, and must run before the offer is shown,
    // because the OnDidShow callback is what unlocks the button.
    description->SetKey(descriptionKey);
    amountText->SetText(rt::Readable("+{0}", amount));
    buttonOK->interactable = false;
    this->OnDidShow({*this, [this] { buttonOK->interactable = true; }});
}

template <typename T>
void WatchMoreOffer<T>::OnOkButtonClicked() {
    // OK and close share this flag, so the first tap decides: close cannot undo an accepted offer
    // while it fades out, and a second OK does not raise the signal again.
    if (std::exchange(isClicked, true)) return;
    this->OnDidHide({*this, [this] { OnMoreWatchOK(); }}).Hide(true);
}

template <typename T>
void WatchMoreOffer<T>::OnCloseButtonCliced() {
    if (std::exchange(isClicked, true)) return;
    AnalyticsController::GetInstance().TrackEventClick(clickCategory_, "btn_close");
    this->Hide(true);
}

// The template's bodies are in this source file, so each offer is instantiated here to match the
// extern declarations in the header. Another offer needs a line in both places, or it will not
// link.
template class WatchMoreOffer<DialogWatchMore>;
template class WatchMoreOffer<DialogWatchMoreCoins>;

void DialogWatchMore::Build() {
    BuildOffer({"watch_more_gems_title", "gem", "gems_2", Track::Category::DIALOG_WATCH_MORE_GEM});
}

void DialogWatchMore::OnWake() {
    WatchMoreOffer::OnWake();
    Present("watch_more_gems", PackageOf(IapItem::kFreeGemAds).Amount);
}

void DialogWatchMoreCoins::Build() {
    BuildOffer({"watch_more_coins_title", "coin", "coins_3", Track::Category::DIALOG_WATCH_MORE_COIN});
}

// The caller passes the amount because coins pay by the number of ads already watched. The gem
// offer reads its amount from the package on waking. Until this is called, the coin offer's texts
// are blank.
void DialogWatchMoreCoins::Initialize(int amount) { Present("watch_more_coins", amount); }

}  // namespace Tolvane
