/*
 * Holds the fixed table that ties Audio ids to their clip name pattern, variants and volume, and
 * picks the variant that suits a unit type. GetResourceNames expands an entry into names in the
 * order of its digits. The Convert functions answer positions in that order, so the variant tables
 * and the digits must change together.
 */
#include "foundation/audio/AudioCatalogue.hpp"

#include "runtime/text/Strings.hpp"

namespace Tolvane {
namespace {

constexpr float kMusicVolume = 0.6f;

// kNone has no row.
constexpr AudioEntry kCatalogue[] = {
    {Audio::kMenuScene, "Music_main_menu", {}, kMusicVolume},
    {Audio::kMenuBooster, "sfx_music_mainmenu_{0}", "123", kMusicVolume},
    {Audio::kPlayingDual, "Music_mode_dual", {}, kMusicVolume},
    {Audio::kPlayingDefense, "Music_mode_defense", {}, kMusicVolume},
    {Audio::kPlayingAttack, "Music_attack", {}, kMusicVolume},
    {Audio::kPlayingReforce, "Music_reforce", {}, kMusicVolume},
    {Audio::kTap, "UISFX_Tap"},
    {Audio::kBuyWrong, "UISFX_Tap_Error"},
    {Audio::kBuy, "SFX_Buy_{0}", "123456"},
    {Audio::kBuyBooster, "SFX_Buy_Item"},
    {Audio::kBuySkill, "SFX_Upgrade"},
    {Audio::kChangeSkin, "SFX_Evolve"},
    {Audio::kDefense, "SFX_Defense_{0}", "1234"},
    {Audio::kDropGold, "SFX_DropGold_{0}", "123"},
    {Audio::kDigging, "SFX_Miner_{0}", "123"},
    {Audio::kAttack, "SFX_attack_{0}", "23456789"},
    {Audio::kAttackCharge, "SFX_Sword_Charge"},
    {Audio::kSummonMinion, "SFX_Summon_Minion"},
    {Audio::kHitByArrow, "SFX_Hit_By_Arrow_{0}", "12"},
    {Audio::kHitStatueByGiant, "SFX_Giant_Hit_Tower_{0}", "123"},
    {Audio::kWizardExplosion, "SFX_Fireball_Explotion"},
    {Audio::kBroken, "SFX_Break_Tower_{0}", "1234"},
    {Audio::kStatueFall, "SFX_Destroy_Statue"},
    {Audio::kLaser, "SFX_laser_loop"},
    {Audio::kPopupWin, "UISFX_popup_1"},
    {Audio::kPopupDefeated, "UISFX_popup_2"},
    {Audio::kCoinsFly, "soundCoinFly"},
    {Audio::kMarketAmbient, "sfx_medieval_market_ambient"},
};

using Variant = std::pair<EntityType, int>;
using enum EntityType;

// Positions in the digits "23456789" of kAttack: kSword has 0, so "SFX_attack_2", and kCatapult 7,
// so "SFX_attack_9".
constexpr Variant kAttackVariants[] = {{kSword, 0},       {kMinion, 0}, {kArcher, 1},  {kSpear, 2},
                                       {kSpearLegend, 2}, {kWizard, 3}, {kGiant, 4},   {kBoss, 4},
                                       {kArcherTower, 5}, {kHealer, 6}, {kCatapult, 7}};
// Positions in the digits of kBuy; kGiant, kHealer and kCatapult share 5, "SFX_Buy_6".
constexpr Variant kBuyVariants[] = {{kMiner, 0},  {kSword, 1}, {kArcher, 2}, {kSpear, 3},
                                    {kWizard, 4}, {kGiant, 5}, {kHealer, 5}, {kCatapult, 5}};

// The first matching row wins; a type without a row, such as kStatue, gives -1, which is no valid
// position.
int IndexIn(std::span<const Variant> variants, EntityType type) {
    for (const auto& [unit, index] : variants) {
        if (unit == type) return index;
    }
    return -1;
}

}  // namespace

std::vector<std::string> AudioEntry::GetResourceNames() const {
    const std::string name = "Audio/" + std::string(pattern);
    // Without digits the name is used as it stands, so a pattern with "{0}" needs digits.
    if (digits.empty()) return {name};
    std::vector<std::string> names;
    // Digits "123" turn "SFX_Miner_{0}" into "Audio/SFX_Miner_1" to "Audio/SFX_Miner_3".
    for (const char& digit : digits) names.push_back(rt::ReplaceAll(name, "{0}", {&digit, 1}));
    return names;
}

std::span<const AudioEntry> GetAudioCatalogue() { return kCatalogue; }

int ConvertAttackToIndex(EntityType type) { return IndexIn(kAttackVariants, type); }

int ConvertBuyToIndex(EntityType type) { return IndexIn(kBuyVariants, type); }

// Never -1: a statue takes the second arrow sound, everything else the first.
int ConvertArrowToIndex(EntityType type) { return type == kStatue ? 1 : 0; }

}  // namespace Tolvane
