/*
 * Runs the stress test's scene against a local server, working its text field and buttons by node
 * name and reading the results from its labels. The fixture starts the server first, writes its
 * port into the settings, and restarts the runtime before loading the scene, so that the scene
 * runs with those settings.
 */
#include <chrono>
#include <thread>

#include "duel/loadtest/FakeEntityPvpManager.hpp"
#include "duel/loadtest/StressTest.hpp"
#include "runtime/scene/Node.hpp"
#include "runtime/scene/Scenes.hpp"
#include "runtime/ui/Ui.hpp"
#include "support/LocalServer.hpp"
#include "support/RuntimeTest.hpp"

namespace Tolvane {
namespace {

using namespace std::chrono_literals;

class LoadTestTest : public RuntimeTest {
protected:
    LoadTestTest() {
        options.settingsFile =
            folder.Write("settings.json", R"({"duel": {"load_test_host": "127.0.0.1", "common_port": )" +
                                              std::to_string(server.GetPort()) + "}}");
        RestartRuntime();
        rt::RegisterScene("StressTest", StressTest::BuildScene);
        rt::LoadScene("StressTest");
        RunFrames(2);
    }

    static const rt::Node& Find(std::string_view name) {
        const rt::Node* found = nullptr;
        // The walk visits the whole tree, so the check on `found` is what keeps the first match
        // when several nodes share a name.
        rt::SceneRoot().ForEachInTree(rt::Search::All, [&](const rt::Node& node) {
            if (!found && node.name == name) found = &node;
        });
        if (!found) throw std::runtime_error(std::string(name) + " is missing");
        return *found;
    }

    void Start(const std::string& count) {
        Find("PlayerCount").Get<rt::ui::TextField>().SetText(count);
        Find("Start").Get<rt::ui::Button>().Click();
    }

    static std::string Label(std::string_view name) { return Find(name).Get<rt::ui::Label>().GetText(); }

    /// Plays at about a third of real time, which leaves a server on loopback ample time to answer.
    void Play(float seconds) {
        for (float played = 0; played < seconds; played += rt::Runtime::kFrameSeconds) {
            RunFrames();
            std::this_thread::sleep_for(5ms);
        }
    }

    LocalServer server{"unused"};
};

TEST_F(LoadTestTest, PlayersJoinAFifthOfASecondApartAndPairUpInRoomsOfTheirOwn) {
    // None of these may start a player. "3 players" shows that a leading digit is not enough: the
    // whole text has to be a number.
    for (const char* notANumber : {"", "three", "3 players", "-"}) {
        Start(notANumber);
        Play(0.5f);
        EXPECT_EQ(Label("Players"), "Players: 0") << notANumber;
    }

    Start("3");
    // With joins 0.2 s apart, the players due at 0 and 0.2 s exist by now and the one due at 0.4 s
    // does not, hence two.
    Play(0.3f);
    EXPECT_EQ(rt::SceneRoot().FindAllInTree<FakeEntityPvpManager>().size(), 2u);
    Play(3);
    EXPECT_EQ(Label("Players"), "Players: 3");
    // The first two share a room, and the third waits in one of its own.
    EXPECT_EQ(Label("Rooms"), "Rooms: 2");
}

}  // namespace
}  // namespace Tolvane
