/*
 * Turns pages by switching their nodes on and off, with m_TabSelected naming the one that shows.
 */
#include "menus/upgrade/TabSystem.hpp"

#include "runtime/scene/Node.hpp"

namespace Tolvane {

void TabSystem::OnWake() {
    for (const auto& tab : m_Tabs) tab->SetActive(false);
    if (!m_Tabs.empty()) m_Tabs.at(static_cast<std::size_t>(m_TabSelected))->SetActive(true);
}

void TabSystem::Show(int tab) {
    if (m_Tabs.empty()) return;
    // Hiding comes first because a lone page follows itself, and must end up active.
    m_Tabs.at(static_cast<std::size_t>(m_TabSelected))->SetActive(false);
    m_TabSelected = tab;
    m_Tabs.at(static_cast<std::size_t>(m_TabSelected))->SetActive(true);
}

}  // namespace Tolvane
