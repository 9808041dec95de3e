/*
 * Registers the dialogs that are not tied to one screen, and the spotlight tutorial, which is
 * registered as a resource under its own key.
 */
#include "dialogs/Templates.hpp"

#include "dialogs/DialogCustom.hpp"
#include "dialogs/DialogNotEnough.hpp"
#include "dialogs/SpinnerDialogs.hpp"
#include "dialogs/spotlight/Tutorial.hpp"

namespace Tolvane {

void AddCommonDialogs(std::vector<rt::Template>& templates) {
    AddDialogTemplates<DialogCustom, DialogLockScreen, DialogNotEnough, DialogWaiting>(templates);
}

void RegisterDialogResources() { rt::RegisterTemplate(UI::Tutorial::kResource, UI::Tutorial::Build); }

}  // namespace Tolvane
