#pragma once

#include "dialogs/Dialog.hpp"

namespace Tolvane {

/// A red band across the battle: the enemy has called for help. Whoever shows it hides it.
class DialogReinforcements final : public Dialog<DialogReinforcements> {
public:
    std::string GetScreen() const override { return "dialog_reinforcements"; }

    void OnStart() override;

private:
    void Build() override;

    rt::Ref<rt::ui::Label> warning;
    rt::Ref<rt::ui::Label> call_reinforcements;
};

}  // namespace Tolvane
