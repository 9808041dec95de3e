/*
 * Shares one canvas through a global reference. Build adds the component and a canvas to the same
 * node; waking keeps that node across scenes and publishes the component, which the static
 * accessors then read.
 */
#include "foundation/screen/TolvaneUI.hpp"

#include "runtime/core/Global.hpp"
#include "runtime/scene/Scenes.hpp"
#include "runtime/ui/Canvas.hpp"

namespace Tolvane {

void TolvaneUI::Build(rt::Node& node) {
    constexpr int kAboveTheScenes = 100;
    node.Add<TolvaneUI>().m_Canvas = rt::ui::AddCanvas(node, "Canvas", kAboveTheScenes);
}

const rt::Ref<TolvaneUI>& TolvaneUI::Instance() { return rt::Global<rt::Ref<TolvaneUI>>(); }

rt::ui::Canvas& TolvaneUI::GetCanvas() { return *Instance()->m_Canvas; }

rt::Node& TolvaneUI::GetTransform() { return Instance()->GetNode(); }

void TolvaneUI::OnWake() {
    rt::KeepAcrossScenes(GetNode());
    rt::Global<rt::Ref<TolvaneUI>>() = *this;
}

}  // namespace Tolvane
