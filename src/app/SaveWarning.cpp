#include "app/SaveWarning.hpp"

#include "dialogs/DialogNotEnough.hpp"
#include "foundation/scenes/PrefabManager.hpp"
#include "foundation/screen/TolvaneUI.hpp"
#include "foundation/services/ServiceLocator.hpp"
#include "runtime/scene/Scenes.hpp"
#include "runtime/storage/Preferences.hpp"

namespace Tolvane {

void SaveWarning::OnWake() {
    rt::KeepAcrossScenes(GetNode());
    rt::Preferences::OnWriteFailed().Add(*this, [this] { isDue_ = true; });
}

void SaveWarning::OnUpdate() {
    // The start-up itself saves, before there are any dialogs to show.
    if (!isDue_ || !ServiceLocator::HasService<PrefabManager>()) return;
    GetNode().Destroy();
    DialogNotEnough::CreateFor("save_failed").Show(TolvaneUI::GetCanvas(), false);
}

}  // namespace Tolvane
