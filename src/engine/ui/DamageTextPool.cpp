/*
 * Lends out world texts for damage numbers and reuses them. An inactive node counts as free:
 * `Instantiate` activates one, `Float` animates it, and the end of that animation deactivates it
 * through `ReturnObject`. A global reference leads to the current pool, and a count for each text
 * lets a holder notice that it has been lent again.
 */
#include "engine/ui/DamageTextPool.hpp"

#include "runtime/core/Global.hpp"
#include "runtime/render/WorldText.hpp"
#include "runtime/text/Locale.hpp"
#include "runtime/tween/Tween.hpp"

namespace Tolvane::Engine {
namespace {

/// In front of the health bars.
constexpr int kTextLayer = 10;
constexpr float kRise = 1.5f;

struct CurrentPool {
    rt::Ref<DamageTextPool> pool;
};

/// Large and yellow, with a thick dark edge, so that a number reads at a glance on sand, grass and the enemy's red
/// tunics alike, also once it has faded to six tenths as it rises.
void BuildDamageText(rt::Node& node) {
    auto& label = node.Add<rt::WorldText>();
    label.format.size = 100;
    label.color = rt::Color::Hex(0xffd23a);
    label.outlineColor = rt::Color::Hex(0x33190f);
    label.outlineWidth = 14;
    label.shadowDrop = 8;
    label.layer = kTextLayer;
}

}  // namespace

DamageTextPool::DamageTextPool() : prefab{"DamageText", BuildDamageText} {}

DamageTextPool* DamageTextPool::Instance() { return rt::Global<CurrentPool>().pool.Get(); }

void DamageTextPool::OnWake() {
    // A pool that wakes replaces the earlier one and destroys its whole node, not just the
    // component.
    if (DamageTextPool* earlier = Instance()) earlier->GetNode().Destroy();
    rt::Global<CurrentPool>().pool = this;
}

void DamageTextPool::OnStart() {
    if (!populateOnStart || !prefab) return;
    for (int count = 0; count < amount; ++count) Grow();
}

rt::Node& DamageTextPool::Grow() {
    rt::Node& text = rt::Instantiate(prefab, &GetNode());
    // A new text must start inactive, or the search in `Instantiate` would take it for one in use.
    text.SetActive(false);
    pool.emplace_back(text);
    return text;
}

rt::Node* DamageTextPool::Instantiate(rt::Vec3 position) {
    // Takes the first free text in order of creation. If 24 are in use, the next request adds a
    // 25th, provided that growth is allowed.
    const auto resting = std::find_if(pool.begin(), pool.end(), [](const auto& text) { return !text->IsActiveSelf(); });
    if (resting == pool.end() && !growOverAmount) return nullptr;
    rt::Node& text = resting == pool.end() ? Grow() : **resting;
    text.SetWorldPosition(position);
    text.SetActive(true);
    // The first loan makes the count 1. A holder who noted 1 and later reads 2 from `GetIssue` no
    // longer owns the text.
    ++issues[&text];
    return &text;
}

int DamageTextPool::GetIssue(const rt::Node& text) const {
    const auto found = issues.find(&text);
    return found == issues.end() ? 0 : found->second;
}

void DamageTextPool::ReturnObject(rt::Node& text) const {
    text.CancelAllTimers();
    text.SetActive(false);
    // Undoes the fade, which ends at 0; otherwise the next number would start out invisible. The
    // scale is reset in `Float` instead.
    text.Get<rt::WorldText>().color.a = 1;
}

void DamageTextPool::Float(rt::Node& text, int value) {
    auto& label = text.Get<rt::WorldText>();
    label.text = rt::Readable("{0}", value).Resolve();
    text.scale = {1, 1};

    rt::Sequence(text).Then(rt::tween::Scale(text, 0.75f, 0.2f)).Then(rt::tween::Scale(text, 0.0f, 0.5f));
    rt::tween::Fade(label, 0.6f, 1);
    // Three animations run side by side: the scale takes 0.2 + 0.5 = 0.7 seconds, the first fade
    // 1, and this sequence 1 + 0.3 = 1.3. The longest one returns the text, so that no other is
    // still at work on it when it is lent again.
    rt::Sequence(text)
        .Then(rt::tween::Move(text, text.position + rt::Vec3{0, kRise}, 1))
        .Then(rt::tween::Fade(label, 0, 0.3f))
        .OnComplete({*this, [this, &text] { ReturnObject(text); }});
}

}  // namespace Tolvane::Engine
