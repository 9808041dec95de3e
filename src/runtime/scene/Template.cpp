#include "runtime/scene/Template.hpp"

#include <map>

#include "runtime/core/Arena.hpp"
#include "runtime/core/Global.hpp"
#include "runtime/scene/Scenes.hpp"

namespace rt {
namespace {

struct Templates {
    std::map<std::string, Template, std::less<>> byPath;
};

}  // namespace

Node& Instantiate(const Template& recipe, Node* parent) {
    if (!recipe) throw std::invalid_argument("The template to instantiate is empty");
    // A copy, woken, with all it owns lies in one stretch of memory, so that a pass over many copies reads them
    // close together.
    const ArenaScope together;
    return (parent ? *parent : SceneRoot()).AddChild(recipe.name, recipe.build);
}

const Template& RegisterTemplate(std::string path, Builder build) {
    Template recipe{path.substr(path.rfind('/') + 1), std::move(build)};
    return Global<Templates>().byPath[std::move(path)] = std::move(recipe);
}

const Template* FindTemplate(std::string_view path) {
    const auto& byPath = Global<Templates>().byPath;
    const auto found = byPath.find(path);
    return found == byPath.end() ? nullptr : &found->second;
}

const Template& LoadTemplate(std::string_view path) {
    if (const Template* recipe = FindTemplate(path)) return *recipe;
    throw std::out_of_range("No template is registered as " + std::string(path));
}

std::vector<std::string> ListTemplates() {
    std::vector<std::string> paths;
    for (const auto& [path, recipe] : Global<Templates>().byPath) paths.push_back(path);
    return paths;
}

}  // namespace rt
