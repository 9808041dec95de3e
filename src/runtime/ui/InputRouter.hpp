#pragma once

#include <map>

#include "runtime/core/Math.hpp"
#include "runtime/core/Ref.hpp"

namespace rt {
struct InputEvent;
}

namespace rt::ui {

class Box;
class Interface;
class ScrollView;
class TextField;

/// Hands the player's input to the controls. A press stays with whatever it landed on, a control or the world, until
/// it ends; only a scroll view may take it away from a control inside it.
class InputRouter final : public Object {
public:
    explicit InputRouter(const Interface& interface);

    /// The field that typed text goes to, or null.
    TextField* GetFocus() const { return focus_.Get(); }
    void SetFocus(TextField* field);

private:
    struct Press {
        bool isOnInterface = false;
        Ref<Box> target;
        Ref<ScrollView> scroller;
        bool isScrolling = false;
        Vec2 start;
        Vec2 last;
    };

    void Route(InputEvent& event);
    bool BeginPress(const InputEvent& event);
    bool MovePointer(const InputEvent& event);
    bool EndPress(const InputEvent& event, bool isCancelled);
    bool TurnWheel(const InputEvent& event);
    void SetHovered(Box* box);

    const Interface& interface_;
    std::map<int, Press> presses_;
    Ref<Box> hovered_;
    Ref<TextField> focus_;
};

}  // namespace rt::ui
