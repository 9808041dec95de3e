#pragma once

#include <string>

#include "runtime/render/Drawable.hpp"
#include "runtime/ui/Box.hpp"

namespace rt::ui {

/// A sheet of controls that covers the screen. All canvases share one space: 600 units high, as wide as the screen's
/// shape makes it (800 to 1400), with the origin in the middle and y up. Later nodes lie on top of earlier ones.
/// Rigs, particles and other `Drawable`s under a canvas are drawn with it, a picture's pixel to the unit.
class Canvas final : public Box, public DrawableHost {
public:
    explicit Canvas(int sortOrder = 0);

    /// Higher orders lie on top; of equal ones, the canvas that woke last.
    int sortOrder;

    static bool IsOn(const Node& node);

    void OnWake() override;
};

/// `tag` becomes the tag of its node.
Canvas& AddCanvas(Parent parent, std::string name, int sortOrder = 0, std::string tag = {});

/// Fades, locks or lets taps through everything on and under its node. Groups inside each other multiply.
class Group final : public Component {
public:
    /// Has no bearing on input: a faded-out group still takes taps, unless it is told not to.
    float alpha = 1;
    /// False: its controls take taps but do not act on them.
    bool interactable = true;
    /// False: taps go through it.
    bool takesTaps = true;
};

/// A box that keeps to the part of the screen that nothing hides. Its parent should cover the screen.
class SafeBox final : public Box {
public:
    void OnWake() override { OnUpdate(); }
    void OnUpdate() override;
};

inline SafeBox& AddSafeBox(Parent parent, std::string name) { return Add<SafeBox>(parent, std::move(name)); }

Vec2 GetCanvasSize();
Affine CanvasToScreen();

/// Lays out every canvas now, hidden boxes included. Each frame does so for the visible ones after its tweens, so
/// this is only for code that needs a size or a world position in the frame in which it changed the layout.
void LayOut();

/// Gives `node` a new parent, and keeps it where it is on the screen.
void Reparent(Node& node, Parent parent);

}  // namespace rt::ui
