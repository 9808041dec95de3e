/*
 * Reads an SVG asset's text, picks lists of numbers out of its root tag and rasterises it to an
 * exact size. The constructor finds the bounds of the root tag, on which the later calls rely.
 * RasteriseRows puts a tag of its own, asking for the wanted pixels, in front of the rest of the
 * file. Rasterise cuts a high picture into bands of rows, renders each on its own thread and
 * copies them into one surface.
 */
#include "runtime/render/Svg.hpp"

#include <SDL_image.h>
#include <fmt/core.h>

#include <charconv>
#include <cstring>
#include <future>

#include "runtime/core/Assets.hpp"

namespace rt {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";
constexpr std::string_view kSeparators = " ,\t\r\n";
/// A picture at least twice this high is rasterised in bands on several threads, at most this many.
constexpr int kRowsPerBand = 160;
constexpr int kMostBands = 4;

std::optional<std::vector<float>> ParseNumbers(std::string_view text) {
    std::vector<float> numbers;
    std::size_t position = text.find_first_not_of(kSeparators);
    while (position != std::string_view::npos) {
        float number = 0;
        const auto [end, error] = std::from_chars(text.data() + position, text.data() + text.size(), number);
        // The parser accepts "inf" and "nan", hence the second test. Units are refused as well:
        // "24px" gives 24 and then fails at the p.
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
    // A missing "<svg" is caught here too, as a search that starts at npos finds nothing.
    if (rootEnd_ == std::string::npos) throw DataError(file_, "there is no <svg> element");
    if (text_.rfind("</svg>") == std::string::npos) throw DataError(file_, "the <svg> element is never closed");
}

std::optional<std::string_view> Svg::FindAttribute(std::string_view name) const {
    const std::string_view root = std::string_view(text_).substr(rootBegin_, rootEnd_ - rootBegin_);
    const std::string opening = std::string(name) + '=';
    // The root begins with '<', so a match is never at 0 and there is a character before it to
    // test.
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
    // An absent attribute is no fault here, but a wrong count or a stray character is.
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
    const auto viewBox = FindNumbers("viewBox", 4);
    // Bands are made by shifting the viewBox, so a picture without one is done whole. A height of
    // 500 gives 3 bands, which start at rows 0, 166 and 333.
    const int bands = viewBox ? std::min(height / kRowsPerBand, kMostBands) : 1;
    if (bands < 2) return RasteriseRows(width, height, viewBox.value_or(std::vector<float>{}), 0, height);

    // The rows of a large picture are rasterised in bands at once, each on a thread of its own.
    std::vector<std::future<SdlPtr<SDL_Surface>>> parts;
    parts.reserve(static_cast<std::size_t>(bands));
    for (int band = 0; band < bands; ++band) {
        // The tasks borrow viewBox. Their futures wait for them when destroyed, and viewBox is
        // declared earlier, so it outlives them even if something throws.
        parts.push_back(std::async(std::launch::async, [this, width, height, &viewBox, bands, band] {
            return RasteriseRows(width, height, *viewBox, height * band / bands, height * (band + 1) / bands);
        }));
    }
    SdlPtr<SDL_Surface> whole(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    std::optional<DataError> problem;
    for (int band = 0; band < bands; ++band) {
        try {
            const SdlPtr<SDL_Surface> part = parts[static_cast<std::size_t>(band)].get();
            if (!whole) continue;
            const int first = height * band / bands;
            for (int row = 0; row < part->h; ++row) {
                // Copied row by row, since the two surfaces may pad their rows differently; a
                // pixel takes 4 bytes.
                std::memcpy(
                    static_cast<Uint8*>(whole->pixels) + static_cast<std::ptrdiff_t>(first + row) * whole->pitch,
                    static_cast<const Uint8*>(part->pixels) + static_cast<std::ptrdiff_t>(row) * part->pitch,
                    static_cast<std::size_t>(width) * 4);
            }
        } catch (const DataError& fault) {
            // Kept until each band has been collected; of several faults the last is thrown.
            problem = fault;
        }
    }
    if (problem) throw *problem;
    if (!whole) throw DataError(file_, SDL_GetError());
    return whole;
}

SdlPtr<SDL_Surface> Svg::RasteriseRows(int width, int height, const std::vector<float>& viewBox, int firstRow,
                                       int endRow) const {
    // The loader keeps the proportions and rounds up, which leaves a faint last row. A root of our own does not.
    std::string box;
    if (viewBox.size() == 4) {
        // A viewBox 24 high drawn at 480 rows has 0.05 units to a row, so rows 160 to 320 show 8
        // units, starting 8 below its top.
        const float unitsPerRow = viewBox[3] / static_cast<float>(height);
        box = fmt::format(R"( viewBox="{} {} {} {}")", viewBox[0],
                          viewBox[1] + unitsPerRow * static_cast<float>(firstRow), viewBox[2],
                          unitsPerRow * static_cast<float>(endRow - firstRow));
    }
    // The text from rootEnd_ starts with the '>' that closes this tag. Of the file's own root
    // attributes only viewBox carries over.
    const std::string resized = fmt::format(R"(<svg width="{}" height="{}"{} preserveAspectRatio="none"{})", width,
                                            endRow - firstRow, box, std::string_view(text_).substr(rootEnd_));
    SDL_RWops* stream = SDL_RWFromConstMem(resized.data(), static_cast<int>(resized.size()));
    SdlPtr<SDL_Surface> surface(IMG_LoadSVG_RW(stream));
    // The stream reads straight from the string, which must live until here, and the loader leaves
    // closing it to the caller.
    SDL_RWclose(stream);
    if (!surface) throw DataError(file_, IMG_GetError());
    return surface;
}

}  // namespace rt
