/*
 * Lets the player pick a language from a grid with one button per entry of Languages::kAll. A
 * click applies and saves the language, moves the highlight, and then tells the callback and the
 * listeners of the shared event.
 */
#include "menus/settings/DialogLangue.hpp"

#include "dialogs/kit/Kit.hpp"
#include "menus/settings/Languages.hpp"
#include "runtime/core/Global.hpp"

namespace Tolvane {

rt::Signal<>& DialogLangue::EventLangueChanged() {
    struct Event {
        rt::Signal<> signal;
    };
    // The local type gives this signal an entry of its own among the globals, apart from any
    // instance of the dialog.
    return rt::Global<Event>().signal;
}

DialogLangue& DialogLangue::Init(rt::Action callback) {
    langue->SetKey("langue");
    HighlightButton();
    OnChangeLangueCallback = std::move(callback);
    return *this;
}

void DialogLangue::OnLangueButtonClicked(std::string_view lang) {
    rt::SetLocale(lang);
    Languages::Save(lang);
    // Has to follow the save, since the highlight is looked up from the saved language and not
    // from `lang`.
    HighlightButton();
    OnChangeLangueCallback();
    EventLangueChanged()();
}

void DialogLangue::HighlightButton() {
    for (const auto& highLight : highLights) highLight->SetVisible(false);
    // Build adds one highlight per language in the order of Languages::kAll, and the index relies
    // on that. An index outside the list makes `at` throw.
    highLights.at(static_cast<std::size_t>(GetButtonIndex(Languages::GetSaved())))->SetVisible(true);
}

int DialogLangue::GetButtonIndex(std::string_view lang) { return Languages::IndexOf(lang); }

void DialogLangue::Build() {
    ui::Stack& panel = kit::Panel(*this, "langue", {.width = 704});
    langue = kit::TitleOf(panel);

    ui::Grid& grid = ui::AddGrid(panel, "Languages", 3, {196, 66}, {10, 12});
    for (const auto& [code, name] : Languages::kAll) {
        ui::Button& button = ui::AddButton(grid, std::string(code), kit::Piece("card")).Fill();
        button.OnClick(*this, [this, code] { OnLangueButtonClicked(code); });

        // Added before the face, so the gold card covers the plain one but stays behind the flag
        // and the name.
        ui::Image& highLight = ui::AddImage(button, "Chosen", kit::Piece("card_gold")).Fill();
        kit::CheckBadge(highLight, "Tick");
        highLights.emplace_back(highLight);

        ui::Stack& face = ui::AddRow(button, "Face", 10).Fill({12, 4, 10, 8});
        ui::AddImage(face, "Flag", Languages::FlagOf(code)).Sized(52, 36);
        ui::AddLabel(face, "Name", std::string(name), kit::kBody).Aligned(ui::kLeft).Fill();
    }
}

}  // namespace Tolvane
