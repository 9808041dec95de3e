/*
 * Builds a canvas whose one area fills it and takes taps; each `Show` makes an instance of its
 * own, and `Hide` destroys that whole node.
 */
#include "framework/core/BlockDialog.hpp"

#include "runtime/scene/Template.hpp"
#include "runtime/ui/Canvas.hpp"

namespace Kolbrin {

void BlockDialog::Build(rt::Node& node) {
    constexpr int kAboveTheGame = 1000;
    node.Add<BlockDialog>();
    rt::ui::AddArea(node.Add<rt::ui::Canvas>(kAboveTheGame), "Blocker").Fill().TakingTaps();
}

BlockDialog& BlockDialog::Show() { return rt::Instantiate<BlockDialog>(rt::LoadTemplate(kTemplatePath)); }

void BlockDialog::Hide() { GetNode().Destroy(); }

}  // namespace Kolbrin
