#pragma once

#include <array>
#include <string>
#include <string_view>

#include "runtime/core/Math.hpp"
#include "runtime/core/Signal.hpp"

namespace sdk {

enum class AdKind { Banner, Rectangle, AppOpen, Interstitial, RewardedInterstitial, Rewarded };

enum class AdEdge { TopCenter, BottomCenter };

struct AdImpression {
    std::string network;
    double revenue;  ///< In US dollars.
    std::string unitId;
};

/// What happens to the ads of one kind. Every event comes on the main thread, in a later frame than its cause.
struct AdEvents {
    rt::Signal<> loaded;
    rt::Signal<const std::string&> loadFailed;
    rt::Signal<> displayed;
    rt::Signal<const std::string&> displayFailed;
    rt::Signal<> rewarded;
    rt::Signal<> hidden;
    rt::Signal<const AdImpression&> paid;
};

/// What the game needs of an ad mediation service.
class AdMediation : public rt::Object {
public:
    /// Raised with whether the service can be used.
    rt::Signal<bool> started;

    AdEvents& EventsOf(AdKind kind) { return events_[static_cast<std::size_t>(kind)]; }

    virtual void Start(const std::string& key) = 0;
    virtual void SetVerbose(bool verbose) = 0;
    virtual void OpenDebugger() = 0;

    // Full-screen ads. A show uses up the loaded ad.
    virtual void Load(AdKind kind, const std::string& unitId) = 0;
    virtual bool IsReady(AdKind kind, const std::string& unitId) const = 0;
    virtual void Show(AdKind kind, const std::string& unitId) = 0;

    // Banners and rectangles. A view loads unasked and starts hidden; its measures are in density-independent units.
    virtual void CreateView(AdKind kind, const std::string& unitId, AdEdge edge) = 0;
    virtual void SetViewOption(const std::string& unitId, std::string_view name, std::string_view value) = 0;
    virtual void SetViewWidth(const std::string& unitId, float width) = 0;
    virtual void SetViewVisible(const std::string& unitId, bool visible) = 0;
    virtual void PlaceView(const std::string& unitId, AdEdge edge) = 0;
    /// By its top left corner, in pixels from the top left of the screen.
    virtual void PlaceView(const std::string& unitId, rt::Vec2 pixels) = 0;
    virtual rt::Vec2 GetViewSize(const std::string& unitId) const = 0;
    virtual void DestroyView(const std::string& unitId) = 0;
    /// Pixels per density-independent unit.
    virtual float GetDensity() const = 0;

private:
    std::array<AdEvents, static_cast<std::size_t>(AdKind::Rewarded) + 1> events_;
};

/// The service of this run.
AdMediation& GetAdMediation();

}  // namespace sdk
