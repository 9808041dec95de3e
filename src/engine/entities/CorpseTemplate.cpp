#include "engine/entities/CorpseTemplate.hpp"

#include "engine/components/RigAnimation.hpp"
#include "engine/entities/Ghost.hpp"
#include "runtime/rig/Rig.hpp"

namespace Tolvane::Engine {

rt::Template CorpseTemplate(std::string rigPath) {
    return {"Corpse", [rigPath = std::move(rigPath)](rt::Node& node) {
                rt::Node& body = node.AddChild("Body");
                node.Add<Ghost>(body);
                node.Add<RigAnimation>(body.AddChild("Figure").Add<rt::Rig>(rigPath));
            }};
}

}  // namespace Tolvane::Engine
