#pragma once

#include "foundation/Enums.hpp"
#include "runtime/scene/Node.hpp"

namespace rt {
class Sprite;
}

namespace Tolvane::Engine {

/// A bar whose fill shrinks towards the left edge of its frame.
class HealthBar final : public rt::Component {
public:
    HealthBar(rt::Sprite& frame, rt::Sprite& fill);

    /// Green for the player's side, else red.
    void SetFaction(FactionType faction) const;
    float GetProgress() const { return progress; }
    void SetProgress(float value);
    void UpdateProgress() const;

    void OnEnable() override { Unmirror(); }
    void OnUpdate() override { Unmirror(); }

private:
    /// Keeps the bar from turning round with the body that carries it.
    void Unmirror() const;

    rt::Ref<rt::Sprite> background;
    rt::Ref<rt::Sprite> bar;
    float progress = 1;
};

/// Adds a bar to a drawn body, `height` above its feet: `node.Add<Health>(AddHealthBar(body, 1.8f))`.
HealthBar& AddHealthBar(rt::Node& body, float height, float width = 0.8f);

}  // namespace Tolvane::Engine
