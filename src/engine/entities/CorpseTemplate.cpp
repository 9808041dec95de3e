#include "engine/entities/CorpseTemplate.hpp"

#include "engine/components/RigAnimation.hpp"
#include "engine/entities/Ghost.hpp"
#include "runtime/rig/Rig.hpp"

namespace Tolvane::Engine {
namespace {

/// A corpse sorts as if it lay this much further up the field, about as far as a body on the ground reaches up the
/// screen: whoever stands on it or just behind it is drawn over it, while a statue, a mine or a tower that it lies
/// before stays behind it. Sorting it far back would hide soldiers who fall at the foot of a statue under the plinth.
constexpr float kBeneathTheLiving = 0.6f;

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
