/*
 * Shows and hides dialogs on a canvas and checks how they block input, pause and resume the game
 * clock, call back, report to analytics and lay out their contents. Showing with true pauses the
 * game through the clock's time scale, and hiding gives it back. Fades take less than 0.3 seconds,
 * so most tests wait that long after showing or hiding before they look. Callbacks write into the
 * fixture's event list, where both order and repetition can be compared.
 */
#include <gmock/gmock.h>

#include "DialogFixture.hpp"
#include "dialogs/DialogCustom.hpp"
#include "dialogs/DialogNotEnough.hpp"
#include "dialogs/SpinnerDialogs.hpp"
#include "dialogs/kit/Kit.hpp"
#include "runtime/render/Screen.hpp"
#include "support/SentEvents.hpp"

namespace Tolvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DialogWide final : public Dialog<DialogWide> {
public:
    // Set in Build and kept so that a test can find the frame of the panel around it.
    rt::Ref<ui::Stack> content;

    std::string GetScreen() const override { return "dialog_wide"; }
    std::string GetCategory() const override { return "wide"; }

private:
    void Build() override { content = kit::Panel(*this, "notice", {.width = 900, .height = 300}); }
};

class DialogTest : public DialogFixture {
protected:
    rt::Action Note(const std::string& event) {
        return [this, event] { events.push_back(event); };
    }

    // Instantiates the template directly, because DialogWide is not among the registered dialogs
    // and its own Create would throw, as the last test expects.
    static DialogWide& CreateWide() { return rt::Instantiate<DialogWide>(DialogTemplate<DialogWide>()); }
};

TEST_F(DialogTest, BlocksAtOncePausesAfterItsFadeAndHidesOnce) {
    // This button fills the canvas under the dialog. Its event must be missing from the final
    // list, although the tap comes while the dialog is still fading in.
    ui::AddButton(canvas, "Beneath").Fill().onClick.Add(Note("beneath"));
    const rt::Ref<DialogWaiting> dialog = DialogWaiting::Create();
    dialog->OnWillShow(Note("will show")).OnDidShow(Note("did show"));
    dialog->OnWillHide(Note("will hide")).OnDidHide(Note("did hide")).Show(canvas, true);
    TapAt({300, 0});
    // The clock still runs 0.2 seconds after showing and stands still at 0.3, so the pause begins
    // with the end of the fade.
    RunSeconds(0.2f);
    EXPECT_EQ(GetTimeScale(), 1);
    RunSeconds(0.1f);
    EXPECT_EQ(GetTimeScale(), 0);

    // Three requests to hide come in a row; only the first may count, so each hiding event appears
    // once.
    dialog->OnButtonCloseClicked();
    dialog->OnClickOutSide();
    dialog->Hide(true);
    RunSeconds(0.3f);
    EXPECT_THAT(events, ElementsAre("will show", "did show", "will hide", "did hide"));
    EXPECT_EQ(GetTimeScale(), 1);
    EXPECT_FALSE(dialog);
}

TEST_F(DialogTest, OnTheBattleCanvasOnlyTheLastDialogResumes) {
    struct Case {
        const char* tag;
        bool hidesBoth;
        float timeScale;
    };
    // On an untagged canvas, hiding the first dialog resumes the game although the second is still
    // open. With the level scene's tag the scale stays 0 until both are hidden.
    for (const Case& test : {Case{"", false, 1}, Case{kLevelSceneTag, false, 0}, Case{kLevelSceneTag, true, 1}}) {
        ui::Canvas& host = ui::AddCanvas(rt::SceneRoot(), "Dialogs", 1, test.tag);
        auto& first = DialogWaiting::Create();
        auto& second = DialogLockScreen::Create();
        first.Show(host, true);
        second.Show(host, true);
        RunSeconds(0.3f);
        first.Hide(true);
        if (test.hidesBoth) second.Hide(true);
        RunSeconds(0.3f);
        EXPECT_EQ(GetTimeScale(), test.timeScale) << test.tag << test.hidesBoth;
    }
}

