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
