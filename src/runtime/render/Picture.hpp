#pragma once

#include <string>
#include <string_view>

#include "runtime/core/Math.hpp"

namespace rt {

/// The margins of a picture that keep their size when it is stretched.
struct Borders {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const Borders&) const = default;
};

/// A handle to an SVG asset, cheap to copy and good until the run ends. Making one reads only the file's measures;
/// it is rasterised when it is first drawn, at the scale that it is drawn at.
class Picture {
public:
    /// No picture: it has no size and draws nothing.
    Picture() = default;

    /// By asset path without extension, such as "Textures/Icons/coin"; an empty path gives no picture.
    /// Throws `DataError` for a file that is missing or has no usable root element.
    Picture(std::string_view path);
    Picture(const std::string& path) : Picture(std::string_view(path)) {}
    Picture(const char* path) : Picture(std::string_view(path)) {}

    static bool Exists(std::string_view path);

    explicit operator bool() const { return source_ != &kNothing; }
    bool operator==(const Picture&) const = default;

    const std::string& GetPath() const { return source_->path; }
    /// In the picture's own pixels, as are the following.
    Vec2 GetSize() const { return source_->size; }
    /// From the bottom left, y up.
    Vec2 GetPivot() const { return source_->pivot; }
    /// What it covers when its pivot is at the origin.
    Rect GetBounds() const { return Rect::Between(-GetPivot(), GetSize() - GetPivot()); }
    const Borders& GetBorders() const { return source_->borders; }
    bool HasBorders() const { return source_->borders != Borders{}; }

    /// Tells the pictures of one run apart; they count from 1.
    int GetId() const { return source_->id; }

private:
    friend class PictureLibrary;

    struct Source {
        int id = 0;
        std::string path;
        Vec2 size;
        Vec2 pivot;
        Borders borders;
    };

    static const Source kNothing;

    const Source* source_ = &kNothing;
};

}  // namespace rt
