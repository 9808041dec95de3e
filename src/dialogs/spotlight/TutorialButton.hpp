#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Signal.hpp"
#include "runtime/scene/Component.hpp"
#include "runtime/ui/UiFwd.hpp"

namespace Tolvane {

/// Gives a button a name by which a spotlight can find it.
class TutorialButton final : public rt::Component {
public:
    TutorialButton(std::string name, rt::ui::Button& button);

    /// Adds one to the button's node.
    static TutorialButton& Mark(rt::ui::Button& button, std::string name);
    /// The first of that exact name, or null.
    static TutorialButton* Find(const std::vector<rt::Ref<TutorialButton>>& buttons, std::string_view name);

    const std::string& GetName() const { return m_ButtonName; }
    rt::ui::Button& GetButton() const { return *m_Button; }
    rt::Signal<>& onClick() const;

private:
    std::string m_ButtonName;
    rt::Ref<rt::ui::Button> m_Button;
};

}  // namespace Tolvane
