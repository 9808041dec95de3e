/*
 * Answers ad requests with the game's own ads and raises the AdEvents signals, with the outcomes
 * and delays set in `conduct`. A full-screen ad goes through Load, which notes its kind and unit
 * id in `ready_`, and Show, which takes the note away again. A view lives in `views_` under its
 * unit id from CreateView to DestroyView, and is visible while it is both loaded and wanted. Both
 * paths load through AnswerLoad, which fails until Start has succeeded, and both count through
 * CountImpression.
 */
#include "sdk/ads/LocalAdMediation.hpp"

#include "runtime/core/Log.hpp"
#include "runtime/render/Screen.hpp"
#include "runtime/scene/Scenes.hpp"
#include "runtime/tasks/Waits.hpp"
#include "runtime/ui/Ui.hpp"
#include "sdk/ads/HouseAd.hpp"

namespace sdk {
namespace {

/// Beneath every canvas of the game, so that a view can never cover a control.
constexpr int kViewSortOrder = -100;

constexpr rt::Vec2 kBannerSize{320, 50};
constexpr rt::Vec2 kAdaptiveBannerSize{384, 60};
constexpr rt::Vec2 kRectangleSize{300, 250};

bool GivesReward(AdKind kind) { return kind == AdKind::Rewarded || kind == AdKind::RewardedInterstitial; }

}  // namespace

AdMediation& GetAdMediation() { return rt::Global<LocalAdMediation>(); }

// `Stall` drops the callback, so the caller hears nothing at all. Otherwise it gets true for
// `Succeed` alone. The reply is fixed at the time of the request: changing `conduct` later does
// not alter an answer under way.
void LocalAdMediation::Answer(Reply reply, std::function<void(bool)> answer) {
    if (reply == Reply::Stall) return;
    rt::Deliver({*this, [answer = std::move(answer), reply] { answer(reply == Reply::Succeed); }}, conduct.latency);
}

// The signal is captured by reference, so it has to outlive the delay.
void LocalAdMediation::Raise(const rt::Signal<>& event, float afterSeconds) {
    rt::Deliver({*this, [&event] { event(); }}, afterSeconds);
}

void LocalAdMediation::Start(const std::string& key) {
    // An empty key fails whatever `conduct.start` says. `running_` is set before the signal, so a
    // listener can load ads at once.
    Answer(key.empty() ? Reply::Fail : conduct.start, [this](bool succeeded) {
        running_ = succeeded;
        started(succeeded);
    });
}

void LocalAdMediation::OpenDebugger() {
    HouseAd::OpenReport(fmt::format("Started: {}\nLoaded ads: {}\nViews: {}\nImpressions: {}", running_, ready_.size(),
                                    views_.size(), impressions_));
}

void LocalAdMediation::AnswerLoad(AdKind kind, std::function<void()> onLoaded) {
    // `running_` is read when the load is requested: a load requested before the start has been
    // answered fails, even if that start succeeds.
    Answer(running_ ? conduct.load : Reply::Fail, [this, kind, onLoaded = std::move(onLoaded)](bool succeeded) {
        if (verbose_) rt::log::Debug("[Ads] Load of kind {}: {}", static_cast<int>(kind), succeeded);
        if (!succeeded) return EventsOf(kind).loadFailed(running_ ? "No fill" : "Not started");
        // Goes before the signal, so that a listener to `loaded` already finds the ad ready or the
        // view marked as loaded.
        onLoaded();
        EventsOf(kind).loaded();
    });
}

void LocalAdMediation::Load(AdKind kind, const std::string& unitId) {
    // `ready_` is a set: loading the same unit twice before a show still leaves one ad to show.
    AnswerLoad(kind, [this, kind, unitId] { ready_.emplace(kind, unitId); });
}

void LocalAdMediation::Show(AdKind kind, const std::string& unitId) {
    AdEvents& events = EventsOf(kind);
    // The ad is used up whatever happens next, also when the show stalls or fails, so another show
    // needs another load.
    const bool wasReady = ready_.erase({kind, unitId}) > 0;
    if (conduct.show == Reply::Stall) return;
    if (!wasReady || conduct.show == Reply::Fail) {
        rt::Deliver({*this, [&events] { events.displayFailed("The ad could not be shown"); }});
        return;
    }

    // The reward is raised on closing, and only if the ad was watched to its end. Without
    // `rewardAfterClosing` it is raised ahead of `hidden`, both with no delay; with a value of 2,
    // `hidden` has no delay and the reward follows two seconds later.
    HouseAd::Open(impressions_, GivesReward(kind), {*this, [this, &events, kind](bool watchedToTheEnd) {
                                                        if (watchedToTheEnd && GivesReward(kind)) {
                                                            Raise(events.rewarded,
                                                                  conduct.rewardAfterClosing.value_or(0));
                                                        }
                                                        Raise(events.hidden);
                                                    }});
    Raise(events.displayed);
    CountImpression(kind, unitId);
}

void LocalAdMediation::CountImpression(AdKind kind, const std::string& unitId) {
    ++impressions_;
    // `paid` is raised with an amount of 0, so listeners to it run for these ads too.
    rt::Deliver({*this, [this, kind, unitId] { EventsOf(kind).paid({"House", 0, unitId}); }});
}

void LocalAdMediation::CreateView(AdKind kind, const std::string& unitId, AdEdge edge) {
    if (!viewCanvas_) viewCanvas_ = rt::ui::AddCanvas(rt::PersistentRoot(), "AdViews", kViewSortOrder);
    // A view with the same id goes first; otherwise its image would stay on the canvas with no
    // entry leading to it.
    DestroyView(unitId);

    const bool isBanner = kind == AdKind::Banner;
    auto& image = rt::ui::AddImage(*viewCanvas_, isBanner ? "Banner" : "Rectangle", "Textures/ADS/Banner_orchard");
    image.size = isBanner ? kBannerSize : kRectangleSize;
    views_[unitId] = {kind, image.Hidden()};
    PlaceView(unitId, edge);
    // The view may be destroyed before the load is answered. Without the check, `views_[unitId]`
    // would then add an entry that has no image.
    AnswerLoad(kind, [this, unitId] {
        if (!views_.contains(unitId)) return;
        views_[unitId].loaded = true;
        RefreshView(unitId);
    });
}

void LocalAdMediation::RefreshView(const std::string& unitId) {
    // `at` throws for an unknown id, here and in the setters below, so CreateView has to come
    // first.
    const View& view = views_.at(unitId);
    const bool visible = view.loaded && view.wanted;
    // Has to be tested before SetVisible changes the answer. An impression is a change from hidden
    // to visible: show, hide, show counts two, while show twice in a row counts one.
    if (visible && !view.image->IsVisible()) CountImpression(view.kind, unitId);
    view.image->SetVisible(visible);
}

void LocalAdMediation::SetViewOption(const std::string& unitId, std::string_view name, std::string_view value) {
    // Other option names are ignored, and a value other than "true" means the plain banner size.
    if (name == "adaptive_banner") views_.at(unitId).image->size = value == "true" ? kAdaptiveBannerSize : kBannerSize;
}

void LocalAdMediation::SetViewWidth(const std::string& unitId, float width) { views_.at(unitId).image->Width(width); }

void LocalAdMediation::SetViewVisible(const std::string& unitId, bool visible) {
    // The wish is kept even while the ad is still loading; the view then appears when the load
    // succeeds.
    views_.at(unitId).wanted = visible;
    RefreshView(unitId);
}

void LocalAdMediation::PlaceView(const std::string& unitId, AdEdge edge) {
    views_.at(unitId).image->At(edge == AdEdge::TopCenter ? rt::ui::kTop : rt::ui::kBottom);
}

void LocalAdMediation::PlaceView(const std::string& unitId, rt::Vec2 pixels) {
    // `pixels` run down from the top left corner, while layout offsets run up, hence the minus. At
    // a density of 2, (100, 50) becomes 50 and -25.
    views_.at(unitId).image->At(rt::ui::kTopLeft, pixels.x / GetDensity(), -pixels.y / GetDensity());
}

// An unknown id gives a zero size instead of throwing.
rt::Vec2 LocalAdMediation::GetViewSize(const std::string& unitId) const {
    const auto view = views_.find(unitId);
    return view == views_.end() ? rt::Vec2{} : view->second.image->size;
}

void LocalAdMediation::DestroyView(const std::string& unitId) {
    // `extract` takes the entry out and hands it over in one step; for an unknown id the handle is
    // empty and nothing happens.
    if (const auto view = views_.extract(unitId)) view.mapped().image->GetNode().Destroy();
}

float LocalAdMediation::GetDensity() const { return rt::GetScreen().PixelsPerLayoutUnit(); }

}  // namespace sdk
