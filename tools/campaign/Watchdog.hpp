#pragma once

#include <string>

namespace Tolvane {
class LevelView;
}

namespace campaign {

/// Watches every unit of a level for what a player would call a bug: freezing, jittering, gliding, walking on the
/// spot, leaving the field or walking through a statue.
class Watchdog {
public:
    explicit Watchdog(const Tolvane::LevelView& level) : level_(level) {}

    /// Call after every frame.
    void Watch(float seconds);

    /// The first offence, with its time and place; empty while there was none.
    const std::string& GetComplaint() const { return complaint_; }

private:
    const Tolvane::LevelView& level_;
    std::string complaint_;
    int frame_ = 0;
};

}  // namespace campaign
