/*
 * Ticks small scripts against a component that records what it was asked to do, then checks both
 * the status a tick returns and the record. Start parses a body, builds a node with a tree and an
 * actor, and leaves references to both in the fixture. The tree finds its tasks by the names the
 * actor declares, so the words in the scripts must match DeclareTasks. Tests that need a task to
 * last use Work, whose saved handle they complete between ticks.
 */
#include "runtime/behavior/BehaviorTree.hpp"

#include <gmock/gmock.h>

#include "runtime/core/Assets.hpp"
#include "runtime/scene/Template.hpp"
#include "support/RuntimeTest.hpp"

namespace {

using enum rt::TreeStatus;
using testing::ElementsAre;
using testing::HasSubstr;

// The order of notes shows which lines ran. jobsBegun counts the runs of Work and jobCalls its
// calls, so they differ once a run spans several ticks.
class Actor : public rt::Component, public rt::TaskProvider {
public:
    bool isCalm = true;
    std::vector<int> notes;
    rt::TreeTask job;
    int jobsBegun = 0;
    int jobCalls = 0;

    void DeclareTasks(rt::TaskTable& tasks) override {
        tasks.AddCondition("IsCalm", *this, &Actor::isCalm);
        tasks.AddCondition("IsBrave", *this, &Actor::IsBrave);
        tasks.AddCondition("IsFresh", *this, &Actor::IsFresh);
        // The two entries named Note are told apart by how many numbers a line gives: "Note 1"
        // reaches Note, "Note 2 3" reaches NoteSum and records 5.
        tasks.AddAction("Note", *this, &Actor::Note);
        tasks.AddAction("Note", *this, &Actor::NoteSum);
        tasks.AddAction("Work", *this, &Actor::Work);
        tasks.AddAction("Count", *this, &Actor::Count);
        tasks.AddAction("Throw", *this, &Actor::Throw);
    }

    virtual bool IsBrave() const { return false; }
    bool IsFresh(const rt::TreeTask& task) const { return task.IsFirstTick() && notes.empty(); }

private:
    void Note(const rt::TreeTask& task, int value) {
        notes.push_back(value);
        task.Succeed();
    }
    void NoteSum(const rt::TreeTask& task, int a, int b) { Note(task, a + b); }
    void Work(const rt::TreeTask& task) {
        // Work does not complete its task. It keeps a copy of the handle, and the line stays
        // running until a test calls Succeed or Fail on that copy.
        job = task;
        jobsBegun += task.IsFirstTick();
        ++jobCalls;
        if (task.IsInspected()) task.SetDebugText("busy");
    }
    void Count(const rt::TreeTask& task) { Note(task, ++task.Data<int>()); }
    void Throw(const rt::TreeTask&) { throw std::runtime_error("dropped it"); }
};

// The condition is bound through a pointer to Actor's virtual member, and a call through such a
// pointer still reaches this override.
class Hero final : public Actor {
    bool IsBrave() const override { return true; }
};

class BehaviorTreeTest : public RuntimeTest {
protected:
    template <typename T = Actor>
    void Start(const std::string& body) {
        // The line put in front shifts the body by one, so a fault in its third line is reported
        // at test.tree:4.
        const auto script = rt::TreeScript::Parse("tree Root\n" + body, "test.tree");
        rt::Instantiate({"Actor", [&](rt::Node& node) {
                             tree = node.Add<rt::BehaviorTree>(script);
                             actor = node.Add<T>();
                         }});
    }

