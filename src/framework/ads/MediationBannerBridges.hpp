/*
 * Puts one SDK view, addressed by its id, behind the banner interface. The base class does the
 * work and keeps what the load events told it; the subclasses fix the kind of view, and the banner
 * adds its width options.
 */
#pragma once

#include "framework/ads/IAdBridge.hpp"
#include "sdk/ads/AdMediation.hpp"

namespace Kolbrin {

/// A unit of the mediation SDK that stays on screen beside the game.
class MediationViewBridge : public IBannerAdBridge, public rt::Object {
public:
    void Initialize(rt::Callback<void(const LoadResult&)> loadCallback) override;
    // Stays true after the first load; a later failed load does not clear it.
    bool IsLoaded() const override { return loaded_; }
    rt::Vec2 GetSize() const override { return size_; }
    void SetVisible(bool visible) override { sdk::GetAdMediation().SetViewVisible(_id, visible); }
    void SetPosition(AdPosition position) override;
    void SetPosition(rt::Vec2 position) override { sdk::GetAdMediation().PlaceView(_id, position); }
    void Dispose() override { sdk::GetAdMediation().DestroyView(_id); }

protected:
    MediationViewBridge(sdk::AdKind kind, std::string id) : _id(std::move(id)), kind_(kind) {}

    std::string _id;

private:
    sdk::AdKind kind_;
    bool loaded_ = false;
    // In screen pixels, with the density already applied. Each load sets it, so it says nothing
    // before IsLoaded is true.
    rt::Vec2 size_;
};

class MediationBannerAdBridge final : public MediationViewBridge {
public:
    MediationBannerAdBridge(std::string id, bool isAdaptive)
        : MediationViewBridge(sdk::AdKind::Banner, std::move(id)), _isAdaptive(isAdaptive) {}

    void Initialize(rt::Callback<void(const LoadResult&)> loadCallback) override;

private:
    bool _isAdaptive;
};

class MediationRectAdBridge final : public MediationViewBridge {
public:
    explicit MediationRectAdBridge(std::string id) : MediationViewBridge(sdk::AdKind::Rectangle, std::move(id)) {}
};

}  // namespace Kolbrin
