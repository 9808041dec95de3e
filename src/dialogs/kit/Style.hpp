#pragma once

#include <string_view>

#include "runtime/render/Picture.hpp"
#include "runtime/ui/Label.hpp"

namespace Tolvane {
namespace ui = rt::ui;
}

namespace Tolvane::kit {

/// The colours that pieces come in. Green confirms, blue offers, gold rewards, red warns, purple means gems.
enum class Hue { kGreen, kBlue, kGold, kRed, kPurple, kWood, kGrey };

inline constexpr rt::Color kInk = rt::Color::Hex(0x33190f);
inline constexpr rt::Color kBrown = rt::Color::Hex(0x6b3a1a);
inline constexpr rt::Color kLightBrown = rt::Color::Hex(0x96582f);
inline constexpr rt::Color kCream = rt::Color::Hex(0xfffbe2);
inline constexpr rt::Color kYellow = rt::Color::Hex(0xffd84f);
// These two read well on parchment.
inline constexpr rt::Color kGain = rt::Color::Hex(0x368a1c);
inline constexpr rt::Color kLoss = rt::Color::Hex(0xcf3420);

// On parchment and cards.
inline constexpr ui::TextStyle kHeading{.size = 28, .color = kBrown};
inline constexpr ui::TextStyle kBody{.size = 19, .color = kBrown, .weight = rt::FontWeight::Bold};
inline constexpr ui::TextStyle kNote{.size = 15, .color = kLightBrown, .weight = rt::FontWeight::Bold};

// Outlined: on wood, pictures and the battlefield.
inline constexpr ui::TextStyle kLight{.size = 20, .outlineColor = kInk, .outlineWidth = 2.4f, .shadowDrop = 1.3f};
inline constexpr ui::TextStyle kTitle = kLight.Sized(32);
inline constexpr ui::TextStyle kGolden = kLight.Colored(kYellow);

/// A picture of "Textures/Icons/".
rt::Picture Icon(std::string_view name);
/// A picture of "Textures/UI/".
rt::Picture Piece(std::string_view name);
/// A piece that comes in colours, such as "button"; blue where it does not come in that one.
rt::Picture Piece(std::string_view family, Hue hue);

/// Light text with an outline that suits a piece of that colour.
ui::TextStyle TextOn(Hue hue, float size);

/// A label with the text of a localisation key, which follows the language. An empty key leaves it blank.
/// For a text that is not a key, there is `ui::AddLabel`.
ui::Label& Text(ui::Parent parent, std::string name, std::string key, const ui::TextStyle& style = kBody);

/// As `Text`, as wide as its parent and on as many lines as it needs.
ui::Label& Paragraph(ui::Parent parent, std::string name, std::string key, const ui::TextStyle& style = kBody);

}  // namespace Tolvane::kit
