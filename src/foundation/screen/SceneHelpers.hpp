#pragma once

#include <string>

#include "runtime/scene/Component.hpp"
#include "runtime/ui/UiFwd.hpp"

// Small components that do one thing to their scene when it begins.

namespace rt {
class ParticleEmitter;
}

namespace Tolvane {

/// Makes a background cover its canvas: stretched on a canvas wider than the picture, else cropped at its sides.
class BackgroundScaler final : public rt::Component {
public:
    BackgroundScaler(rt::ui::Canvas& canvas, rt::ui::Image& bg);

    void OnStart() override;

private:
    rt::Ref<rt::ui::Canvas> canvas;
    rt::Ref<rt::ui::Image> bg;
};

/// Starts a particle effect in its steady state.
class Prewarm final : public rt::Component {
public:
    explicit Prewarm(rt::ParticleEmitter& particle);

    void OnStart() override;

private:
    rt::Ref<rt::ParticleEmitter> particle;
};

/// Keeps its node across scene changes.
class DontDestroyOnLoad final : public rt::Component {
public:
    void OnStart() override;
};

/// Shows a localised text in the label on its node.
class LocalizeText final : public rt::Component {
public:
    explicit LocalizeText(std::string text_id) : text_id(std::move(text_id)) {}

    void OnWake() override;

private:
    std::string text_id;
};

}  // namespace Tolvane
