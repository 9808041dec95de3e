/*
 * Fills a notice with the emblem, title and goal of a level's mode, between two facing figures.
 * `Build` makes the labels and the emblem that the setters write to, so it has to run before them.
 * A tap closes the notice only after `DoOpen` has been called.
 */
#include "menus/match/DialogBeginGame.hpp"

#include <array>

#include "dialogs/kit/Kit.hpp"
#include "menus/match/Onlookers.hpp"

namespace Tolvane {
namespace {

/// What is said of a mode; the texts are keys.
struct DialogInfo {
    const char* icon;
    const char* title;
    const char* description;
};

/// In the order of `LevelMode`.
constexpr std::array<DialogInfo, 3> kNotices{{{"mode_dual", "dual_mode", "destroy_enemy_statue"},
                                              {"mode_defense", "defense_mode", "survive_attack"},
                                              {"mode_boss", "boss_mode", "destroy_statue_boss"}}};

}  // namespace

DialogBeginGame& DialogBeginGame::SetMode(LevelMode mode) {
    // The mode's value is the index, so a new mode needs its row at the same place in `kNotices`;
    // `at` throws for a value past the last row.
    const DialogInfo& notice = kNotices.at(static_cast<std::size_t>(mode));
    emblem_->picture = kit::Icon(notice.icon);
    return SetTitle(rt::Localize(notice.title)).SetDescription(rt::Localize(notice.description));
}

DialogBeginGame& DialogBeginGame::SetTitle(const rt::LocalText& text) {
    title->SetText(text);
    return *this;
}

DialogBeginGame& DialogBeginGame::SetDescription(const rt::LocalText& text) {
    description->SetText(text);
    return *this;
}

// Taps that come before `DoOpen` are dropped, not kept for later.
void DialogBeginGame::OnClickOutSide() {
    if (_didOpen) Hide(true);
}

void DialogBeginGame::Build() {
    auto& panel = kit::Panel(*this, "dual_mode", {.width = 540, .closable = false, .closesOutside = true});
    title = kit::TitleOf(panel);
    paper = kit::FrameOf(panel);
    // The panel closes on taps outside it, so its frame must let taps through for a tap on the
    // panel itself to count.
    paper->takesTaps = false;

    auto& stage = ui::AddArea(panel, "Stage").Sized(420, 150);
    kit::Rays(stage, 210);
    // This picture is a placeholder until `SetMode` replaces it.
    emblem_ = ui::AddImage(stage, "Emblem", kit::Icon("mode_dual")).Sized(108);
    kit::PopIn(emblem_->GetNode(), 0.15f);
    AddOnlooker(stage, {.rig = "Rigs/sword", .skin = "Level1", .x = -150, .scale = 0.72f});
    AddOnlooker(stage, {.rig = "Rigs/sword", .skin = "Enemy1", .x = 150, .scale = 0.72f});

    description = kit::Paragraph(panel, "Description", "", kit::kHeading.Sized(26));
    kit::Divider(panel);
    kit::Pulse(kit::Text(panel, "Hint", "tap_to_begin", kit::kBody.Colored(kit::kGain)).GetNode());
}

}  // namespace Tolvane
