#pragma once

#include "engine/components/EntityComponent.hpp"
#include "runtime/ui/UiFwd.hpp"

namespace Tolvane::Engine {

/// A widget that counts down once to a batch of bonus units. A screen that has one takes part in defeat bonuses.
class CreatingBonus final : public EntityComponent {
public:
    using DoneCallback = rt::Callback<void(FactionType, EntityType, int count)>;

    // Each may be left empty.
    rt::Ref<rt::Node> giantIcon;
    rt::Ref<rt::Node> soldierIcon;
    rt::Ref<rt::ui::Image> radial;
    rt::Ref<rt::ui::Label> totalText;

    float Seconds = 0;
    int Total = 0;

    /// Makes `node` such a widget: the timer, with the entity and the updater that it needs.
    static CreatingBonus& AddTo(rt::Node& node);

    void Initalize(FactionType faction, EntityType type, DoneCallback done);
    /// Shows the widget.
    void StartCreate(float seconds, int total);
    /// Hides the widget.
    void StopCreate();

    void OnWake() override;

private:
    void WaitBeforeCreate(float delta);

    FactionType faction_ = FactionType::kUnknown;
    EntityType type_ = EntityType::kUnknown;
    DoneCallback done_;
    float elapsed_ = 0;
    bool creating_ = false;
};

}  // namespace Tolvane::Engine
