#pragma once

#include "runtime/scene/Component.hpp"
#include "runtime/tween/Tween.hpp"
#include "runtime/ui/UiFwd.hpp"

// Small signs that come and go by themselves, in game time.

namespace rt {
class Sprite;
}

namespace Tolvane {

/// Flashes an image for a while. On the image's own node it sleeps between flashes, so each lasts its full time.
class BlinkEffect final : public rt::Component {
public:
    explicit BlinkEffect(rt::ui::Image& image);

    /// Does nothing during a flash.
    void StartBlink(float duration);

    void OnUpdate() override;

private:
    static constexpr float spriteBlinkingMiniDuration = 0.4f;

    rt::Ref<rt::ui::Image> blinker;
    float spriteBlinkingTimer = 0;
    float spriteBlinkingTotalTimer = 0;
    float spriteBlinkingTotalDuration = 2.4f;
    bool isBlinking = false;
};

/// Switches an image on another node on and off for as long as it runs.
class BoosterTrainingEffect final : public rt::Component {
public:
    explicit BoosterTrainingEffect(rt::ui::Image& image);

    void OnUpdate() override;

private:
    static constexpr float m_Delay = 0.2f;

    rt::Ref<rt::ui::Image> m_Image;
    float m_Counter = 0;
};

/// A sprite that rises and fades to show a blocked blow.
class BlockUI final : public rt::Component {
public:
    explicit BlockUI(rt::Sprite& sprite);

    /// Does nothing while the last one is still in the air.
    void OnBlock();

private:
    void Reset();

    rt::Ref<rt::Sprite> blockSprite;
    rt::Vec3 OriginalPosition;
    rt::Tween _tween;
};

}  // namespace Tolvane
