#pragma once

#include <string>
#include <string_view>

namespace Tolvane {

/// The player's few values that live directly in the plain preference store.
class Record {
public:
    static constexpr std::string_view k_SelectedEmpire = "SelectedEmpire";
    static constexpr std::string_view k_Tutorial2BoosterAmbushRetrack = "Tutorial2BoosterAmbushRetrack";

    // Whether a side fields the Roman unit variant. Not saved, and off unless set.
    static bool IsRoman();
    static void SetRoman(bool roman);
    static bool IsEnemyRoman();
    static void SetEnemyRoman(bool roman);

    /// The wallet's coins.
    static int GetCoin();
    static void SetCoin(int coins);

    /// "base" until another is chosen.
    static std::string GetSelectedEmpire();
    static void SetSelectedEmpire(std::string_view empire);
    static bool IsBaseEmpire();
    static bool IsEmpireUnlocked(std::string_view empire);
    static void UnlockEmpire(std::string_view empire);

    /// Above 0 while the tutorial has lent an Ambush booster that the player has not used.
    static int GetTutorial2BoosterAmbushRetrack();
    static void SetTutorial2BoosterAmbushRetrack(int lent);
    /// Takes that booster back, if there is one.
    static void TakeBackLentBooster();
};

}  // namespace Tolvane
