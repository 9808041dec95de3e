/*
 * Drives the alpha of one black image that takes taps. `Build` fills the node with canvas and
 * image, `GetInstance` makes the instance from the template path, and the static fades forward to
 * it. Both directions share `_tween`, so at most one fade drives the alpha.
 */
#include "framework/extras/TransitionLayer.hpp"

#include "runtime/scene/Scenes.hpp"
#include "runtime/scene/Template.hpp"
#include "runtime/ui/Canvas.hpp"
#include "runtime/ui/Image.hpp"

namespace Kolbrin {
namespace {

constexpr int kSortOrder = 900;

struct Layer {
    rt::Ref<TransitionLayer> _sharedInstance;
};

}  // namespace

void TransitionLayer::Build(rt::Node& node) {
    auto& canvas = node.Add<rt::ui::Canvas>(kSortOrder);
    node.Add<TransitionLayer>()._image = rt::ui::AddSolid(canvas, "Image", rt::kBlack).TakingTaps();
}

TransitionLayer& TransitionLayer::GetInstance() {
    rt::Ref<TransitionLayer>& layer = rt::Global<Layer>()._sharedInstance;
    // Parented to the persistent root, so that a scene change does not take the layer along.
    if (!layer) layer = rt::Instantiate<TransitionLayer>(rt::LoadTemplate(kTemplatePath), &rt::PersistentRoot());
    return *layer;
}

rt::Task<> TransitionLayer::FadeIn(float duration) { return GetInstance().FadeInInternal(duration); }

rt::Task<> TransitionLayer::FadeOut(float duration) { return GetInstance().FadeOutInternal(duration); }

void TransitionLayer::OnWake() {
    // At rest the image is transparent and hidden, so it cannot take taps meant for the screen
    // below.
    _image->color.a = 0;
    _image->SetVisible(false);
}

rt::Task<> TransitionLayer::FadeInInternal(float duration) {
    _tween.Kill();
    _image->SetVisible(true);
    _tween = rt::tween::Fade(*_image, 1, duration);
    return _tween.WhenComplete();
}

rt::Task<> TransitionLayer::FadeOutInternal(float duration) {
    _tween.Kill();
    // Hidden only once the fade is complete, so the image goes on taking taps while it is still
    // partly visible.
    _tween = rt::tween::Fade(*_image, 0, duration).OnComplete({*this, [this] { _image->SetVisible(false); }});
    return _tween.WhenComplete();
}

}  // namespace Kolbrin
