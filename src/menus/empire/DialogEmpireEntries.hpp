#pragma once

#include <string_view>

#include "runtime/scene/Component.hpp"
#include "runtime/ui/UiFwd.hpp"

namespace Tolvane {

/// One talent on the empire dialog's page: its icon, its title and what it does.
class DialogEmpireTalentEntry final : public rt::Component {
public:
    static constexpr const char* kTemplate = "Prefabs/UI/DialogEmpireTalenEntry";
    static void Build(rt::Node& node);
    static DialogEmpireTalentEntry& Create(rt::Node& parent);

    void SetHeaderText(std::string_view text);
    /// A picture of "Textures/UI/".
    void SetIcon(std::string_view path);
    void SetText(std::string_view text);

private:
    rt::Ref<rt::ui::Image> m_Icon;
    rt::Ref<rt::ui::Label> m_HeaderText;
    rt::Ref<rt::ui::Label> m_Text;
};

/// One of the troops that an empire brings, with its caption.
class DialogEmpireTroopEntry final : public rt::Component {
public:
    static constexpr const char* kTemplate = "Prefabs/UI/DialogEmpireTroopEntry";
    static void Build(rt::Node& node);
    static DialogEmpireTroopEntry& Create(rt::Node& parent);

    /// A picture of "Textures/UI/".
    void SetIcon(std::string_view path);
    void SetText(std::string_view text);

private:
    rt::Ref<rt::ui::Image> m_Icon;
    rt::Ref<rt::ui::Label> m_Text;
};

}  // namespace Tolvane
