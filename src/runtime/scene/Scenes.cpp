/*
 * Keeps a table of named scene builders and a queue of loads, and swaps scenes when the
 * SceneChange phase runs. The free functions reach one shared SceneChanger and the Stage. A load
 * request joins the queue, Advance takes it from the front in a later pass, and Activate has the
 * Stage build it, raises `loaded` and settles the task.
 */
#include "runtime/scene/Scenes.hpp"

#include <deque>
#include <map>

#include "runtime/core/Global.hpp"
#include "runtime/core/Runtime.hpp"
#include "runtime/scene/Stage.hpp"

namespace rt {

/// Knows the scenes by name and carries out their loads in the order asked.
class SceneChanger final : public Object {
public:
    std::map<std::string, Builder, std::less<>> builders;
    Signal<Node&> loaded;

    SceneChanger() { OnPhase(Phase::SceneChange).Add(*this, &SceneChanger::Advance); }

    std::shared_ptr<SceneLoad> Begin(std::string name, float progress) {
        if (!builders.contains(name)) throw std::out_of_range("No scene is registered as " + name);
        auto load = std::make_shared<SceneLoad>();
        load->name_ = std::move(name);
        load->progress_ = progress;
        loads_.push_back(load);
        return load;
    }

private:
    // Each pass moves the front load by one step. A load begun at 0 goes to 0.9 in its first pass
    // and is activated in the next at the earliest; one begun at 0.9 can be activated at once. A
    // front load without `allowActivation` holds back those behind it.
    void Advance() {
        if (loads_.empty()) return;
        const std::shared_ptr<SceneLoad> load = loads_.front();
        if (load->progress_ < SceneLoad::kReady) {
            load->progress_ = SceneLoad::kReady;
        } else if (load->allowActivation) {
            // Popped first, so that a builder that throws is not run again in the next pass.
            loads_.pop_front();
            Activate(*load);
        }
    }

    void Activate(SceneLoad& load) {
        load.progress_ = 1;
        try {
            Global<Stage>().ReplaceScene(load.name_, builders.at(load.name_));
        } catch (...) {
            load.done_.SetFault(std::current_exception());
            throw;
        }
        loaded(SceneRoot());
        load.done_.SetResult();
    }

    std::deque<std::shared_ptr<SceneLoad>> loads_;
};

Node& SceneRoot() { return Global<Stage>().GetSceneRoot(); }

Node& PersistentRoot() { return Global<Stage>().GetPersistentRoot(); }

void KeepAcrossScenes(Node& node) {
    // A node already deeper in that tree keeps its parent.
    if (!node.IsInside(PersistentRoot())) node.SetParent(PersistentRoot(), Keep::WorldPlacement);
}

void RegisterScene(std::string name, Builder build) {
    Global<SceneChanger>().builders[std::move(name)] = std::move(build);
}

bool HasScene(std::string_view name) { return Global<SceneChanger>().builders.contains(name); }

std::shared_ptr<SceneLoad> LoadSceneAsync(std::string name) { return Global<SceneChanger>().Begin(std::move(name), 0); }

void LoadScene(std::string name) { Global<SceneChanger>().Begin(std::move(name), SceneLoad::kReady); }

Signal<Node&>& OnSceneLoaded() { return Global<SceneChanger>().loaded; }

}  // namespace rt
