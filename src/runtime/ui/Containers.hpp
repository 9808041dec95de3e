#pragma once

#include <vector>

#include "runtime/ui/Image.hpp"

namespace rt::ui {

/// Where a row or a column puts its children when they do not fill it. The start is the left or the top.
enum class Pack { Start, Center, End, Spread };

/// A row or a column of the visible child boxes. Across it, each child goes by its own anchor (`At(kLeft)`,
/// `FillWidth()`). Along a side that is `kAuto`, it is as large as its children need.
class Stack : public Chained<Stack, Image> {
public:
    Stack(Axis axis, float spacing) : axis(axis), spacing(spacing) {}

    Axis axis;
    float spacing;
    Margins padding;
    Pack pack = Pack::Center;

    Stack& Padded(Margins room);
    Stack& Packed(Pack how);
    /// Draws a picture, usually a nine-sliced one, behind the children.
    Stack& Backed(Picture background);

    bool IsSqueezable() const override { return size.x < 0; }
    bool ArrangeChildren() override;

protected:
    float MeasureWidth() const override;
    float MeasureHeight(float width) const override;

private:
    std::vector<float> GetLengths(const std::vector<Box*>& members, Vec2 room) const;
    float GetGaps(std::size_t count) const;
};

inline Stack& AddRow(Parent parent, std::string name, float spacing = 8) {
    return Add<Stack>(parent, std::move(name), Axis::Horizontal, spacing);
}

inline Stack& AddColumn(Parent parent, std::string name, float spacing = 8) {
    return Add<Stack>(parent, std::move(name), Axis::Vertical, spacing);
}

/// Equal cells in reading order, one for each visible child box. A last row that is not full is centred.
class Grid final : public Chained<Grid> {
public:
    Grid(int columns, Vec2 cellSize, Vec2 spacing) : columns(columns), cellSize(cellSize), spacing(spacing) {}

    int columns;
    Vec2 cellSize;
    Vec2 spacing;

    bool ArrangeChildren() override;

protected:
    float MeasureWidth() const override;
    float MeasureHeight(float width) const override;
};

inline Grid& AddGrid(Parent parent, std::string name, int columns, Vec2 cellSize, Vec2 spacing = {8, 8}) {
    return Add<Grid>(parent, std::move(name), columns, cellSize, spacing);
}

}  // namespace rt::ui
