#include "menus/Templates.hpp"

#include "menus/rating/DialogRate.hpp"
#include "menus/settings/DialogLangue.hpp"
#include "menus/settings/DialogSettings.hpp"

namespace Tolvane {

void AddMenuDialogs(std::vector<rt::Template>& templates) {
    AddDialogTemplates<DialogSettings, DialogLangue, DialogRate>(templates);
}

}  // namespace Tolvane
