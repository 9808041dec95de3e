#pragma once

#include <string>

#include "framework/core/Observers.hpp"
#include "runtime/core/Math.hpp"
#include "runtime/tasks/Task.hpp"
#include "runtime/text/EnumNames.hpp"

namespace Kolbrin {

enum class AdResult { NotConfigured, NotInitialized, NotLoaded, Canceled, Completed, Capped, Failed };

inline rt::NameList NamesOf(AdResult) {
    static constexpr std::string_view kNames[] = {"NotConfigured", "NotInitialized", "NotLoaded", "Canceled",
                                                  "Completed",     "Capped",         "Failed"};
    return kNames;
}

enum class AdPosition { Top, Bottom };

struct LoadResult {
    bool loaded;
    std::string message;
};

struct ShowResult {
    AdResult result;
    std::string message;
};

struct AdObserver {
    rt::Action OnLoaded;
    rt::Callback<void(const std::string& message)> OnFailedToLoad;

    void Tell(const LoadResult& load) const { load.loaded ? OnLoaded() : OnFailedToLoad(load.message); }
};

/// One ad unit.
class IAd : public IObserverManager<AdObserver> {
public:
    virtual bool IsLoaded() const = 0;
    virtual void Initialize() = 0;
    virtual rt::Task<bool> Load() = 0;
    virtual void Dispose() = 0;
};

/// A banner or a medium rectangle. Positions and sizes are screen pixels from the bottom left; the anchor is the
/// point of the ad that is put at its position, in shares of its size.
class IBannerAd : public IAd {
public:
    virtual bool IsVisible() const = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual AdPosition GetRelativePosition() const = 0;
    virtual void SetRelativePosition(AdPosition position) = 0;
    virtual rt::Vec2 GetPosition() const = 0;
    virtual void SetPosition(rt::Vec2 position) = 0;
    virtual rt::Vec2 GetAnchor() const = 0;
    virtual void SetAnchor(rt::Vec2 anchor) = 0;
    virtual rt::Vec2 GetSize() const = 0;
};

class IFullScreenAd : public IAd {
public:
    virtual rt::Task<ShowResult> Show() = 0;
};

}  // namespace Kolbrin
