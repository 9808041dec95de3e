/*
 * Creates a short-lived text for each amount of gold earned, which rises, fades and then destroys
 * its own node. Nothing is pooled or handed back to the caller.
 */
#include "engine/ui/GoldLabel.hpp"

#include "engine/components/HasBody.hpp"
#include "runtime/render/WorldText.hpp"
#include "runtime/text/Format.hpp"
#include "runtime/text/Locale.hpp"
#include "runtime/tween/Tween.hpp"

namespace Tolvane::Engine {

rt::Template GoldLabelTemplate() {
    return {"GoldLabel", [](rt::Node& node) {
                auto& text = node.Add<rt::WorldText>();
                text.format.size = 52;
                text.color = rt::Color::Hex(0xffd84a);
                text.outlineColor = rt::Color::Hex(0x4a2c0c);
                text.outlineWidth = 6;
            }};
}

void ShowGoldLabel(const rt::Template& label, const Entity& earner, rt::Vec3 offset, int amount) {
    // The label becomes a sibling of the earner, not its child, so it does not go when the
    // earner's node is destroyed.
    rt::Node& node = rt::Instantiate(label, earner.GetNode().GetParent());
    node.SetWorldPosition(earner.Get<HasBody>().Body->GetWorldPosition() + offset);
    auto& text = node.Get<rt::WorldText>();
    text.layer = 2;
    text.text = rt::Readable("+{0}", amount).Resolve();

    const auto vanish = [&node] {
        node.SetActive(false);
        node.Destroy();
    };
    // The rise lasts 2 seconds. The fade runs from 0.5 to 1.5, so the label is already invisible
    // when it is removed.
    rt::Sequence(node)
        .Then(rt::tween::Move(node, node.position + rt::Vec3(0, 1), 2))
        .At(0.5f, rt::tween::Fade(text, 0, 1))
        .OnComplete({node, vanish});
}

}  // namespace Tolvane::Engine
