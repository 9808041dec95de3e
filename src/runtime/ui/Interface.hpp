#pragma once

#include <vector>

#include "runtime/core/Global.hpp"
#include "runtime/ui/Canvas.hpp"
#include "runtime/ui/InputRouter.hpp"

namespace rt::ui {

/// All canvases of the run: lays them out, draws them in order and tells what lies under a point.
class Interface final : public Object {
public:
    Interface();

    void Register(Canvas& canvas) { canvases_.emplace_back(canvas); }

    /// The running ones, lowest first.
    std::vector<Canvas*> GetCanvases() const;

    void LayOut(Search search);

    /// The topmost box that takes a tap at a screen position, or null.
    Box* HitTest(Vec2 pixels) const;

    InputRouter& GetRouter() { return router_; }

private:
    void Draw(Painter& painter) const;

    std::vector<Ref<Canvas>> canvases_;
    InputRouter router_{*this};
};

inline Interface& GetInterface() { return Global<Interface>(); }

/// Draws `node` and what hangs under it, whether or not `node` itself is active. `brush` maps the node's coordinates.
void DrawTree(const Node& node, Brush brush);

/// The product of the groups' alphas on and above `node`.
float GetOpacity(const Node& node);

/// False inside a group that is not interactable.
bool GroupsAllowUse(const Node& node);

}  // namespace rt::ui
