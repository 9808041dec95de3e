#pragma once

#include "menus/match/DialogDefeated.hpp"
#include "menus/match/DialogVictory.hpp"

namespace Tolvane {

/// Pays for a won duel, and offers the same once more for an ad.
class DialogVictoryPvp final : public DialogVictory {
public:
    void Init() override;
    /// Unlike the campaign's dialog, this one pays the coins itself.
    void UpdateInfo(int winCoins, rt::DateTime startTime) override;
    void OnAdsButtonClicked() override { WatchAdToDouble(coins); }
    void GetReward() override;

    void SetGoToLobbyCallback(rt::Action action) override { goToLobbyAction = std::move(action); }
    void GoToLobby();
    void OnButtonHomeClicked();

private:
    void Build() override;

    rt::Action goToLobbyAction;
    int coins = 0;
};

/// A lost duel takes no stars and sells no help.
class DialogDefeatedPvp final : public DialogDefeated {
public:
    void OnStart() override { Init(); }
    void Init() override;

    void SetGoToLobbyCallback(rt::Action action) override { goToLobbyAction = std::move(action); }
    void GoToLobby();

private:
    void Build() override;

    rt::Action goToLobbyAction;
};

}  // namespace Tolvane
