/*
 * Runs the main menu as a player meets it: starting a level, the rating request, settings,
 * updates, tabs and the developers' buttons. Tests that need a plain menu call OpenQuietMenu,
 * while those about launch order start the services or the whole menu themselves. RestartGame
 * checks what was saved for the next run, and loading the menu scene again checks what holds
 * within the same run. Results are read from the wallet, the stores, the opened links and the
 * visible nodes.
 */
#include "foundation/audio/AudioManager.hpp"
#include "foundation/player/BoosterStoreManager.hpp"
#include "foundation/player/LevelStoreManager.hpp"
#include "foundation/player/Record.hpp"
#include "foundation/scenes/SceneLoader.hpp"
#include "foundation/utils/TaskExtensions.hpp"
#include "menus/MenuTest.hpp"
#include "menus/boosters/DialogBooster.hpp"
#include "menus/rating/DialogRate.hpp"
#include "menus/settings/DialogLangue.hpp"
#include "menus/settings/DialogSettings.hpp"
#include "runtime/os/System.hpp"
#include "runtime/storage/Preferences.hpp"
#include "sdk/ads/LocalAdMediation.hpp"
#include "sdk/updates/LocalAppUpdates.hpp"

namespace Tolvane {
namespace {

class MainMenuTest : public MenuTest {
protected:
    /// Puts an empty scene in the battle's place, and leaves the ad network without an interstitial.
    void PrepareForPlay() {
        OpenQuietMenu();
        rt::RegisterScene(SceneNames::kLevel, [](rt::Node&) {});
        auto& mediation = rt::Global<sdk::LocalAdMediation>();
        // Loading is made to fail before the ready ads are dropped, so that a load which the drop
        // sets off cannot bring an ad back.
        mediation.conduct.load = sdk::Reply::Fail;
        mediation.DropLoadedAds();
    }

