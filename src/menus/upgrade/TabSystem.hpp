#pragma once

#include <vector>

#include "runtime/scene/Component.hpp"

namespace Tolvane {

/// Shows one of several pages at a time, and turns them over in a ring.
class TabSystem final : public rt::Component {
public:
    std::vector<rt::Ref<rt::Node>> m_Tabs;
    /// The page that shows.
    int m_TabSelected = 0;

    void NextTab() { Show((m_TabSelected + 1) % Count()); }
    void PrevTab() { Show((m_TabSelected + Count() - 1) % Count()); }

    void OnWake() override;

private:
    int Count() const { return static_cast<int>(m_Tabs.size()); }
    void Show(int tab);
};

}  // namespace Tolvane