TEST_F(DialogTest, HidingImmediatelyResumesWhereverTheFadeIs) {
    // Tries each frame from 0 to 19, which at 60 frames a second reaches past the end of the fade,
    // so hiding is tested before, during and after the pause sets in.
    for (int frames = 0; frames < 20; ++frames) {
        const rt::Ref<DialogWaiting> dialog = DialogWaiting::Create();
        dialog->OnDidHide(Note("did hide")).Show(canvas, true);
        RunFrames(frames);
        dialog->HideImmediately();
        RunFrames();
        EXPECT_FALSE(dialog);
        EXPECT_EQ(GetTimeScale(), 1) << frames;
    }
    // Hiding immediately skips the did-hide callback, in all twenty rounds.
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(DialogTest, TheNoticeResumesOnlyWhenItMay) {
    // The refusing case comes first and leaves the clock at 0, so the second round has to set it
    // running again itself.
    for (const bool mayResume : {false, true}) {
        const rt::Ref<DialogNotEnough> notice = DialogNotEnough::CreateFor("no_video", mayResume);
        notice->Show(canvas, true);
        RunSeconds(0.3f);
        Tap(*notice->GetNode().FindChild("Panel/Content/Ok"));
        RunSeconds(0.3f);
        EXPECT_FALSE(notice);
        EXPECT_EQ(GetTimeScale(), mayResume ? 1 : 0);
    }
}

TEST_F(DialogTest, APanelFitsANarrowScreenAndClosesFromOutsideOnly) {
    rt::GetScreen().Resize({1024, 768});
    DialogWide& dialog = CreateWide();
    dialog.Show(canvas, false);
    RunSeconds(0.3f);
    // The panel asks for a width of 900 but has to shrink on this 4:3 screen.
    EXPECT_LE(kit::FrameOf(*dialog.content).GetCanvasRect().width, 800);

    // The first tap lands in the middle of the panel and must not close it. The second is 280 from
    // the middle, beyond the 150 that half of a 300 high panel covers.
    TapAt({});
    EXPECT_FALSE(dialog.IsHiding());
    TapAt({0, 280});
    EXPECT_TRUE(dialog.IsHiding());
}

TEST_F(DialogTest, ReportsItsScreenAndOneClickForADoubleTap) {
    DialogWide& dialog = CreateWide();
    dialog.Show(canvas, false);
    // A second dialog comes and goes at once, which must make the wide one report itself again as
    // the screen in view.
    DialogWaiting::Create().HideImmediately();
    RunFrames();
    dialog.OnButtonCloseClicked();
    dialog.OnButtonCloseClicked();
    RunSeconds(0.3f);

    const char* wideShown = R"(screen_shown {"screen_name":"dialog_wide"})";
    // Closing twice yields a single track_click, and the last screen_shown is empty because no
    // dialog is left to name.
    EXPECT_THAT(SentLines(),
                ElementsAre(wideShown, R"(screen_shown {"screen_name":"dialog_wating"})", wideShown,
                            R"(track_click {"category":"wide","button_name":"button_close","screen":"dialog_wide"})",
                            "screen_shown {}"));
}

TEST_F(DialogTest, TheMessageBoxsButtonsActInOrderAndLeaveClosingToTheirActions) {
    DialogCustom& box = DialogCustom::Create("Go on?", {{"Yes", Note("yes")}, {"No", Note("no")}});
    rt::Node& ready = ui::AddButton(canvas, "Later").GetNode();
    rt::Node* const readyMade[] = {&ready};
    // Replaces the message and takes in a button made elsewhere, while the two made from the
    // choices stay.
    box.Initialize("Go on, or later?", readyMade);
    box.Show(canvas, true);
    RunSeconds(0.3f);

    // Finds two and not three, because the ready-made button is no ButtonCustom.
    const auto buttons = box.GetNode().FindAllInTree<ButtonCustom>();
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0]->GetText(), "Yes");
    EXPECT_EQ(buttons[1]->GetText(), "No");
    // "No" is tapped first, so the events show that each button runs its own action and that the
    // box is still open for the second tap.
    Tap(buttons[1]->GetNode());
    Tap(buttons[0]->GetNode());
    RunSeconds(0.3f);
    EXPECT_THAT(events, ElementsAre("no", "yes"));
    EXPECT_FALSE(box.IsHiding());
    EXPECT_EQ(box.GetMessage(), "Go on, or later?");
    EXPECT_EQ(ready.GetParent(), buttons[0]->GetNode().GetParent());

    // An empty list of choices is allowed and gives a box with its message and no buttons.
    DialogCustom& silent = DialogCustom::Create("Only this", std::vector<DialogCustom::Choice>());
    silent.Show(canvas, true);
    RunSeconds(0.3f);
    EXPECT_TRUE(silent.GetNode().FindAllInTree<ButtonCustom>().empty());
    EXPECT_EQ(silent.GetMessage(), "Only this");
}

TEST_F(DialogTest, CreatingOneWithoutATemplateFails) {
    EXPECT_THROW(DialogWide::Create(), std::logic_error);
    EXPECT_TRUE(WasLogged("DialogWide do not available."));
}

}  // namespace
}  // namespace Tolvane
