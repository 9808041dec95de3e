/*
 * Checks the service locator, the handles that undo observer registrations, and the dialog that
 * blocks input while an action runs. The dialog test takes an action through each way of failing,
 * and looks in the scenes afterwards for a blocker left behind.
 */
#include <gmock/gmock.h>

#include "framework/Templates.hpp"
#include "framework/analytics/LogManager.hpp"
#include "framework/core/BlockDialog.hpp"
#include "framework/core/IAudioManager.hpp"
#include "framework/core/Observers.hpp"
#include "runtime/scene/Scenes.hpp"
#include "support/RuntimeTest.hpp"

namespace Kolbrin {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;
using CoreTest = RuntimeTest;

struct Client {
    InjectAttribute<IAudioManager> audio;
    InjectAttribute<ILogManager> log;

    // std::tie yields references, so the locator can fill the fields in place.
    auto Injected() { return std::tie(audio, log); }
};

TEST_F(CoreTest, ServicesGoByTheirInterfacesName) {
    ServiceLocator locator;
    const auto second = std::make_shared<NullAudioManager>();
    locator.Provide(std::make_shared<NullAudioManager>());
    locator.Provide(second);
    // Providing the same type again replaces the earlier service.
    EXPECT_EQ(locator.Resolve<NullAudioManager>(), second);

    Client client;
    EXPECT_THAT([&] { locator.ResolveInjection(client); },
                ThrowsMessage<std::exception>(StrEq("Cannot find the requested service: Kolbrin.ILogManager")));
    // The failed injection is not rolled back: audio was filled before log was found missing.
    EXPECT_EQ(client.audio.get(), second.get());
    EXPECT_THAT([&] { locator.Resolve<Client>(); },
                ThrowsMessage<std::exception>(StrEq("The requested service is not registered: Client")));
}

TEST_F(CoreTest, AHandleTakesBackExactlyItsObservers) {
    ObserverManager<char> manager;
    ObserverHandle handle;
    handle.AddObserver(manager, 'a').AddObserver(manager, 'b');
    // Ids count up from zero, so 'a' has 0, 'b' has 1 and 'c' gets 2. Dispose takes back the first
    // two only, and freed ids are not reused: 'd' gets 3.
    EXPECT_EQ(manager.AddObserver('c'), 2);
    handle.Dispose();
    EXPECT_FALSE(manager.RemoveObserver(1));
    EXPECT_EQ(manager.AddObserver('d'), 3);

    std::vector<char> told;
    manager.DispatchEvent([&](char observer) { told.push_back(observer); });
    EXPECT_THAT(told, ElementsAre('c', 'd'));
}

TEST_F(CoreTest, TheBlockerGoesHoweverTheActionEnds) {
    RegisterTemplates();
    // An action that returns no task throws straight through to the caller.
    EXPECT_THROW(BlockDialog::Block([] { throw std::range_error("boom"); }), std::range_error);
    const rt::TaskSource<int> work;
    const auto blocked = BlockDialog::Block([&] { return work.GetTask(); });
    RunFrames();
    // Exactly one blocker while the work is pending also shows that the failed call above left
    // none.
    EXPECT_EQ(rt::SceneRoot().FindAllInTree<BlockDialog>().size(), 1u);

    work.Cancel();
    RunFrames();
    // Cancellation must come through as such and not turn into a fault.
    EXPECT_EQ(blocked.GetStatus(), rt::TaskStatus::Cancelled);
    EXPECT_EQ(rt::FindInScenes<BlockDialog>(), nullptr);

    // An action that fails before it has a task to hand back.
    const auto unstarted = BlockDialog::Block([]() -> rt::Task<int> { throw std::range_error("no task"); });
    RunFrames();
    // For an action that should return a task, the exception ends up in the returned task, unlike
    // the direct throw at the top of this test.
    EXPECT_EQ(unstarted.GetStatus(), rt::TaskStatus::Faulted);
    EXPECT_EQ(rt::FindInScenes<BlockDialog>(), nullptr);
}

}  // namespace
}  // namespace Kolbrin
