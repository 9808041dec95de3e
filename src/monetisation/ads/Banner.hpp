#pragma once

#include <string>

#include "runtime/scene/Component.hpp"
#include "runtime/ui/UiFwd.hpp"

namespace Tolvane {

/// Shows one of the studio's other games, and opens its store page when tapped.
class Banner final : public rt::Component {
public:
    static void Build(rt::Node& node);

    void OnStart() override;
    void OnClick() const;

private:
    rt::Ref<rt::ui::Image> banner;
    std::string url;
};

}  // namespace Tolvane
