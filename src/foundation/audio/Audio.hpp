#pragma once

namespace Tolvane {

/// The game's music and sounds. Each stands for one clip or for several variants.
enum class Audio {
    kNone,
    kMenuScene,
    kMenuBooster,
    kPlayingDual,
    kPlayingDefense,
    kPlayingAttack,
    kPlayingReforce,
    kTap,
    kBuyWrong,
    kBuy,
    kBuyBooster,
    kBuySkill,
    kChangeSkin,
    kDefense,
    kDropGold,
    kDigging,
    kAttack,
    kAttackCharge,
    kSummonMinion,
    kHitByArrow,
    kHitStatueByGiant,
    kWizardExplosion,
    kBroken,
    kStatueFall,
    kLaser,
    kPopupWin,
    kPopupDefeated,
    kCoinsFly,
    kMarketAmbient,
};

}  // namespace Tolvane
