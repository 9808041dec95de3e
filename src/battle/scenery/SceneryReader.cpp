/*
 * Turns parsed JSON into the values that describe a battle's backdrop: pieces of scenery, the
 * skyline and the weather's particle style. The readers of whole objects lean on small helpers for
 * a colour, a picture and a pair of numbers, and each helper checks its value and calls Fail on
 * the very JSON node that is wrong. Nothing is kept between calls.
 */
#include "battle/scenery/SceneryReader.hpp"

#include <charconv>

#include "runtime/json/Json.hpp"

namespace Tolvane {
namespace {

/// An ellipse, in picture pixels, that holds the widest screen.
constexpr rt::Vec2 kWeatherArea{3600, 1900};

rt::Color ReadColor(const rt::Json& value) {
    constexpr std::size_t kLength = std::string_view("#rrggbb").size();
    const std::string& text = value.AsString();
    const char* end = text.data() + text.size();
    std::uint32_t rgb = 0;
    // The length is tested first, so text[0] is read only from a string of seven characters.
    // from_chars stops at the first character that is no hex digit: "#12g456" leaves its pointer
    // at the g, short of the end, and fails.
    if (text.size() != kLength || text[0] != '#' || std::from_chars(text.data() + 1, end, rgb, 16).ptr != end) {
        value.Fail("expected a colour such as \"#93c155\"");
    }
    return rt::Color::Hex(rgb);
}

rt::Picture ReadPicture(const rt::Json& path) {
    if (!rt::Picture::Exists(path.AsString())) path.Fail("no such picture");
    return path.AsString();
}

template <typename Pair>
Pair ReadPair(const rt::Json& pair) {
    if (pair.Items().size() != 2) pair.Fail("expected two numbers");
    return {pair.Items().front().AsFloat(), pair.Items().back().AsFloat()};
}

// The first key found decides the kind, in the order prop, strip, band, so a piece with several of
// them is read as the earliest.
SceneryPiece ReadPiece(const rt::Json& piece) {
    if (const rt::Json* picture = piece.Find("prop")) {
        return SceneryProp{.picture = ReadPicture(*picture),
                           .position = ReadPair<rt::Vec2>(piece["at"]),
                           .scale = piece.Get("scale", 1.0f),
                           .sway = piece.Get("sway", 0.0f)};
    }
    if (const rt::Json* picture = piece.Find("strip")) {
        return SceneryStrip{.picture = ReadPicture(*picture),
                            .slope = piece.Get("slope", 0.0f),
                            .height = piece.Get("height", 0.0f),
                            .speed = piece.Get("speed", 0.0f)};
    }
    if (const rt::Json* heights = piece.Find("band")) {
        const auto [bottom, top] = ReadPair<rt::Spread>(*heights);
        return SceneryBand{.slope = piece.Get("slope", 0.0f),
                           .bottom = bottom,
                           .top = top,
                           .bottomColor = ReadColor(piece["bottomColor"]),
                           .topColor = ReadColor(piece["topColor"])};
    }
    // No return follows, so this relies on Fail not coming back.
    piece.Fail("expected a prop, a strip or a band");
}

}  // namespace

std::vector<SceneryPiece> ReadScenery(const rt::Json& pieces) {
    std::vector<SceneryPiece> scenery;
    for (const rt::Json& piece : pieces.Items()) scenery.push_back(ReadPiece(piece));
    return scenery;
}

Skyline ReadSkyline(const rt::Json& skyline) {
    const float slope = skyline["slope"].AsFloat();
    if (slope <= 0) skyline["slope"].Fail("expected a positive number");
    return {.slope = slope, .height = skyline["height"].AsFloat()};
}

rt::ParticleStyle ReadWeather(const rt::Json& weather) {
    // One number gives both ranges: a spin of 90 makes the rotation range 0 to 90 and the spin
    // range -90 to 90.
    const float spin = weather.Get("spin", 0.0f);
    return {.picture = ReadPicture(weather["picture"]),
            .rate = weather["rate"].AsFloat(),
            .lifetime = {4, 6},
            .area = kWeatherArea,
            .direction = ReadPair<rt::Spread>(weather["direction"]),
            .speed = ReadPair<rt::Spread>(weather["speed"]),
            .size = ReadPair<rt::Spread>(weather["size"]),
            .rotation = {0, spin},
            .spin = {-spin, spin},
            .color = ReadColor(weather["color"]),
            .fadeIn = 0.2f,
            .fadeOut = 0.3f,
            .followsNode = true};
}

}  // namespace Tolvane
