#pragma once

#include "engine/components/EntityComponent.hpp"

namespace Tolvane::Engine {

/// The callbacks through which the world drives an entity's components. Each list runs newest first.
class Updater final : public EntityComponent {
public:
    using StepCallback = rt::Callback<void(float delta)>;

    /// Runs when the world registers the entity: `OnBegin({*this, &Health::Begin})`.
    Updater& OnBegin(rt::Action callback);
    /// Runs when the world removes the entity.
    Updater& OnEnd(rt::Action callback);
    Updater& OnPause(rt::Action callback);
    Updater& OnResume(rt::Action callback);
    /// Runs in every fixed step.
    Updater& OnUpdate(StepCallback callback);

    /// Drops the step callbacks of `owner` ahead of its end.
    void RemoveUpdateCallBack(const rt::Object& owner) { updateCallbacks.RemoveAllOf(owner); }

    void Begin() const { beginCallbacks.RunNewestFirst(); }
    void End() const { endCallbacks.RunNewestFirst(); }
    void Pause() const { pauseCallbacks.RunNewestFirst(); }
    void Resume() const { resumeCallbacks.RunNewestFirst(); }
    void ProcessUpdate(float delta) const { updateCallbacks.RunNewestFirst(delta); }
    /// Asks for what `ProcessUpdate` reads first, for a walk over many updaters, in three stages a few updaters
    /// apart: 0 the place of the callbacks' list, 1 the list, 2 the callbacks. Each reads what the one before asked
    /// for.
    void Prefetch(int stage) const {
        if (stage == 0) rt::Prefetch(&updateCallbacks);
        if (stage == 1) updateCallbacks.PrefetchList();
        if (stage == 2) updateCallbacks.PrefetchCallbacks();
    }
    /// One step as long as the last frame, for an entity outside any world.
    void ProcessEditorUpdate() const;

    /// The frame's update, which an updater leaves alone: the world steps it instead.
    using EntityComponent::OnUpdate;

private:
    rt::Signal<> beginCallbacks;
    rt::Signal<> endCallbacks;
    rt::Signal<> pauseCallbacks;
    rt::Signal<> resumeCallbacks;
    rt::Signal<float> updateCallbacks;
};

}  // namespace Tolvane::Engine
