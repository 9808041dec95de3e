#pragma once

// What a player sees: the nodes that are active and not faded out.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/scene/Node.hpp"

namespace drive {

/// In tree order: the scene's, then those that outlive it.
std::vector<const rt::Node*> ListVisible();

/// The visible nodes that `pattern` names. "Shop/Cell[2]/Buy" is a `Buy` anywhere under the second `Cell` anywhere
/// under a `Shop`.
std::vector<const rt::Node*> FindVisible(std::string_view pattern);

/// The text of the node's own label or text field.
std::optional<std::string> GetOwnText(const rt::Node& node);

/// The visible texts on and under the nodes that `pattern` names.
std::vector<std::string> FindTexts(std::string_view pattern);

/// The middle of the node on the screen, in pixels from the bottom left.
rt::Vec2 GetScreenCenter(const rt::Node& node);

/// Why a tap on the middle of the node would not work it; empty if it would.
std::string FindObstacle(const rt::Node& node);

/// Throws a `Failure` that lists every visible label with a flaw.
void CheckLabels();

}  // namespace drive
