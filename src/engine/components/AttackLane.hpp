#pragma once

namespace Tolvane::Engine {

class Move;

/// The lane along which a unit marches on the enemy: drawn once, and kept until something interrupts the march.
class AttackLane {
public:
    void MarchAlong(Move& move);
    void Forget() { isHadY = false; }

private:
    float attackY = 0;
    bool isHadY = false;
};

}  // namespace Tolvane::Engine
