/*
 * Runs three small visual effects on the game clock. BlinkEffect flips an image's opacity for a
 * set time, BoosterTrainingEffect flips an image's visibility without end, and BlockUI plays a
 * tween and then puts its sprite back for the next use.
 */
#include "battle/hud/Blinkers.hpp"

#include "runtime/render/Sprite.hpp"
#include "runtime/ui/Image.hpp"

namespace Tolvane {

BlinkEffect::BlinkEffect(rt::ui::Image& image) : blinker(image) {}

void BlinkEffect::StartBlink(float duration) {
    if (isBlinking) return;
    spriteBlinkingTotalDuration = duration;
    blinker->SetVisible(true);
    isBlinking = true;
}

void BlinkEffect::OnUpdate() {
    const float delta = rt::GetClock().Delta();
    spriteBlinkingTotalTimer += delta;
    if (spriteBlinkingTotalTimer >= spriteBlinkingTotalDuration) {
        isBlinking = false;
        spriteBlinkingTotalTimer = 0;
        blinker->SetVisible(false);
        return;
    }
    // Reached only while the flash has time left. With a duration of 1 second, the opacity flips
    // after about 0.4 and 0.8 seconds, and the flash ends at 1.
    spriteBlinkingTimer += delta;
    if (spriteBlinkingTimer >= spriteBlinkingMiniDuration) {
        spriteBlinkingTimer = 0;
        blinker->color.a = blinker->color.a == 0 ? 1 : 0;
    }
}

BoosterTrainingEffect::BoosterTrainingEffect(rt::ui::Image& image) : m_Image(image) {}

void BoosterTrainingEffect::OnUpdate() {
    const float delta = rt::GetClock().Delta();
    // The counter starts at zero, so the first update flips the image at once. After that it
    // restarts from the full delay, so a long frame causes one flip, not several.
    if (m_Counter > delta) {
        m_Counter -= delta;
        return;
    }
    m_Counter = m_Delay;
    m_Image->SetVisible(!m_Image->IsVisible());
}

BlockUI::BlockUI(rt::Sprite& sprite) : blockSprite(sprite) {}

void BlockUI::OnBlock() {
    constexpr rt::Vec3 kDestination{0, 1.7f};
    constexpr float kSeconds = 0.5f;

    if (_tween.IsPlaying()) return;
    blockSprite->SetEnabled(true);
    _tween = rt::Sequence(*this)
                 .Then(rt::tween::MoveInWorld(blockSprite->GetNode(), kDestination, kSeconds))
                 .With(rt::tween::Fade(*blockSprite, 0, kSeconds))
                 .In(rt::TimeBase::Scaled)
                 .OnComplete({*this, &BlockUI::Reset});
}

void BlockUI::Reset() {
    // Disabled first, so that neither the returning opacity nor the jump back is seen.
    blockSprite->SetEnabled(false);
    rt::tween::Fade(*blockSprite, 1, 0.01f);
    blockSprite->GetNode().SetWorldPosition(OriginalPosition);
}

}  // namespace Tolvane
