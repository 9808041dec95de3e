#pragma once

#include "runtime/scene/Component.hpp"
#include "runtime/ui/UiFwd.hpp"

namespace Tolvane {

/// The canvas that outlives scene changes, for what must stay up across one.
class TolvaneUI final : public rt::Component {
public:
    static void Build(rt::Node& node);

    /// The one that woke last.
    static const rt::Ref<TolvaneUI>& Instance();

    // Both throw before one has woken.
    static rt::ui::Canvas& GetCanvas();
    static rt::Node& GetTransform();

    void OnWake() override;

private:
    rt::Ref<rt::ui::Canvas> m_Canvas;
};

}  // namespace Tolvane
