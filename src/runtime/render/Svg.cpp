#include "runtime/render/Svg.hpp"

#include <SDL_image.h>
#include <fmt/core.h>

#include <charconv>

#include "runtime/core/Assets.hpp"

namespace rt {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";
constexpr std::string_view kSeparators = " ,\t\r\n";

std::optional<std::vector<float>> ParseNumbers(std::string_view text) {
    std::vector<float> numbers;
    std::size_t position = text.find_first_not_of(kSeparators);
    while (position != std::string_view::npos) {
        float number = 0;
        const auto [end, error] = std::from_chars(text.data() + position, text.data() + text.size(), number);
        if (error != std::errc() || !std::isfinite(number)) return std::nullopt;
        numbers.push_back(number);
        position = text.find_first_not_of(kSeparators, end - text.data());
    }
    return numbers;
}

}  // namespace

Svg::Svg(std::string_view path) : file_(FileOf(path)), text_(ReadAsset(file_)) {
    rootBegin_ = text_.find("<svg");
    rootEnd_ = text_.find('>', rootBegin_);
    if (rootEnd_ == std::string::npos) throw DataError(file_, "there is no <svg> element");
    if (text_.rfind("</svg>") == std::string::npos) throw DataError(file_, "the <svg> element is never closed");
}

std::optional<std::string_view> Svg::FindAttribute(std::string_view name) const {
    const std::string_view root = std::string_view(text_).substr(rootBegin_, rootEnd_ - rootBegin_);
    const std::string opening = std::string(name) + '=';
    for (std::size_t at = root.find(opening); at != std::string_view::npos; at = root.find(opening, at + 1)) {
        if (kBlanks.find(root[at - 1]) == std::string_view::npos) continue;  // "stroke-width" is not "width".
        const std::string_view quoted = root.substr(at + opening.size());
        if (quoted.empty()) break;
        return quoted.substr(1, quoted.find(quoted.front(), 1) - 1);
    }
    return std::nullopt;
}

std::optional<std::vector<float>> Svg::FindNumbers(std::string_view attribute, std::size_t count) const {
    const auto value = FindAttribute(attribute);
    if (!value) return std::nullopt;
    auto numbers = ParseNumbers(*value);
    if (!numbers || numbers->size() != count) {
        throw DataError(file_, fmt::format("<svg> {}: expected {} number(s), found \"{}\"", attribute, count, *value));
    }
    return numbers;
}

std::vector<float> Svg::GetNumbers(std::string_view attribute, std::size_t count) const {
    auto numbers = FindNumbers(attribute, count);
    if (!numbers) throw DataError(file_, fmt::format("<svg> has no {}", attribute));
    return *std::move(numbers);
}

SdlPtr<SDL_Surface> Svg::Rasterise(int width, int height) const {
    // The loader keeps the proportions and rounds up, which leaves a faint last row. A root of our own does not.
    const std::string resized =
        fmt::format(R"(<svg width="{}" height="{}" viewBox="{}" preserveAspectRatio="none"{})", width, height,
                    FindAttribute("viewBox").value_or(""), std::string_view(text_).substr(rootEnd_));
    SDL_RWops* stream = SDL_RWFromConstMem(resized.data(), static_cast<int>(resized.size()));
    SdlPtr<SDL_Surface> surface(IMG_LoadSVG_RW(stream));
    SDL_RWclose(stream);
    if (!surface) throw DataError(file_, IMG_GetError());
    return surface;
}

}  // namespace rt
