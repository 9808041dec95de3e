#pragma once

#include "runtime/scene/Node.hpp"

namespace Tolvane {

/// Keeps the main menu's way to the starter pack visible while there is a pack to offer.
class StarterPackButton final : public rt::Component {
public:
    void Show(bool isShow) { GetNode().SetActive(isShow); }
    /// Shows it unless the offer is over. A window that has run out begins again.
    void Refresh();

    void OnStart() override { Refresh(); }
};

}  // namespace Tolvane
