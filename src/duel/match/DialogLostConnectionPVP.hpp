#pragma once

#include "dialogs/Dialog.hpp"

namespace Tolvane {

/// Ends a duel without a result.
class DialogLostConnectionPVP final : public Dialog<DialogLostConnectionPVP> {
public:
    std::string GetScreen() const override { return "dialog_lost_connection"; }

    void OnPlayButtonClicked();

private:
    void Build() override;
};

}  // namespace Tolvane
