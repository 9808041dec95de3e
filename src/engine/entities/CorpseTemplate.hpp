#pragma once

#include <string>

#include "runtime/scene/Template.hpp"

namespace Tolvane::Engine {

/// The corpse of whatever is drawn with the rig at that path: `node.Add<Dropper>(CorpseTemplate("Rigs/sword"))`.
rt::Template CorpseTemplate(std::string rigPath);

}  // namespace Tolvane::Engine
