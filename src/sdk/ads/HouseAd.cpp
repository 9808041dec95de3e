/*
 * Builds a full-screen sheet under the persistent root, with a subject read from JSON, and runs a
 * countdown on unscaled time. Open fills in the component before building the countdown, whose
 * labels and bar OnUpdate then refreshes each frame. A plain ad closes itself when the time is up,
 * while a rewarded one waits for the close button; both ways end in Close, which reports whether
 * the countdown had finished.
 */
#include "sdk/ads/HouseAd.hpp"

#include "runtime/core/Clock.hpp"
#include "runtime/json/Json.hpp"
#include "runtime/rig/Rig.hpp"
#include "runtime/scene/Scenes.hpp"
#include "runtime/tween/Tween.hpp"
#include "runtime/ui/Ui.hpp"

namespace sdk {
namespace {

using namespace rt::ui;

constexpr int kSortOrder = 2000;
constexpr rt::Color kInk = rt::Color::Hex(0x14182b);
constexpr TextStyle kText{.size = 22, .outlineColor = kInk, .outlineWidth = 2.5f};

Canvas& BuildSheet(rt::Node& node, rt::Color color) {
    Canvas& canvas = node.Add<Canvas>(kSortOrder);
    // Takes the taps that miss the close button, so they do not reach the screens below.
    AddSolid(canvas, "Backdrop", color).TakingTaps();
    return canvas;
}

Button& BuildCloseButton(Canvas& canvas) {
    Button& button = AddButton(canvas, "Close", "Textures/UI/round_grey").Sized(56).At(kTopRight, -16, -14);
    AddImage(button, "Icon", "Textures/Icons/close").Sized(32);
    return button;
}

void BuildSubject(Canvas& canvas, const rt::Json& subject) {
    Area& stage = AddArea(canvas, "Stage").At(-190, -20);
    rt::Node& rays =
        AddImage(stage, "Rays", "Textures/UI/rays").Sized(900).Tinted(rt::kWhite.WithAlpha(0.3f)).GetNode();
    // One full turn at a constant rate ends as it began, so the endless loop shows no jump.
    rt::tween::RotateBy(rays, 360, 30).Eased(rt::Ease::Linear).Looped(rt::Tween::kForever).In(rt::TimeBase::Unscaled);

    rt::Node& figure = stage.GetNode().AddChild("Figure");
    figure.position.y = -170;
    figure.scale = figure.scale * subject["scale"].AsFloat();
    auto& rig = figure.Add<rt::Rig>(subject["rig"].AsString());
    rig.timeBase = rt::TimeBase::Unscaled;
    rig.SetSkin(subject["skin"].AsString());
    rig.Play(subject["animation"].AsString(), true);

    Stack& words = AddColumn(canvas, "Words", 14).Width(360).At(190, 0);
    AddImage(words, "Logo", "Textures/UI/logo").Width(280);
    AddLabel(words, "Title", {}, kText.Sized(36).Colored(rt::Color::Hex(0xffcb3d)))
        .Sized(360, 104)
        .SetKey(subject["title"].AsString());
    AddLabel(words, "Text", {}, kText).Sized(350, 116).Aligned(kTop).SetKey(subject["text"].AsString());
}

}  // namespace

void HouseAd::Open(int turn, bool rewarded, rt::Callback<void(bool)> onClosed) {
    const rt::Json subjects = rt::Json::Load("Ads/house.json");
    // Turns go round the list: turn 7 of 3 subjects shows the one at index 1. The list must not be
    // empty, as its size is the divisor.
    const rt::Json& subject = subjects[static_cast<std::size_t>(turn) % subjects.Items().size()];
    rt::PersistentRoot().AddChild("HouseAd", [&](rt::Node& node) {
        // The colour is hexadecimal text such as "14182b"; std::stoul throws when it does not
        // start with a number.
        Canvas& canvas = BuildSheet(node, rt::Color::Hex(std::stoul(subject["color"].AsString(), nullptr, 16)));
        BuildSubject(canvas, subject);

        HouseAd& ad = node.Add<HouseAd>();
        ad.rewarded_ = rewarded;
        // Has to be set before BuildCountdown, whose call of OnUpdate divides by it and would take
        // a length of 0 for a finished countdown.
        ad.length_ = rewarded ? kRewardedSeconds : kPlainSeconds;
        ad.onClosed_ = std::move(onClosed);
        ad.BuildCountdown(canvas);
        BuildCloseButton(canvas).OnClick(ad, &HouseAd::Close);
    });
}

// No HouseAd component is added here, so nothing counts down and the button destroys the node
// directly.
void HouseAd::OpenReport(const std::string& text) {
    rt::PersistentRoot().AddChild("AdDebugger", [&](rt::Node& node) {
        Canvas& canvas = BuildSheet(node, kInk);
        AddLabel(canvas, "Report", text, kText).Fill(80);
        BuildCloseButton(canvas).OnClick(node, &rt::Node::Destroy);
    });
}

void HouseAd::BuildCountdown(Canvas& canvas) {
    Image& strip = AddImage(canvas, "Strip").Tinted(kInk.WithAlpha(0.55f)).FillWidth().Height(84).At(kTop);
    strip.isSolid = true;
    AddLabel(strip, "Mark", {}, kText.Sized(18)).Sized(220, 30).Aligned(kLeft).At(kLeft, 20, 0).SetKey("house_ad_mark");
    status_ = AddLabel(strip, "Status", {}, kText).Sized(420, 36).Aligned(kRight).At(kRight, -88, 0);
    bar_ = AddImage(strip, "Progress").Tinted(rt::Color::Hex(0xffcb3d)).FillWidth().Height(6).At(kBottom);
    bar_->isSolid = true;
    // Fills in the status and the bar at once, so the sheet does not start with an empty label.
    // Both references must be set by now.
    OnUpdate();
}

void HouseAd::OnUpdate() {
    elapsed_ += rt::GetClock().UnscaledDelta();
    bar_->fillAmount = rt::Clamp01(elapsed_ / length_);
    if (elapsed_ < length_) {
        // Rounded up, so 1.2 seconds into 5 reads 4, and the count ends on 1, never on 0.
        const int secondsLeft = static_cast<int>(std::ceil(length_ - elapsed_));
        status_->SetKey(rewarded_ ? "house_ad_reward_in" : "house_ad_ends_in", secondsLeft);
    } else if (rewarded_) {
        status_->SetKey("house_ad_reward_earned");
    } else {
        Close();
    }
}

void HouseAd::Close() {
    GetNode().Destroy();
    // The callback is taken out of the field before it is called. Closing a plain ad after 2 of
    // its 3 seconds passes false; a rewarded one closed after its 5 passes true.
    std::exchange(onClosed_, nullptr)(elapsed_ >= length_);
}

}  // namespace sdk
