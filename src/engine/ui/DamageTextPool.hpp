#pragma once

#include <map>
#include <vector>

#include "runtime/scene/Template.hpp"

namespace Tolvane::Engine {

/// The floating damage numbers of a battle scene. Without one, no numbers are shown.
class DamageTextPool final : public rt::Component {
public:
    DamageTextPool();

    /// Its root carries an `rt::WorldText`.
    rt::Template prefab;
    int amount = 24;
    bool populateOnStart = true;
    bool growOverAmount = true;

    /// The pool that woke last, or null.
    static DamageTextPool* Instance();

    /// A text at that world position; null when all are in use and the pool may not grow.
    rt::Node* Instantiate(rt::Vec3 position);
    /// How often the text has been handed out. A holder who took it at another count has lost it to someone else.
    int GetIssue(const rt::Node& text) const;
    void ReturnObject(rt::Node& text) const;
    /// Writes `value` and lets the text rise, shrink and come back to the pool.
    void Float(rt::Node& text, int value);

    void OnWake() override;
    void OnStart() override;

private:
    rt::Node& Grow();

    std::vector<rt::Ref<rt::Node>> pool;
    std::map<const rt::Node*, int> issues;
};

}  // namespace Tolvane::Engine
