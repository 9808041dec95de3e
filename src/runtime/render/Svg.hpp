#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/render/Sdl.hpp"

namespace rt {

/// The text of an SVG asset. Every fault is a `DataError` that names the file.
class Svg {
public:
    /// By asset path without extension.
    explicit Svg(std::string_view path);

    static std::string FileOf(std::string_view path) { return std::string(path) + ".svg"; }

    /// An attribute of the root element that is a list of exactly `count` numbers, if the attribute is there.
    std::optional<std::vector<float>> FindNumbers(std::string_view attribute, std::size_t count) const;
    std::vector<float> GetNumbers(std::string_view attribute, std::size_t count) const;

    /// Fills exactly this many pixels, so that pictures which abut leave no seam. The surface is RGBA32.
    SdlPtr<SDL_Surface> Rasterise(int width, int height) const;

private:
    std::optional<std::string_view> FindAttribute(std::string_view name) const;
    /// Rows `firstRow` to `endRow` of the picture at that size; `viewBox` is empty or the root's.
    SdlPtr<SDL_Surface> RasteriseRows(int width, int height, const std::vector<float>& viewBox, int firstRow,
                                      int endRow) const;

    std::string file_;
    std::string text_;
    std::size_t rootBegin_ = 0;
    std::size_t rootEnd_ = 0;
};

}  // namespace rt
