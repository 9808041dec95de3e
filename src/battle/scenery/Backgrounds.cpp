/*
 * Builds each battlefield background from JSON files, one for each of four depths.
 * RegisterBackgrounds files a builder under every template path and InstantiateBackground loads
 * those same paths, so registration has to come first. ExchangeStandards works on layers that are
 * already in the scene, and therefore comes last.
 */
#include "battle/scenery/Backgrounds.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <string_view>
#include <variant>

#include "battle/scenery/SceneryLayer.hpp"
#include "battle/scenery/SceneryReader.hpp"
#include "menus/widgets/Parallax.hpp"
#include "runtime/json/Json.hpp"
#include "runtime/render/Camera.hpp"
#include "runtime/scene/Template.hpp"

namespace Tolvane {
namespace {

// The position in this list is the depth, nearest first. It must have as many names as
// BackgroundParents has entries, since the same index is used for both.
constexpr std::array kLayerNames{"near", "far", "faraway", "farfaraway"};

/// Drawing layers: the ground lies below all that the battle draws, and the weather passes in front of the fighters.
constexpr int kGroundLayer = -1000;
constexpr int kWeatherLayer = 5;

// Folders count from 1 and depths from 0: depth 0 with index 3 gives
// "Prefabs/Background/Layer1/near3".
std::string TemplatePath(std::size_t depth, int index) {
    return fmt::format("Prefabs/Background/Layer{}/{}{}", depth + 1, kLayerNames[depth], index);
}

void BuildLayer(rt::Node& node, std::size_t depth, int index) {
    const rt::Json document = rt::Json::Load(fmt::format("Backgrounds/{}{}", kLayerNames[depth], index));

    auto& parallax = node.Add<Parallax>();
    parallax.cam = rt::Camera::Main().GetNode();
    parallax.parallaxEffect = document["parallax"].AsFloat();

    auto& scenery = node.Add<SceneryLayer>(ReadScenery(document["pieces"]));
    // Each step into the distance is drawn one layer lower, from -1000 for the nearest to -1003
    // for the farthest.
    scenery.layer = kGroundLayer - static_cast<int>(depth);
    if (const rt::Json* skyline = document.Find("skyline")) scenery.skyline = ReadSkyline(*skyline);

    if (const rt::Json* weather = document.Find("weather")) {
        auto& emitter = node.Add<rt::ParticleEmitter>(ReadWeather(*weather));
        emitter.layer = kWeatherLayer;
        emitter.playOnEnable = true;
        emitter.prewarm = true;
    }
}

}  // namespace

void RegisterBackgrounds() {
    for (int index = 1; index <= kBackgroundCount; ++index) {
        for (std::size_t depth = 0; depth < kLayerNames.size(); ++depth) {
            // Depth and index are captured by value, because the loop variables are gone by the
            // time a template is built later.
            rt::RegisterTemplate(TemplatePath(depth, index), [=](rt::Node& node) { BuildLayer(node, depth, index); });
        }
    }
}

BackgroundParents AddBackgroundParents(rt::Node& holder) {
    BackgroundParents parents;
    for (std::size_t depth = 0; depth < parents.size(); ++depth) {
        parents[depth] = holder.AddChild(fmt::format("Layer{}", depth + 1));
    }
    return parents;
}

void InstantiateBackground(const BackgroundParents& parents, int index) {
    for (std::size_t depth = 0; depth < parents.size(); ++depth) {
        rt::Instantiate(rt::LoadTemplate(TemplatePath(depth, index)), &*parents[depth]);
    }
}

// Swaps each "standard_player" picture with the "standard_enemy" one of the same prefix. A second
// call swaps them back.
void ExchangeStandards(const BackgroundParents& parents) {
    constexpr std::string_view kPlayers = "standard_player";
    constexpr std::string_view kEnemys = "standard_enemy";
    for (const rt::Ref<rt::Node>& parent : parents) {
        for (SceneryLayer* layer : parent->FindAllInTree<SceneryLayer>()) {
            std::vector<std::pair<rt::Picture, rt::Picture>> pairs;
            for (const SceneryPiece& piece : layer->GetPieces()) {
                const auto* prop = std::get_if<SceneryProp>(&piece);
                const std::string& path = prop ? prop->picture.GetPath() : std::string();
                if (!path.ends_with(kPlayers)) continue;
                const std::string enemys = path.substr(0, path.size() - kPlayers.size()) + std::string(kEnemys);
                // A standard without a counterpart keeps its picture.
                if (!rt::Picture::Exists(enemys)) continue;
                // Each pair is listed once, however many props show it: exchanging the same pair
                // twice would undo the change.
                if (std::ranges::find(pairs, prop->picture, &std::pair<rt::Picture, rt::Picture>::first) ==
                    pairs.end()) {
                    pairs.emplace_back(prop->picture, rt::Picture(enemys));
                }
            }
            for (const auto& [players, enemys] : pairs) layer->ExchangeProps(players, enemys);
        }
    }
}

}  // namespace Tolvane