    void Rate(int stars) {
        StartInMenu();
        // Gives the rating dialog time to appear by itself after the start.
        RunSeconds(0.6f);
        Click("Star" + std::to_string(stars));
        Click("Rate");
        RunSeconds(0.5f);
    }
};

TEST_F(MainMenuTest, PlayTakesTheCostOnceAndOnlyAsTheLevelOpens) {
    PrepareForPlay();
    const int cost = Resolve<LevelStoreManager>().GetLevelCost();
    Wallet().SetCoins(cost);

    Click("Play");
    // The second tap comes before the level opens and must not charge again. Ten frames later the
    // wallet is still full, since the cost is taken as the scene changes.
    Click("Play");
    RunFrames(10);
    EXPECT_EQ(Wallet().GetCoins(), cost);

    RunUntilScene(SceneNames::kLevel);
    EXPECT_EQ(Wallet().GetCoins(), 0);
}

TEST_F(MainMenuTest, OneCoinShortShowsTheNoticeAndLeavesPlayUsable) {
    PrepareForPlay();
    // One coin below the cost is the closest case that must still be refused.
    const int coins = Resolve<LevelStoreManager>().GetLevelCost() - 1;
    Wallet().SetCoins(coins);

    Click("Play");
    RunSeconds(3);

    EXPECT_EQ(TextOf("Description", Visible("DialogNotEnough")), rt::Localize("not_enough_coins").Resolve());
    EXPECT_EQ(Wallet().GetCoins(), coins);
    // A refused start has to release the button again, or the player could not try once more after
    // getting coins.
    EXPECT_TRUE(Menu().dialogBooster->buttonPlay->interactable);
}

TEST_F(MainMenuTest, TimeRunsAgainWhenTheLastPausingDialogHasGone) {
    OpenQuietMenu();
    Menu().OnNotEnoughGems({});
    RunSeconds(0.5f);
    // The notice stops the game clock while it is open, so closing it must set the scale back to
    // 1.
    EXPECT_EQ(rt::GetClock().timeScale, 0);

    Click("Ok");
    RunSeconds(0.5f);
    EXPECT_EQ(rt::GetClock().timeScale, 1);
}

TEST_F(MainMenuTest, FirstLaunchAsksForARatingOnlyAfterAWinThatReachesLevelThree) {
    StartServices();
    auto& levels = Resolve<LevelStoreManager>();
    // Finishing level 1 leads to level 2, which is too early to ask. Finishing level 2 reaches
    // level 3 and makes the request due.
    levels.FinishLevel(1);
    EXPECT_FALSE(MainMenu::CheckToShowRating());
    EXPECT_FALSE(MainMenu::CheckToShowHourlyGift());

    levels.FinishLevel(2);
    EXPECT_TRUE(MainMenu::CheckToShowRating());
    // Asking uses up the answer: the first call returns true and the next one false, so call it
    // only where the dialog will really be shown.
    EXPECT_FALSE(MainMenu::CheckToShowRating());
}

TEST_F(MainMenuTest, RatingComesBeforeTheGiftOnceARunAndNeverAfterTheThirdLaunch) {
    StartInMenu();
    RunSeconds(0.6f);
    ASSERT_EQ(Menu().GetPopUps().size(), 1u);
    EXPECT_TRUE(FindVisible("DialogRate"));
    EXPECT_FALSE(Wallet().IsThisSessionHadShowHourly);

    // Loads the menu again within the same run. The rating has had its turn, so the hourly gift is
    // next, and after that it is not offered again either.
    rt::LoadScene(SceneNames::kMainMenu);
    RunSeconds(0.6f);
    EXPECT_FALSE(FindVisible("DialogRate"));
    EXPECT_TRUE(Wallet().IsThisSessionHadShowHourly);
    EXPECT_FALSE(MainMenu::CheckToShowHourlyGift());

    // The first restart still asks for a rating and the second no longer does.
    for (const bool isAsked : {true, false}) {
        RestartGame();
        RunSeconds(0.6f);
        EXPECT_EQ(FindVisible("DialogRate") != nullptr, isAsked) << "launch " << Wallet().GetSession();
    }
}

TEST_F(MainMenuTest, FiveStarsOpenTheStorePage) {
    Rate(5);
    EXPECT_TRUE(Wallet().GetIsHadRating());
    EXPECT_EQ(rt::os::OpenedLinks(), std::vector<std::string>{"https://store.example/tolvane"});
}

TEST_F(MainMenuTest, FewerStarsAskForAMessageThatCannotAddFieldsToTheMail) {
    Rate(4);
    EXPECT_TRUE(Wallet().GetIsHadRating());

    // Unescaped, "&bcc=x" would end the body and begin a new field of the mail. The expected link
    // has & as %26, = as %3D and + as %2B, while é becomes its two UTF-8 bytes, %C3%A9.
    Visible("Message").Get<rt::ui::TextField>().SetText("1+1 é&bcc=x");
    Click("Send");
    RunSeconds(0.5f);
    EXPECT_EQ(rt::os::OpenedLinks(),
              std::vector<std::string>{
                  "mailto:support@tolvane.example?subject=Tolvane%20User%20Message&body=1%2B1%20%C3%A9%26bcc%3Dx"});
}

TEST_F(MainMenuTest, SwitchesAndLanguageOutlastARestart) {
    OpenQuietMenu();
    int changes = 0;
    DialogLangue::EventLangueChanged().Add([&changes] { ++changes; });
    Click("Settings");
    RunSeconds(0.3f);
    Click("Music");
    Click("Language", Visible("DialogSettings"));
    Click("id");
    // Choosing the same language again still raises the event, hence two changes for two taps.
    Click("id");
    EXPECT_EQ(changes, 2);

    RestartGame();
    EXPECT_FALSE(Resolve<AudioManager>().IsMusicEnabled());
    // Music was switched off alone, so the sound setting must have kept its own value.
    EXPECT_TRUE(Resolve<AudioManager>().IsSoundEnabled());
    EXPECT_EQ(rt::GetLocale(), "id");
    EXPECT_EQ(MainMenu::GetLangueText(), "Bahasa\nIndonesia");
    EXPECT_THROW(DialogSettings::GetLanguageString("xx"), std::out_of_range);
}

TEST_F(MainMenuTest, ASavedLanguageThatTheGameDoesNotKnowReadsAsEnglish) {
    StartServices();
    // Written before the restart, so that the next start finds a code that is not among the known
    // languages.
    rt::Preferences::Plain().SetString("langue", "xx");
    RestartGame();
    RunSeconds(0.6f);
    // Dialogs that open by themselves at the start are closed at once to clear the way to the
    // settings button.
    for (DialogBase* popUp : Menu().GetPopUps()) popUp->HideImmediately();
    EXPECT_EQ(rt::GetLocale(), "en");
    Click("Settings");
    RunSeconds(0.3f);
    EXPECT_EQ(TextOf("Language", Visible("DialogSettings")), "English");
    Click("Language", Visible("DialogSettings"));
    RunSeconds(0.3f);
    EXPECT_TRUE(FindVisible("Chosen", Visible("en", Visible("DialogLangue"))));
}

TEST_F(MainMenuTest, AKnownUpdateStandsBetweenThePlayerAndTheLobby) {
    OpenQuietMenu();
    auto& updates = rt::Global<sdk::LocalAppUpdates>();
    // One above the running version is the smallest number that counts as an update.
    updates.Announce(rt::os::VersionCode() + 1);
    RunFrames(2);

    Menu().OnOnlineButtonClicked();
    RunFrames(2);
    Click("Update", Visible("UpdatePanel"));
    RunSeconds(2);

    // Installing the update leaves the player in the menu; the tap on the online button does not
    // go on to the lobby afterwards.
    EXPECT_EQ(rt::SceneRoot().name, SceneNames::kMainMenu);
    EXPECT_FALSE(FindVisible("UpdatePanel"));
    EXPECT_EQ(updates.GetState(), sdk::LocalAppUpdates::State::kInstalled);
}

TEST_F(MainMenuTest, TakesBackTheBoosterThatALessonLent) {
    OpenQuietMenu();
    DialogBooster::Grant(BoosterType::kAmbush, 2);
    // Notes that one of the two boosters was lent. Loading the menu takes it back, leaving 2 - 1 =
    // 1, and sets the note to 0 so that the next load takes nothing more.
    Record::SetTutorial2BoosterAmbushRetrack(1);

    rt::LoadScene(SceneNames::kMainMenu);
    RunFrames(3);

    EXPECT_EQ(Record::GetTutorial2BoosterAmbushRetrack(), 0);
    EXPECT_EQ(TextOf("Owned", Visible("Ambush")), "1");
}

TEST_F(MainMenuTest, ATabChosenAsTheSceneLoadsHoldsAndThePanelBehindItStillTakesGifts) {
    OpenQuietMenu();
    // The tab is chosen as soon as the load completes, before the menu has run on. Its own start
    // must not switch back to the battle tab.
    Forget(Then(Resolve<SceneLoader>().LoadScene(SceneNames::kMainMenu), [] { Menu().OnShopButtonClicked(); }));
    RunSeconds(1);
    EXPECT_FALSE(FindVisible("DialogBooster"));

    DialogBooster::Grant(BoosterType::kHealer, 3);
    // The booster panel is hidden behind the shop, yet it must be found and already be connected
    // to the menu's gem bar.
    EXPECT_EQ(&DialogBooster::FindInScene()->GetGemBar(), Menu().gemBar.Get());
    Menu().OnBattleButtonClicked();
    RunFrames(2);
    EXPECT_EQ(TextOf("Owned", Visible("Healer", Visible("DialogBooster"))), "3");
}

TEST_F(MainMenuTest, TheDevelopersArrowsStayInTheCampaignAndTheirGiftsFillTheWallet) {
    OpenQuietMenu();
    auto& levels = Resolve<LevelStoreManager>();
    DialogBooster& panel = *Menu().dialogBooster;

    // The level is already the first, so going down changes nothing. The two steps up that follow,
    // one from the menu and one from the panel, lead from 1 to 3.
    Menu().OnLevelDownClick();
    EXPECT_EQ(levels.GetLastLevel(), 1);
    Menu().OnLevelUpClick();
    panel.OnNextLevelClicked();
    EXPECT_EQ(levels.GetLastLevel(), 3);
    EXPECT_EQ(TextOf("Level"), rt::Localize("level", 3).Resolve());

    // Level 120 is the last. Had the step forward gone on to 121, the step back would end at 120
    // and not at 119.
    levels.Setlevel(120);
    panel.OnNextLevelClicked();
    panel.OnPrevLevelClicked();
    EXPECT_EQ(levels.GetLastLevel(), 119);
    EXPECT_EQ(TextOf("Level"), rt::Localize("level", 119).Resolve());

    const int coins = Wallet().GetCoins();
    panel.OnGiveGemsClicked();
    panel.OnGiveCoinsClicked();
    RunFrames(2);
    EXPECT_EQ(Wallet().GetGems(), 5000);
    EXPECT_EQ(Wallet().GetCoins(), coins + 5000);
}

}  // namespace
}  // namespace Tolvane
