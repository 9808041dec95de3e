/*
 * Builds a gift button for the star track and keeps its look in step with the gift's own state and
 * with the player's subscription. AddTo makes the parts, Init fills them for one gift, and later
 * changes come in through UpdateState and UpdateVipState. Init has to run first, since both of
 * these read currentInfo. A tap goes through ReceiveGift to the owner's callback and doesn't
 * change the state by itself.
 */
#include "menus/gifts/SubscriptionGiftTab.hpp"

#include "dialogs/kit/Kit.hpp"
#include "menus/gifts/DialogSubscriptionGift.hpp"
#include "menus/widgets/Motions.hpp"
#include "runtime/text/Locale.hpp"

namespace Tolvane {
namespace {

constexpr float kJumpHeight = 10;
constexpr float kShineAlpha = 0.8f;
constexpr float kShineSeconds = 0.5f;

}  // namespace

SubscriptionGiftTab& SubscriptionGiftTab::AddTo(ui::Parent parent, std::string name, float side) {
    kit::Tile& tile = kit::CellButton(parent, std::move(name), {}, kit::Hue::kBlue, side);
    auto& tab = tile.GetNode().Add<SubscriptionGiftTab>();
    tab.myButton = tile;
    tab.background = tile;
    tab.normalBG = kit::Piece("cell", kit::Hue::kBlue);
    tab.vipBG = kit::Piece("cell", kit::Hue::kPurple);
    tile.OnClick(tab, &SubscriptionGiftTab::ReceiveGift);

    tab.light = ui::AddImage(tile, "Light", "Textures/Effects/glow").Tinted(kit::kYellow).Fill(2);
    tab.stand = ui::AddImage(tile, "Stand", "Textures/Effects/shadow")
                    .Sized(side * 0.7f, side * 0.2f)
                    .At(ui::kBottom, 0, 8)
                    .GetNode();
    tab.icon = tile.icon;
    // Later siblings are drawn over earlier ones. Moving the icon to the end here puts it over the
    // glow and the stand, while the shade, lock, check and amount added below still lie over the
    // icon.
    tab.icon->GetNode().SetSiblingIndex(tile.GetNode().GetChildren().size());
    tab.notReadyImage = ui::AddSolid(tile, "NotReady", kit::kInk.WithAlpha(0.25f)).Fill(5).GetNode();
    tab.lockImage = ui::AddImage(tile, "Lock", kit::Icon("lock")).Sized(side * 0.42f).At(ui::kTopRight, 6, 6).GetNode();
    ui::Area& claimed = ui::AddArea(tile, "Claimed").Fill();
    ui::AddSolid(claimed, "Veil", kit::kInk.WithAlpha(0.45f)).Fill(5);
    ui::AddImage(claimed, "Check", kit::Icon("check")).Sized(side * 0.55f);
    tab.claimedImage = claimed.GetNode();
    tab.amountText = kit::PriceTag(tile, "Amount").Hanging().label;
    return tab;
}

void SubscriptionGiftTab::Init(const RewardInfo& info) {
    currentInfo = info;
    background->picture = info.isVip ? vipBG : normalBG;
    icon->picture = info.icon;
    amountText->SetText(rt::Readable("{0}", info.amount));

    const bool isBooster = info.rewardType == RewardType::kBooster;
    stand->SetActive(isBooster);
    light->GetNode().SetActive(isBooster);
    // The loop never ends by itself, so a second Init for another booster must not start one more
    // on the same image.
    if (isBooster && !shining_.IsPlaying()) {
        shining_ = rt::Sequence(*this)
                       .Then(rt::tween::Fade(*light, kShineAlpha, kShineSeconds))
                       .Then(rt::tween::Fade(*light, 1, kShineSeconds))
                       .Looped(rt::Tween::kForever)
                       .In(rt::TimeBase::Unscaled);
    }

    // Set directly, because UpdateState returns at once from kClaimed: a tab that showed a taken
    // gift could not take on a new one otherwise.
    currentState = State::kNotReady;
    UpdateState(State::kNotReady);
    UpdateVipState();
}

void SubscriptionGiftTab::UpdateState(State state) {
    if (currentState == State::kClaimed) return;
    switch (state) {
        case State::kReady:
            // For a VIP gift without the subscription nothing changes on screen, yet currentState
            // still becomes kReady below. Once the player subscribes, UpdateVipState passes that
            // state in again and the gift opens.
            if (!currentInfo.isVip || DialogSubscriptionGift::IsVip()) {
                notReadyImage->SetActive(false);
                SetButtonUsable(true);
                StartJump();
            }
            break;
        case State::kNotReady:
            notReadyImage->SetActive(true);
            SetButtonUsable(false);
            StopJump();
            break;
        case State::kCounting:
            break;
        case State::kClaimed:
            claimedImage->SetActive(true);
            SetButtonUsable(false);
            StopJump();
            break;
        default:
            throw std::out_of_range("state");
    }
    currentState = state;
}

void SubscriptionGiftTab::UpdateVipState() {
    if (currentInfo.isVip) {
        const bool isVip = DialogSubscriptionGift::IsVip();
        lockImage->SetActive(!isVip);
        notReadyImage->SetActive(!isVip);
        // A gift taken before the subscription lapsed stays taken when it is bought again.
        SetButtonUsable(isVip && currentState != State::kClaimed);
    } else {
        lockImage->SetActive(false);
    }
    claimedImage->SetActive(currentState == State::kClaimed);
    // The gift's own state has the last word. For a subscriber's VIP gift that is still kNotReady,
    // the lines above free the button and hide the shade, and this call puts both back.
    UpdateState(currentState);
}

void SubscriptionGiftTab::SetButtonUsable(bool usable) { myButton->interactable = usable; }

void SubscriptionGiftTab::StartJump() {
    // A second start in mid-jump would record a raised position as the resting one.
    if (jumpSequence.IsPlaying()) return;
    // Taken now rather than when the tab was made, since the layout may have moved it since.
    originIconPosition = icon->GetNode().position;
    jumpSequence = Bob(icon->GetNode(), kJumpHeight);
}

void SubscriptionGiftTab::StopJump() {
    // Before the first jump there is no recorded position to go back to.
    if (!jumpSequence.IsPlaying()) return;
    jumpSequence.Kill();
    icon->GetNode().position = originIconPosition;
}

}  // namespace Tolvane
