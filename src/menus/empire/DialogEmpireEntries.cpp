/*
 * Builds the two kinds of entry on the empire page: a talent card with icon, title and text, and a
 * narrow troop column with icon and caption. Build lays the parts out on a node and keeps
 * references to them, Create puts an instance of the template under a parent, and the setters then
 * fill in what Build left empty. The setters go straight through those references, so they need an
 * entry that Build has set up.
 */
#include "menus/empire/DialogEmpireEntries.hpp"

#include "dialogs/kit/Kit.hpp"
#include "runtime/scene/Template.hpp"

namespace Tolvane {
namespace {

constexpr float kTalentIconSide = 64;
constexpr float kTroopIconSide = 72;

}  // namespace

void DialogEmpireTalentEntry::Build(rt::Node& node) {
    auto& entry = node.Add<DialogEmpireTalentEntry>();
    auto& row = node.Add<ui::Stack>(ui::Axis::Horizontal, 14.0f);
    row.Padded({10, 4, 12, 4}).Backed(kit::Piece("card")).Fill();
    // Just the picture inside the cell is kept: SetIcon swaps it and leaves the gold cell around
    // it alone.
    entry.m_Icon = kit::Cell(row, "Icon", {}, kit::Hue::kGold, kTalentIconSide).icon;

    ui::Stack& texts = ui::AddColumn(row, "Texts", 0).Fill();
    entry.m_HeaderText = ui::AddLabel(texts, "Header", {}, kit::kHeading.Sized(20)).Aligned(ui::kLeft).FillWidth();
    entry.m_Text = ui::AddLabel(texts, "Text", {}, kit::kBody.Sized(15)).Aligned(ui::kTopLeft).Fill();
}

DialogEmpireTalentEntry& DialogEmpireTalentEntry::Create(rt::Node& parent) {
    return rt::Instantiate<DialogEmpireTalentEntry>(rt::LoadTemplate(kTemplate), &parent);
}

void DialogEmpireTalentEntry::SetHeaderText(std::string_view text) { m_HeaderText->SetText(std::string(text)); }

void DialogEmpireTalentEntry::SetIcon(std::string_view path) { m_Icon->picture = rt::Picture(path); }

void DialogEmpireTalentEntry::SetText(std::string_view text) { m_Text->SetText(std::string(text)); }

void DialogEmpireTroopEntry::Build(rt::Node& node) {
    auto& entry = node.Add<DialogEmpireTroopEntry>();
    auto& column = node.Add<ui::Stack>(ui::Axis::Vertical, 2.0f);
    // A fixed width keeps the columns equal whatever the caption's length; it is 40 wider than the
    // icon's 72.
    column.Width(112);
    entry.m_Icon = kit::Cell(column, "Icon", {}, kit::Hue::kBlue, kTroopIconSide).icon;
    entry.m_Text = ui::AddLabel(column, "Text", {}, kit::kNote).FillWidth();
}

DialogEmpireTroopEntry& DialogEmpireTroopEntry::Create(rt::Node& parent) {
    return rt::Instantiate<DialogEmpireTroopEntry>(rt::LoadTemplate(kTemplate), &parent);
}

void DialogEmpireTroopEntry::SetIcon(std::string_view path) { m_Icon->picture = rt::Picture(path); }

void DialogEmpireTroopEntry::SetText(std::string_view text) { m_Text->SetText(std::string(text)); }

}  // namespace Tolvane