    rt::Ref<rt::BehaviorTree> tree;
    rt::Ref<Actor> actor;
};

TEST_F(BehaviorTreeTest, GroupsRunTheirLinesByTheirRule) {
    struct Case {
        std::string body;
        rt::TreeStatus status;
        std::vector<int> notes;
    };
    // A failing line ends a sequence, but a failing try does not end the sequence around it. In
    // the case with while, the guard runs Other, which notes 7 and then fails at IsBrave; "not"
    // turns that into success, so the body notes 1 and holds. In the last case the failure of
    // IsBrave ends the parallel before Note 2 is reached.
    const Case cases[] = {
        {" Note 1\n Note 2 3 # the overload for two\n", kSucceeded, {1, 5}},
        {" Note 1\n IsBrave\n Note 2\n", kFailed, {1}},
        {" choose\n  IsBrave\n  not IsCalm\n  Note 1\n  Note 2\n", kSucceeded, {1}},
        {" try\n  IsBrave\n  Note 1\n Note 2\n", kSucceeded, {2}},
        {" while IsCalm and not do Other\n  Note 1\n  hold\ntree Other\n Note 7\n IsBrave\n", kRunning, {7, 1}},
        {" parallel\n  hold\n  Note 1\n  IsBrave\n  Note 2\n", kFailed, {1}},
    };
    for (const Case& one : cases) {
        Start(one.body);
        EXPECT_EQ(tree->Tick(), one.status) << one.body;
        EXPECT_EQ(actor->notes, one.notes) << one.body;
    }

    Start<Hero>(" IsBrave\n");
    EXPECT_EQ(tree->Tick(), kSucceeded);
}

TEST_F(BehaviorTreeTest, EachTreeCallsTheTasksOfItsOwnNode) {
    const auto script = rt::TreeScript::Parse("tree Root\n IsFresh\n IsBrave\n Note 3 4\n", "test.tree");
    std::vector<rt::Ref<rt::BehaviorTree>> trees;
    std::vector<rt::Ref<Actor>> actors;
    for (int made = 0; made < 3; ++made) {
        rt::Instantiate({"Actor", [&](rt::Node& node) {
                             trees.emplace_back(node.Add<rt::BehaviorTree>(script));
                             if (made == 1) {
                                 actors.emplace_back(node.Add<Hero>());
                             } else {
                                 actors.emplace_back(node.Add<Actor>());
                             }
                         }});
    }
    // A plain Actor fails at IsBrave, before the line that would note 7. Only the Hero in the
    // middle gets that far, although all three trees share one script.
    EXPECT_EQ(trees[0]->Tick(), kFailed);
    EXPECT_EQ(trees[1]->Tick(), kSucceeded);
    EXPECT_EQ(trees[1]->Tick(), kFailed);  // No longer fresh: it has a note.
    EXPECT_EQ(trees[2]->Tick(), kFailed);
    EXPECT_TRUE(actors[0]->notes.empty());
    EXPECT_THAT(actors[1]->notes, ElementsAre(7));
    EXPECT_TRUE(actors[2]->notes.empty());
}

TEST_F(BehaviorTreeTest, RepeatTakesOneTurnPerTickAndEachPlaceKeepsItsOwnData) {
    // Note 0 runs once, since later ticks go on inside the repeat. Each Count line has its own
    // number, so a turn adds 1, 1 and the next 2, 2; a shared one would give 1, 2, 3, 4.
    Start(" Note 0\n repeat\n  IsCalm\n  Count\n  Count\n");
    tree->Tick();
    tree->Tick();
    actor->isCalm = false;
    EXPECT_EQ(tree->Tick(), kFailed);
    EXPECT_THAT(actor->notes, ElementsAre(0, 1, 1, 2, 2));
}

TEST_F(BehaviorTreeTest, AnActionRunsUntilItsHandleIsCompleted) {
    Start(" parallel\n  Note 1\n  Work\n Note 2\n");
    tree->inspected = true;
    tree->Tick();
    EXPECT_EQ(tree->Tick(), kRunning);
    EXPECT_EQ(tree->DescribeState(), "test.tree:4 Work (running): busy\n");

    actor->job.Succeed();
    // The first completion counts: this Fail comes too late, and the tick below still succeeds
    // without calling Work a third time.
    actor->job.Fail();
    EXPECT_EQ(tree->Tick(), kSucceeded);
    EXPECT_EQ(actor->jobCalls, 2);
    EXPECT_EQ(actor->jobsBegun, 1);
    EXPECT_THAT(actor->notes, ElementsAre(1, 2));
}

TEST_F(BehaviorTreeTest, ASequenceGoesOnAtItsRunningLineAndDataOutlastTheRun) {
    Start(" Note 1\n Work\n Count\n");
    // The first tick notes 1 and stops at Work, and the second resumes there without noting again.
    // The second run starts at Note 1 once more, but Count goes on from its kept 1 to 2.
    tree->Tick();
    tree->Tick();
    EXPECT_THAT(actor->notes, ElementsAre(1));
    actor->job.Succeed();
    EXPECT_EQ(tree->Tick(), kSucceeded);
    tree->Tick();
    actor->job.Succeed();
    tree->Tick();
    EXPECT_EQ(actor->jobsBegun, 2);
    EXPECT_EQ(actor->jobCalls, 3);  // Not called again once completed.
    EXPECT_THAT(actor->notes, ElementsAre(1, 1, 1, 2));
}

TEST_F(BehaviorTreeTest, AGuardInterruptsItsBodyAndMakesItsHandleStale) {
    Start(" choose\n  while IsCalm\n   Note 1\n   Work\n  Note 2\n");
    tree->Tick();
    const rt::TreeTask stale = actor->job;
    // The guard is asked again on each tick, also while its body runs. Its failure ends Work and
    // lets choose go on to Note 2.
    actor->isCalm = false;
    EXPECT_EQ(tree->Tick(), kSucceeded);
    EXPECT_FALSE(stale.IsRunning());

    actor->isCalm = true;
    tree->Tick();
    // Work is running again at the same place in the tree. The handle of the interrupted run must
    // not complete this new one.
    stale.Succeed();
    EXPECT_EQ(tree->Tick(), kRunning);
    EXPECT_EQ(actor->jobsBegun, 2);
    EXPECT_THAT(actor->notes, ElementsAre(1, 2, 1));

    // A handle can outlive its tree, and completing it then must not throw.
    const rt::TreeTask orphan = actor->job;
    tree->GetNode().Destroy();
    RunFrames();
    EXPECT_NO_THROW(orphan.Fail());
}

// The army's walk asks ahead for what a tick reads, also of a tree that has bound no steps, as one whose binding
// failed, and of one whose steps fill less than a line.
TEST_F(BehaviorTreeTest, AskingAheadForATickStaysInsideTheTreesSteps) {
    const rt::BehaviorTree unbound(rt::TreeScript::Parse("tree Root\n Note 1\n", "test.tree"));
    unbound.PrefetchTick();

    Start(" Note 1\n");
    tree->PrefetchTick();
    EXPECT_EQ(tree->Tick(), kSucceeded);
    EXPECT_THAT(actor->notes, ElementsAre(1));
}

TEST_F(BehaviorTreeTest, AThrowingTaskIsReportedAndTheTreeStartsAfresh) {
    Start(" Note 1\n Throw\n");
    EXPECT_EQ(tree->Tick(), kFailed);
    // The second note shows that this tick begins at the first line again instead of staying at
    // Throw. Each tick reports its own fault.
    tree->Tick();
    EXPECT_THAT(actor->notes, ElementsAre(1, 1));
    EXPECT_EQ(rt::TakeFaults().size(), 2u);
}

TEST_F(BehaviorTreeTest, FaultsNameTheFileAndTheLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"tree Root\n  Work\n Work\n", "bad.tree:3: the indentation"},
        {"tree Root\n\n  sequence\n", "bad.tree:3: 'sequence' needs"},
        {"tree Root\n  Work\n    Work\n", "bad.tree:3: nothing can be indented"},
        {"tree Root\n  Note one\n", "bad.tree:2: 'one' is not a number"},
        {"tree Root\n  while IsCalm and\n    Work\n", "bad.tree:2: a task is missing"},
        {"tree Root\n  sequnce\n", "bad.tree:2: unknown word"},
        {"tree Root\n  do Other\ntree Other\n  do Root\n", "bad.tree:4: the tree Root uses itself"},
        {"include Trees/nowhere\n", "bad.tree:1: there is no Trees/nowhere.tree"},
        {"tree Other\n  Work\n", "bad.tree: there is no 'tree Root'"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { rt::TreeScript::Parse(text, "bad.tree"); },
                    testing::ThrowsMessage<rt::DataError>(HasSubstr(message)));
    }

    // The script itself is well formed, so parsing accepts it. That no Note takes three numbers
    // shows when the tree is bound to its node, and is reported instead of thrown. Such a tree
    // fails its tick without running even its valid first line.
    Start(" Note 1\n Note 1 2 3\n");
    EXPECT_THAT(rt::TakeFaults(), ElementsAre(HasSubstr("test.tree:3: no component offers a task Note with 3")));
    EXPECT_EQ(tree->Tick(), kFailed);
    EXPECT_TRUE(actor->notes.empty());
}

}  // namespace
