/*
 * Lays a warning band over the battle, with a red flash pulsing behind it. `Build` makes the two
 * labels empty and `OnStart` gives them their keys, so it has to run second. Nothing here closes
 * the dialog or handles a tap.
 */
#include "menus/match/DialogReinforcements.hpp"

#include "dialogs/kit/Kit.hpp"

namespace Tolvane {
namespace {

constexpr rt::Color kAlarm = rt::Color::Hex(0xd42a18);
constexpr rt::Color kBand = rt::Color::Hex(0x5c0f0a, 0.88f);

}  // namespace

void DialogReinforcements::OnStart() {
    warning->SetKey("warning");
    call_reinforcements->SetKey("call_reinforcements");
}

void DialogReinforcements::Build() {
    auto& flash = ui::AddSolid(*this, "Flash", kAlarm.WithAlpha(0));
    // The flash starts fully clear and swings up to an alpha of 0.2 and back without end, on
    // unscaled time, so it goes on while the game's clock is stopped.
    rt::tween::Fade(flash, 0.2f, 0.25f).Looped(rt::Tween::kForever, rt::Loop::Yoyo).In(rt::TimeBase::Unscaled);

    auto& band = ui::AddArea(*this, "Band").FillWidth().Height(124).At(0, 90);
    ui::AddSolid(band, "Cloth", kBand);
    for (const rt::Vec2 edge : {ui::kTop, ui::kBottom}) {
        auto& hem = ui::AddImage(band, "Hem").Tinted(kit::kYellow).FillWidth().Height(5).At(edge);
        hem.isSolid = true;
    }

    auto& row = ui::AddRow(band, "Message", 26).Width(760);
    kit::Pulse(ui::AddImage(row, "Alert", kit::Icon("alert")).Sized(80).GetNode());
    auto& texts = ui::AddColumn(row, "Texts", 0);
    warning = kit::Text(texts, "Warning", "", kit::kGolden.Sized(46));
    call_reinforcements = kit::Text(texts, "Description", "", kit::kLight.Sized(24));
    kit::Pulse(ui::AddImage(row, "Alert", kit::Icon("alert")).Sized(80).GetNode());
    kit::PopIn(row.GetNode());
}

}  // namespace Tolvane
