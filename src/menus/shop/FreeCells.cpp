/*
 * Keeps a free cell's count, amount and visibility in step with its ad allowance. OnUpdate
 * compares the watched count with shownCount_, and Refresh stores the count it is about to draw,
 * so the text is rebuilt only when the number has moved. A tap goes on to the base cell while ads
 * remain.
 */
#include "menus/shop/FreeCells.hpp"

#include <algorithm>

#include "runtime/text/Format.hpp"
#include "runtime/text/Locale.hpp"
#include "runtime/tween/Tween.hpp"
#include "runtime/ui/Label.hpp"

namespace Tolvane {
namespace {

void FlashRed(rt::ui::Label& label) {
    constexpr float kSeconds = 0.1f;
    // Ends a flash that is still running, so that quick taps do not leave several tints working on
    // one label.
    rt::tween::KillAllOf(label);
    rt::Sequence(label)
        .Then(rt::tween::Tint(label, {1, 0, 0, 1}, kSeconds))
        .Then(rt::tween::Tint(label, rt::kWhite, kSeconds))
        .Looped(2)
        .In(rt::TimeBase::Unscaled);
}

}  // namespace

template <class Cell>
void FreeCell<Cell>::OnStart() {
    if (allowance_.IsPeriodOver()) ResetRemainFreeAds();
    Refresh();
}

template <class Cell>
void FreeCell<Cell>::OnUpdate() {
    // The counter has room for one listener only, and another cell of the currency may have been used.
    if (shownCount_ != allowance_.GetWatched()) Refresh();
}

template <class Cell>
void FreeCell<Cell>::OnAdsButtonClicked() {
    if (IsAvailable()) {
        Cell::OnAdsButtonClicked();
    } else if (remainText) {
        FlashRed(*remainText);
    }
}

template <class Cell>
void FreeCell<Cell>::OnReceiveReward() {
    allowance_.CountAd(StandsInShop());
    Refresh();
}

template <class Cell>
void FreeCell<Cell>::UpdateRemainText() {
    const int total = allowance_.GetTotal();
    // A count past the total is shown as the total: 6 watched of 5 reads "(5/5)".
    if (remainText) remainText->SetText(rt::Readable("({0}/{1})", std::min(allowance_.GetWatched(), total), total));
    this->GetNode().SetActive(IsAvailable());
}

template <class Cell>
void FreeCell<Cell>::Refresh() {
    shownCount_ = allowance_.GetWatched();
    UpdateRemainText();
    UpdateAmountText();
}

// The template bodies live here, so a further Cell type needs its own line here and in the
// header's extern list.
template class FreeCell<CoinShop>;
template class FreeCell<GemShop>;

}  // namespace Tolvane
