#pragma once

#include "runtime/render/Picture.hpp"
#include "runtime/ui/Box.hpp"

namespace rt::ui {

/// How a picture without borders goes into a box of another shape. One with borders is always nine-sliced.
enum class Fit { Contain, Cover, Stretch };

/// The way in which an image grows with its `fillAmount`. The turning ones start at twelve o'clock.
enum class FillDirection { Rightward, Leftward, Upward, Downward, Clockwise, CounterClockwise };

/// A picture, or a plain colour. Unless it is given a size it has the picture's; given one side, it keeps its shape.
class Image : public Chained<Image> {
public:
    explicit Image(Picture picture = {}) : picture(picture) {}

    Picture picture;
    Color color;
    /// Without a picture, fills the box with `color` instead of drawing nothing.
    bool isSolid = false;
    /// Adds its light to what lies beneath.
    bool glows = false;
    Fit fit = Fit::Contain;
    /// The size of a nine-sliced picture's borders, as a share of their own.
    float borderScale = 1;

    /// The share that shows, from 0 to 1.
    float fillAmount = 1;
    FillDirection fillDirection = FillDirection::Rightward;

    Image& Tinted(Color tint);
    Image& Fitting(Fit how);
    Image& Filling(FillDirection direction, float amount = 1);
    Image& BorderScale(float scale);

    void Draw(const Brush& brush) override;

protected:
    float MeasureWidth() const override;
    float MeasureHeight(float width) const override;

private:
    Rect GetPictureArea() const;
};

inline Image& AddImage(Parent parent, std::string name, Picture picture = {}) {
    return Add<Image>(parent, std::move(name), picture);
}

/// A sheet of plain colour that fills its parent.
Image& AddSolid(Parent parent, std::string name, Color color);

}  // namespace rt::ui
