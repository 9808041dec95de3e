#pragma once

#include "runtime/scene/Template.hpp"

namespace Tolvane::Engine {

class Entity;

/// A gold-coloured `rt::WorldText`.
rt::Template GoldLabelTemplate();

/// Floats "+amount" up from `offset` above the earner's drawn feet. The label outlives the earner.
void ShowGoldLabel(const rt::Template& label, const Entity& earner, rt::Vec3 offset, int amount);

}  // namespace Tolvane::Engine
