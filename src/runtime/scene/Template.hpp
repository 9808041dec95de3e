#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/scene/Node.hpp"

namespace rt {

/// A recipe for an object. Each copy's root node carries the template's name.
struct Template {
    std::string name;
    Builder build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

/// Makes a copy under `parent`, or at the top of the current scene. It has woken when this returns, if it is active.
Node& Instantiate(const Template& recipe, Node* parent = nullptr);

/// As above, answering the copy's `T`.
template <typename T>
T& Instantiate(const Template& recipe, Node* parent = nullptr) {
    return Instantiate(recipe, parent).Get<T>();
}

/// Files a template under a resource path such as "Prefabs/Arrow"; it is named after the path's last part.
const Template& RegisterTemplate(std::string path, Builder build);

/// Null for an unknown path.
const Template* FindTemplate(std::string_view path);

/// Throws for an unknown path.
const Template& LoadTemplate(std::string_view path);

std::vector<std::string> ListTemplates();

}  // namespace rt
