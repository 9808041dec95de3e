/*
 * Follows nodes, components and signals through their lives by noting each hook or callback in
 * `lines` and comparing the order. Recorder components write there from their hooks, and the
 * signal tests push names from their callbacks. Take hands over what was noted and empties the
 * list, so each check sees only what happened since the last one. Hooks that belong to a frame
 * appear only once RunFrames is called.
 */
#include <gmock/gmock.h>

#include "runtime/scene/Scenes.hpp"
#include "runtime/scene/Template.hpp"
#include "support/RuntimeTest.hpp"

namespace rt {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Lines = std::vector<std::string>;

class Recorder : public Component {
public:
    // Keeps a reference, so the list has to outlive the component, down to its OnDestroy.
    explicit Recorder(Lines& lines) : lines_(lines) {}
    std::string label;

private:
    void OnWake() override { Note("wake"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void Note(const char* hook) { lines_.push_back(label + hook); }

    Lines& lines_;
};

class SceneTest : public RuntimeTest {
protected:
    // The runtime belongs to the base class and would otherwise end after `lines`, while recorders
    // still alive would write to the destroyed list from their last hooks.
    ~SceneTest() override { runtime.reset(); }

    Builder Recording(std::string label = "") {
        // The label is set after Add has returned, yet "wake" already carries it in the tests: a
        // node's hooks wait until its builder is done.
        return [this, label](Node& node) { node.Add<Recorder>(lines).label = label; };
    }
    Lines Take() { return std::exchange(lines, {}); }

    Lines lines;
};

TEST_F(SceneTest, HooksFollowANodesLife) {
    const Ref<Node> node = Instantiate(RegisterTemplate("Prefabs/Thing", Recording("a:")));
    EXPECT_EQ(node->GetPath(), "Scene/Thing");
    // Waking and enabling happen within Instantiate, while the start waits for the first frame.
    EXPECT_THAT(Take(), ElementsAre("a:wake", "a:enable"));

    // A time scale of 0 doesn't hold back the hooks: both frames still update.
    GetClock().timeScale = 0;
    RunFrames(2);
    EXPECT_THAT(Take(), ElementsAre("a:start", "a:update", "a:update"));

    node->SetActive(false);
    RunFrames();
    node->SetActive(true);
    // Destroy takes effect at the end of the next frame. Until then the handle is still valid and
    // the node gets one more update.
    node->Destroy();
    EXPECT_TRUE(node);
    RunFrames();
    // Enabling a second time brings no second "start".
    EXPECT_THAT(Take(), ElementsAre("a:disable", "a:enable", "a:update", "a:disable", "a:destroy"));
    EXPECT_FALSE(node);
    EXPECT_THROW(node->Destroy(), std::logic_error);
}

TEST_F(SceneTest, ANodeThatWasNeverActiveRunsNoHook) {
    Node& parent = SceneRoot().AddChild("Parent", [this](Node& node) {
        node.AddChild("Child", Recording());
        // Switched off inside the builder, before the parent or its child could wake. Since
        // nothing woke, the later destruction must not run OnDestroy either.
        node.SetActive(false);
    });
    // The search through the scenes passes over inactive nodes; only Search::All finds the
    // recorder.
    EXPECT_EQ(FindInScenes<Recorder>(), nullptr);
    EXPECT_NE(parent.FindInTree<Component>(Search::All), nullptr);
    parent.Destroy();
    RunFrames();
    EXPECT_THAT(lines, ElementsAre());
}

TEST_F(SceneTest, AHeldLoadWaitsAndTheOldSceneGoesFirst) {
    SceneRoot().AddChild("Old", Recording("old:"));
    const Ref<Node> kept = SceneRoot().AddChild("Kept");
    KeepAcrossScenes(*kept);
    RegisterScene("Next", Recording("new:"));

    const auto load = LoadSceneAsync("Next");
    load->allowActivation = false;
    RunFrames(10);
    // A held load stops at 0.9, however many frames go by.
    EXPECT_EQ(load->GetProgress(), 0.9f);

    Take();
    load->allowActivation = true;
    RunFrames();
    // The change happens within one frame: the old scene gets its last update and is gone before
    // the new one wakes. The new scene's start is left for the next frame.
    EXPECT_THAT(Take(), ElementsAre("old:update", "old:disable", "old:destroy", "new:wake", "new:enable"));
    EXPECT_TRUE(load->WhenDone().IsDone());
    EXPECT_EQ(SceneRoot().name, "Next");
    EXPECT_TRUE(kept);
    EXPECT_THROW(LoadScene("Nowhere"), std::out_of_range);
}

TEST_F(SceneTest, AComponentCanLeaveTheFramesUpdatesUntilItIsWoken) {
    struct Sleeper : Component {
        int updates = 0;
        bool isSleepy = true;
        void OnUpdate() override {
            ++updates;
            // Called from within the update itself, so the component leaves the list while the
            // frame is walking it.
            if (isSleepy) PauseUpdates();
        }
        void Wake() { ResumeUpdates(); }
    };
    auto& sleeper = SceneRoot().AddChild("Sleeper").Add<Sleeper>();
    RunFrames(3);
    EXPECT_EQ(sleeper.updates, 1);

    sleeper.Wake();
    RunFrames(3);
    EXPECT_EQ(sleeper.updates, 2);

    // It no longer pauses, so the two frames bring two more updates, from 2 to 4.
    sleeper.isSleepy = false;
    sleeper.Wake();
    sleeper.Wake();
    RunFrames(2);
    EXPECT_EQ(sleeper.updates, 4) << "Woken twice, it is still updated once a frame";
}

// More components than the walk asks ahead for, some leaving the list from its middle and one coming back.
TEST_F(SceneTest, TheFramesUpdatesKeepTheirOrderWhenSomeLeave) {
    struct Counted : Component {
        std::vector<int>* order = nullptr;
        int index = 0;
        bool leaves = false;
        void OnUpdate() override {
            order->push_back(index);
            if (leaves) PauseUpdates();
        }
        void Wake() { ResumeUpdates(); }
    };
    std::vector<int> order;
    std::vector<Counted*> counted;
    for (int index = 0; index < 12; ++index) {
        auto& component = SceneRoot().AddChild("Counted").Add<Counted>();
        component.order = &order;
        component.index = index;
        // Components 1, 4, 7 and 10 leave during the first frame, which still runs all twelve.
        component.leaves = index % 3 == 1;
        counted.push_back(&component);
    }
    RunFrames();
    order.clear();
    RunFrames();
    EXPECT_THAT(order, ElementsAre(0, 2, 3, 5, 6, 8, 9, 11));

    counted[4]->leaves = false;
    counted[4]->Wake();
    order.clear();
    RunFrames();
    // The one that comes back joins at the end and doesn't regain its old place between 3 and 5.
    EXPECT_THAT(order, ElementsAre(0, 2, 3, 5, 6, 8, 9, 11, 4));
}

TEST_F(SceneTest, AnEscapedExceptionEndsOnlyItsHook) {
    struct Thrower : Component {
        void OnUpdate() override { throw std::runtime_error("boom"); }
    };
    SceneRoot().AddChild("Faulty").Add<Thrower>();
    SceneRoot().AddChild("Sound", Recording());
    RunFrames();
    // The sound node was added after the faulty one, so its update shows that the frame went on
    // past the exception.
    EXPECT_EQ(lines.back(), "update");
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("Scene/Faulty (Thrower): boom")));
}

TEST_F(SceneTest, MovingANodeCanKeepItsPlaceInTheWorld) {
    Node& turned = SceneRoot().AddChild("Turned");
    turned.position = {10, 0, 1};
    turned.rotation = 90;
    turned.scale = {2, 2};
    Node& node = SceneRoot().AddChild("Node");
    node.position = {10, 4, 3};

    node.SetParent(turned, Keep::WorldPlacement);
    // The node lies (0, 4) away from its new parent. Turning that back by 90 degrees gives (4, 0),
    // and the scale of 2 halves it to (2, 0); z is 3 - 1 = 2.
    EXPECT_NEAR((node.position - Vec3{2, 0, 2}).Length(), 0, 1e-5);
    EXPECT_NEAR((node.ToWorld({1, 0}) - Vec3{11, 4, 3}).Length(), 0, 1e-5);
    // A node can't be put under its own descendant, which would close a loop.
    EXPECT_THROW(turned.SetParent(node), std::logic_error);
}

TEST_F(SceneTest, CallbacksMayChangeOrDestroyTheirSignal) {
    auto signal = std::make_unique<Signal<>>();
    auto owner = std::make_unique<Object>();
    Subscription removed{};
    // Each change here hits the run in progress: one later callback is removed, another loses its
    // owner, and a new one is added that must wait for the next run.
    signal->Add([&] {
        lines.push_back("first");
        signal->Remove(removed);
        owner.reset();
        signal->Add([&] { signal.reset(); });
    });
    removed = signal->Add([&] { lines.push_back("removed"); });
    signal->Add(*owner, [&] { lines.push_back("orphan"); });
    signal->Add([&] { lines.push_back("last"); });

    (*signal)();
    EXPECT_THAT(Take(), ElementsAre("first", "last"));
    // The newest callback runs first and destroys the signal, so the run has to stop there without
    // touching the signal or reaching "last" and "first".
    signal->RunNewestFirst();
    EXPECT_EQ(signal, nullptr);
    EXPECT_THAT(Take(), ElementsAre());
}

// A walk asks ahead for what a signal's run reads, whether or not it ever had a callback.
TEST_F(SceneTest, AskingAheadForASignalsRunReadsOnlyWhatIsThere) {
    Signal<> empty;
    empty.PrefetchList();
    empty.PrefetchCallbacks();

    // Unlike `empty`, this signal has had a callback, and Clear has to leave it fit for both
    // prefetches and a run.
    Signal<> cleared;
    cleared.Add([this] { lines.push_back("cleared"); });
    cleared.Clear();
    cleared.PrefetchList();
    cleared.PrefetchCallbacks();
    cleared();
    empty();
    EXPECT_THAT(Take(), ElementsAre());
}

// The list drops ended callbacks when it is full, and each name has to go on naming its own callback.
TEST_F(SceneTest, ASubscriptionNamesItsCallbackAfterEndedOnesAreDropped) {
    Signal<> signal;
    auto owner = std::make_unique<Object>();
    const auto record = [this](const char* name) { return [this, name] { lines.push_back(name); }; };
    signal.Add(record("a"));
    const Subscription b = signal.Add(*owner, record("b"));
    const Subscription c = signal.Add(record("c"));
    owner.reset();
    const Subscription d = signal.Add(record("d"));
    signal.Add(record("e"));  // The list is full when it comes, and drops "b".
    signal.Add(record("f"));

    // Dropping "b" has moved "c" up in the list, but its name must still find it.
    signal.Remove(c);
    // "b" is already gone, so its name must not hit whichever callback now stands in that place.
    signal.Remove(b);
    signal();
    EXPECT_THAT(Take(), ElementsAre("a", "d", "e", "f"));
    signal.Remove(d);
    signal.RunNewestFirst();
    EXPECT_THAT(Take(), ElementsAre("f", "e", "a"));
}

// Callbacks that name, end and add others while the signal runs: the names follow their callbacks through the
// tidying that waits for the run's end.
TEST_F(SceneTest, NamesFollowCallbacksAddedAndEndedDuringARun) {
    Signal<> signal;
    Subscription second{};
    std::vector<Subscription> added;
    const auto record = [this](const char* name) { return [this, name] { lines.push_back(name); }; };
    const Subscription first = signal.Add([&] {
        lines.push_back("first");
        // "second" has not had its turn in this run yet and must lose it.
        signal.Remove(second);
        // Callbacks added during a run don't take part in it, so the first run notes only "first"
        // and "third".
        for (const char* name : {"x", "y", "z", "w", "v"}) added.push_back(signal.Add(record(name)));
        signal.Remove(added.front());  // Ended before it ever runs.
    });
    second = signal.Add(record("second"));
    signal.Add(record("third"));
    signal();
    EXPECT_THAT(Take(), ElementsAre("first", "third"));

    signal.Remove(first);
    // The names follow the order of adding, so index 2 is "z" and index 3, removed after the tidy,
    // is "w".
    signal.Remove(added[2]);
    signal();  // Ends with a tidy, which drops "first", "second", "x" and "z".
    EXPECT_THAT(Take(), ElementsAre("third", "y", "w", "v"));
    signal.Remove(added[3]);
    signal.Remove(second);  // Already gone: names nothing now.
    signal.Add(record("u"));
    signal.RunNewestFirst();
    EXPECT_THAT(Take(), ElementsAre("u", "v", "y", "third"));
}

}  // namespace
}  // namespace rt
