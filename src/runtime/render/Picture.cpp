/*
 * Reads a picture's measures on the first use of its path and keeps them for later uses. A Picture
 * is only a pointer to the kept entry, so entries must not move or be removed: a std::map leaves
 * them in place as it grows.
 */
#include "runtime/render/Picture.hpp"

#include <map>

#include "runtime/core/Assets.hpp"
#include "runtime/core/Global.hpp"
#include "runtime/render/Svg.hpp"

namespace rt {

/// The measures of every picture that the run has named.
class PictureLibrary {
public:
    const Picture::Source& Get(std::string_view path) {
        auto known = sources_.find(path);
        // A file that Read refuses throws before anything is stored, so the next request reads it
        // again.
        if (known == sources_.end()) known = sources_.emplace(path, Read(path)).first;
        return known->second;
    }

private:
    Picture::Source Read(std::string_view path) const {
        const Svg svg(path);
        const Vec2 size{svg.GetNumbers("width", 1)[0], svg.GetNumbers("height", 1)[0]};
        const std::vector<float> viewBox = svg.GetNumbers("viewBox", 4);
        if (std::min({size.x, size.y, viewBox[2], viewBox[3]}) <= 0) {
            throw DataError(Svg::FileOf(path), "<svg> width, height and viewBox must not be empty");
        }

        // The number is taken before the entry is inserted, so the first picture gets 1 and 0
        // stays with no picture. The pivot starts at the centre.
        Picture::Source source{static_cast<int>(sources_.size()) + 1, std::string(path), size, size / 2};
        // The attribute counts y from the top: in a picture 100 high, 30 becomes 70.
        if (const auto pivot = svg.FindNumbers("data-pivot", 2)) source.pivot = {(*pivot)[0], size.y - (*pivot)[1]};
        if (const auto slice = svg.FindNumbers("data-slice", 4)) {
            const Borders borders{(*slice)[0], (*slice)[1], (*slice)[2], (*slice)[3]};
            if (borders.left + borders.right > size.x || borders.top + borders.bottom > size.y) {
                throw DataError(Svg::FileOf(path), "<svg> data-slice: the borders are larger than the picture");
            }
            source.borders = borders;
        }
        return source;
    }

    std::map<std::string, Picture::Source, std::less<>> sources_;
};

const Picture::Source Picture::kNothing;

Picture::Picture(std::string_view path) {
    if (!path.empty()) source_ = &Global<PictureLibrary>().Get(path);
}

bool Picture::Exists(std::string_view path) { return AssetExists(Svg::FileOf(path)); }

}  // namespace rt
