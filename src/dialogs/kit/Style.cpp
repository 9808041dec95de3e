/*
 * Turns short names and hues into picture paths and text styles for the rest of the kit. One table
 * gives each hue both its file suffix and its outline colour.
 */
#include "dialogs/kit/Style.hpp"

#include <fmt/core.h>

#include <array>

namespace Tolvane::kit {
namespace {

struct Shade {
    std::string_view name;
    rt::Color outline;
};

const Shade& GetShade(Hue hue) {
    // Indexed by the value of `Hue`, so the order here must match the enumeration; a value beyond
    // the table makes `at` throw.
    static constexpr std::array kShades{
        Shade{"green", rt::Color::Hex(0x1d4a12)},  Shade{"blue", rt::Color::Hex(0x12295e)},
        Shade{"gold", rt::Color::Hex(0x5c2c08)},   Shade{"red", rt::Color::Hex(0x5c140c)},
        Shade{"purple", rt::Color::Hex(0x3a145e)}, Shade{"wood", kInk},
        Shade{"grey", rt::Color::Hex(0x38323c)},
    };
    return kShades.at(static_cast<std::size_t>(hue));
}

}  // namespace

rt::Picture Icon(std::string_view name) { return fmt::format("Textures/Icons/{}", name); }

rt::Picture Piece(std::string_view name) { return fmt::format("Textures/UI/{}", name); }

rt::Picture Piece(std::string_view family, Hue hue) {
    const std::string path = fmt::format("Textures/UI/{}_{}", family, GetShade(hue).name);
    // A family without a picture in this hue falls back to blue: if `round_gold` is missing,
    // `round_blue` is used. Blue itself is not looked up, which ends the recursion.
    return hue == Hue::kBlue || rt::Picture::Exists(path) ? rt::Picture(path) : Piece(family, Hue::kBlue);
}

ui::TextStyle TextOn(Hue hue, float size) { return kLight.Sized(size).Outlined(GetShade(hue).outline); }

ui::Label& Text(ui::Parent parent, std::string name, std::string key, const ui::TextStyle& style) {
    ui::Label& label = ui::AddLabel(parent, std::move(name), {}, style);
    // With an empty key the label stays blank, for the caller to fill.
    return key.empty() ? label : label.SetKey(std::move(key));
}

ui::Label& Paragraph(ui::Parent parent, std::string name, std::string key, const ui::TextStyle& style) {
    return Text(parent, std::move(name), std::move(key), style).Wrapping().FillWidth();
}

}  // namespace Tolvane::kit
