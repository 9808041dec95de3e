#include "menus/match/DialogBeginGame.hpp"

#include <array>

#include "dialogs/kit/Kit.hpp"
#include "menus/match/Onlookers.hpp"

namespace Tolvane {
namespace {

struct ModeNotice {
    const char* icon;
    const char* titleKey;
    const char* goalKey;
};

/// In the order of `LevelMode`.
constexpr std::array<ModeNotice, 3> kNotices{{{"mode_dual", "dual_mode", "destroy_enemy_statue"},
                                              {"mode_defense", "defense_mode", "survive_attack"},
                                              {"mode_boss", "boss_mode", "destroy_statue_boss"}}};

}  // namespace

DialogBeginGame& DialogBeginGame::SetMode(LevelMode mode) {
    const ModeNotice& notice = kNotices.at(static_cast<std::size_t>(mode));
    emblem_->picture = kit::Icon(notice.icon);
    return SetTitle(rt::Localize(notice.titleKey)).SetDescription(rt::Localize(notice.goalKey));
}

DialogBeginGame& DialogBeginGame::SetTitle(std::string text) {
    title->SetText(std::move(text));
    return *this;
}

DialogBeginGame& DialogBeginGame::SetDescription(std::string text) {
    description->SetText(std::move(text));
    return *this;
}

void DialogBeginGame::OnClickOutSide() {
    if (_didOpen) Hide(true);
}

void DialogBeginGame::Build() {
    auto& panel = kit::Panel(*this, "dual_mode", {.width = 540, .closable = false, .closesOutside = true});
    title = kit::TitleOf(panel);
    paper = kit::FrameOf(panel);
    paper->takesTaps = false;

    auto& stage = ui::AddArea(panel, "Stage").Sized(420, 150);
    kit::Rays(stage, 210);
    emblem_ = ui::AddImage(stage, "Emblem", kit::Icon("mode_dual")).Sized(108);
    kit::PopIn(emblem_->GetNode(), 0.15f);
    AddOnlooker(stage, {.rig = "Rigs/sword", .skin = "Level1", .x = -150, .scale = 0.72f});
    AddOnlooker(stage, {.rig = "Rigs/sword", .skin = "Enemy1", .x = 150, .scale = 0.72f});

    description = kit::Paragraph(panel, "Description", "", kit::kHeading.Sized(26));
    kit::Divider(panel);
    kit::Pulse(kit::Text(panel, "Hint", "tap_to_begin", kit::kBody.Colored(kit::kGain)).GetNode());
}

}  // namespace Tolvane
