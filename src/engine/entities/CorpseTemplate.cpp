#include "engine/entities/CorpseTemplate.hpp"

#include "engine/components/RigAnimation.hpp"
#include "engine/entities/Ghost.hpp"
#include "runtime/rig/Rig.hpp"

namespace Tolvane::Engine {
namespace {

/// A corpse sorts as if it lay far up the field: among the figures it is drawn first, so that the living stand over
/// the fallen wherever they meet.
constexpr float kBeneathTheLiving = 1000;

}  // namespace

rt::Template CorpseTemplate(std::string rigPath) {
    return {"Corpse", [rigPath = std::move(rigPath)](rt::Node& node) {
                rt::Node& body = node.AddChild("Body");
                node.Add<Ghost>(body);
                auto& rig = body.AddChild("Figure").Add<rt::Rig>(rigPath);
                rig.sortOffset = kBeneathTheLiving;
                node.Add<RigAnimation>(rig);
            }};
}

}  // namespace Tolvane::Engine
