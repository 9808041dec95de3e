#pragma once

#include <map>
#include <optional>
#include <set>

#include "runtime/ui/UiFwd.hpp"
#include "sdk/Reply.hpp"
#include "sdk/ads/AdMediation.hpp"

namespace sdk {

/// Ad mediation without a network: every ad is one of the game's own, and earns nothing.
class LocalAdMediation final : public AdMediation {
public:
    /// How it behaves. Tests change this to meet what a real network does on a bad day.
    struct Conduct {
        Reply start = Reply::Succeed;
        Reply load = Reply::Succeed;
        Reply show = Reply::Succeed;
        /// Seconds before it answers a start or a load.
        float latency = 0.2f;
        /// When set, an earned reward is sent only this many seconds after its ad has closed.
        std::optional<float> rewardAfterClosing;
    };

    Conduct conduct;

    /// Forgets the full-screen ads that are loaded, as if they had expired.
    void DropLoadedAds() { ready_.clear(); }

    void Start(const std::string& key) override;
    void SetVerbose(bool verbose) override { verbose_ = verbose; }
    void OpenDebugger() override;

    void Load(AdKind kind, const std::string& unitId) override;
    bool IsReady(AdKind kind, const std::string& unitId) const override { return ready_.contains({kind, unitId}); }
    void Show(AdKind kind, const std::string& unitId) override;

    void CreateView(AdKind kind, const std::string& unitId, AdEdge edge) override;
    void SetViewOption(const std::string& unitId, std::string_view name, std::string_view value) override;
    void SetViewWidth(const std::string& unitId, float width) override;
    void SetViewVisible(const std::string& unitId, bool visible) override;
    void PlaceView(const std::string& unitId, AdEdge edge) override;
    void PlaceView(const std::string& unitId, rt::Vec2 pixels) override;
    rt::Vec2 GetViewSize(const std::string& unitId) const override;
    void DestroyView(const std::string& unitId) override;
    float GetDensity() const override;

private:
    struct View {
        AdKind kind;
        rt::Ref<rt::ui::Image> image;
        bool loaded = false;
        bool wanted = false;
    };

    void Answer(Reply reply, std::function<void(bool succeeded)> answer);
    void AnswerLoad(AdKind kind, std::function<void()> onLoaded);
    void Raise(const rt::Signal<>& event, float afterSeconds = 0);
    void RefreshView(const std::string& unitId);
    void CountImpression(AdKind kind, const std::string& unitId);

    bool running_ = false;
    bool verbose_ = false;
    int impressions_ = 0;
    std::set<std::pair<AdKind, std::string>> ready_;
    std::map<std::string, View> views_;
    rt::Ref<rt::ui::Canvas> viewCanvas_;
};

}  // namespace sdk
