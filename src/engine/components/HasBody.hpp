#pragma once

#include <vector>

#include "engine/components/EntityComponent.hpp"

namespace Tolvane::Engine {

/// Keeps an entity's drawn body at the isometric projection of the place where the entity stands.
class HasBody final : public EntityComponent {
public:
    explicit HasBody(rt::Node& body) : Body(body) {}

    rt::Ref<rt::Node> Body;
    /// Switches on the body's trail once the body has reached its first place.
    bool TrailWillBeOn = false;

    void UpdatePosition();

    /// How far across the lanes a walker is drawn from where it stands, so as to pass round a statue.
    float GetSidestep() const { return sidestep_; }

    void OnWake() override;

private:
    enum class Depth { kFixed, kZero, kByLane };

    void Begin();
    void Update(float delta);
    float FindClearSidestep() const;
    float FindDetour() const;
    void Project();
    void SwitchTrail(bool on) const;

    Depth depth_ = Depth::kByLane;
    bool firstStep_ = false;
    std::vector<rt::Ref<Entity>> statues_;
    float sidestep_ = 0;
};

}  // namespace Tolvane::Engine
