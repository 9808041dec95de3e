/*
 * Draws one random index on start and uses it for both the picture and the store id, so that a tap
 * opens the game shown.
 */
#include "monetisation/ads/Banner.hpp"

#include <array>

#include "runtime/core/Random.hpp"
#include "runtime/os/System.hpp"
#include "runtime/ui/Button.hpp"

namespace Tolvane {
namespace {

// The two arrays run in parallel: "tides" at index 1 belongs to "com.kolbrin.tides" at index 1. A
// new game needs an entry at the same position in both.
constexpr std::array paths{"orchard", "tides", "kiln"};
constexpr std::array links{"com.kolbrin.orchard", "com.kolbrin.tides", "com.kolbrin.kiln"};

}  // namespace

void Banner::Build(rt::Node& node) {
    Banner& self = node.Add<Banner>();
    self.banner = node.Add<rt::ui::Button>().OnClick(self, &Banner::OnClick);
}

void Banner::OnStart() {
    const int index = rt::DecorationRandom().Below(paths.size());
    banner->picture = rt::Picture(std::string("Textures/ADS/Banner_") + paths[index]);
    url = links[index];
}

void Banner::OnClick() const { rt::os::OpenLink("market://details?id=" + url); }

}  // namespace Tolvane
