/*
 * Keeps one list of callbacks for each event of an entity's life; every registration returns the
 * updater, so calls can be chained.
 */
#include "engine/components/Updater.hpp"

#include "engine/utils/TimeUtils.hpp"

namespace Tolvane::Engine {

Updater& Updater::OnBegin(rt::Action callback) {
    beginCallbacks.Add(std::move(callback));
    return *this;
}

Updater& Updater::OnEnd(rt::Action callback) {
    endCallbacks.Add(std::move(callback));
    return *this;
}

Updater& Updater::OnPause(rt::Action callback) {
    pauseCallbacks.Add(std::move(callback));
    return *this;
}

Updater& Updater::OnResume(rt::Action callback) {
    resumeCallbacks.Add(std::move(callback));
    return *this;
}

Updater& Updater::OnUpdate(StepCallback callback) {
    updateCallbacks.Add(std::move(callback));
    return *this;
}

// Takes the delta from `TimeUtils`, where `ProcessUpdate` is handed it by its caller.
void Updater::ProcessEditorUpdate() const { ProcessUpdate(TimeUtils::GetDelta()); }

}  // namespace Tolvane::Engine
