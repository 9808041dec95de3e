/*
 * Measures and places child boxes in rows, columns and grids. Measuring and arranging start from
 * the same member list and the same length calculation, so a container that sizes itself to its
 * children gets the room that it then hands out. Y points up, so columns and grids are filled from
 * the top edge downwards.
 */
#include "runtime/ui/Containers.hpp"

#include <numeric>

namespace rt::ui {
namespace {

// Hidden, dying and floating children take up neither room nor a gap, and nodes without a box are
// passed over. The order is that of the children.
std::vector<Box*> GetMembers(const Box& container) {
    std::vector<Box*> members;
    for (const auto& child : container.GetNode().GetChildren()) {
        if (!child->IsActiveSelf() || child->IsBeingDestroyed()) continue;
        if (Box* box = child->Find<Box>(); box && !box->floats) members.push_back(box);
    }
    return members;
}

float Sum(const std::vector<float>& lengths) { return std::accumulate(lengths.begin(), lengths.end(), 0.0f); }

/// The length of `count` cells with their gaps.
float GetSpan(int count, float cell, float gap) {
    // Each cell brings a gap and the last one is taken off: 3 cells of 50 with gaps of 8 span 3 *
    // 58 - 8 = 166. Without the test, no cells would give a negative span.
    return count > 0 ? static_cast<float>(count) * (cell + gap) - gap : 0;
}

}  // namespace

Stack& Stack::Padded(Margins room) {
    padding = room;
    return *this;
}

Stack& Stack::Packed(Pack how) {
    pack = how;
    return *this;
}

Stack& Stack::Backed(Picture background) {
    picture = background;
    return *this;
}

float Stack::GetGaps(std::size_t count) const { return GetSpan(static_cast<int>(count), 0, spacing); }

// Gives each member its length along the axis, in member order. Stretching members count as 0 at
// first and then share what is left; if there is too little room, the squeezable members of a row
// give way instead.
std::vector<float> Stack::GetLengths(const std::vector<Box*>& members, Vec2 room) const {
    const bool isRow = axis == Axis::Horizontal;
    std::vector<float> lengths;
    float stretching = 0;
    float squeezable = 0;
    for (const Box* member : members) {
        float length = 0;
        if (member->Stretches(axis)) {
            ++stretching;
        } else {
            // A height depends on the width, so a column settles the member's width first.
            length = isRow ? member->GetWantedWidth() : member->GetWantedHeight(member->GetWidthIn(room.x));
        }
        if (isRow && member->IsSqueezable()) squeezable += length;
        lengths.push_back(length);
    }

    const float spare = (isRow ? room.x : room.y) - Sum(lengths) - GetGaps(members.size());
    for (std::size_t index = 0; index < members.size(); ++index) {
        if (members[index]->Stretches(axis)) {
            // At least one member stretches here, so the divisor is not 0. In a room of 300 with a
            // fixed 100, two stretching members and gaps of 10, each gets (300 - 100 - 20) / 2 =
            // 90.
            lengths[index] = std::max(0.0f, spare) / stretching;
        } else if (spare < 0 && squeezable > 0 && members[index]->IsSqueezable()) {
            // Squeezable members shrink by the same factor. In a room of 300, a fixed 200, a
            // squeezable 150 and a gap of 10 leave -60, so the factor is 1 - 60 / 150 = 0.6 and
            // the 150 becomes 90.
            lengths[index] *= std::max(0.0f, 1 + spare / squeezable);
        }
    }
    return lengths;
}

float Stack::MeasureWidth() const {
    const std::vector<Box*> members = GetMembers(*this);
    float total = GetGaps(members.size());
    float widest = 0;
    for (const Box* member : members) {
        // Adds no width, since its width comes from the room that it is given; its gap is still
        // counted.
        if (member->Stretches(Axis::Horizontal)) continue;
        const float width = member->GetWantedWidth();
        total += width;
        widest = std::max(widest, width);
    }
    return (axis == Axis::Horizontal ? total : widest) + padding.Total().x;
}

float Stack::MeasureHeight(float width) const {
    const std::vector<Box*> members = GetMembers(*this);
    // A row needs the final widths before it can ask for heights. The room height of 0 leaves a
    // column with no spare length for stretching members, as long as the spacing is not negative.
    const std::vector<float> lengths = GetLengths(members, {width - padding.Total().x, 0});
    if (axis == Axis::Vertical) return Sum(lengths) + GetGaps(members.size()) + padding.Total().y;

    float tallest = 0;
    for (std::size_t index = 0; index < members.size(); ++index) {
        const Box& member = *members[index];
        if (member.Stretches(Axis::Vertical)) continue;
        tallest = std::max(tallest, member.GetWantedHeight(member.GetWidthIn(lengths[index])));
    }
    return tallest + padding.Total().y;
}

bool Stack::ArrangeChildren() {
    const bool isRow = axis == Axis::Horizontal;
    const Rect room = padding.Inside(GetRect());
    const std::vector<Box*> members = GetMembers(*this);
    const std::vector<float> lengths = GetLengths(members, room.Size());
    // Taken again after stretching and squeezing. It is negative when the members overflow;
    // centred ones then stick out equally at both ends.
    const float spare = (isRow ? room.width : room.height) - Sum(lengths) - GetGaps(members.size());

    float done = 0;
    float gap = spacing;
    // Three members of 60 with a spacing of 10 in a room of 300 leave 100, so each gap grows to
    // 60. A single member has no gap to widen and is centred below.
    if (pack == Pack::Spread && members.size() > 1) {
        gap += spare / static_cast<float>(members.size() - 1);
    } else if (pack != Pack::Start) {
        done = pack == Pack::End ? spare : spare / 2;
    }

    for (std::size_t index = 0; index < members.size(); ++index) {
        const float length = lengths[index];
        const Rect slot = isRow ? Rect{room.x + done, room.y, length, room.height}
                                : Rect{room.x, room.Max().y - done - length, room.width, length};
        members[index]->PlaceIn(slot, members[index]->GetWidthIn(slot.width));
        done += length + gap;
    }
    return true;
}

float Grid::MeasureWidth() const { return GetSpan(columns, cellSize.x, spacing.x); }

float Grid::MeasureHeight(float) const {
    const int count = static_cast<int>(GetMembers(*this).size());
    // Rounds up to whole rows: 7 members in 3 columns make (7 + 2) / 3 = 3. There must be at least
    // one column.
    return GetSpan((count + columns - 1) / columns, cellSize.y, spacing.y);
}

bool Grid::ArrangeChildren() {
    const std::vector<Box*> members = GetMembers(*this);
    const int count = static_cast<int>(members.size());
    const Vec2 step = cellSize + spacing;
    // The block of rows is centred in the box, whatever the box's height.
    const float top = GetRect().Center().y + MeasureHeight(0) / 2;
    int index = 0;
    for (Box* member : members) {
        const int row = index / columns;
        // With 7 members in 3 columns, the last row has min(3, 7 - 6) = 1 cell, and its left edge
        // is worked out from that one.
        const int cellsInRow = std::min(columns, count - row * columns);
        const float left = GetRect().Center().x - GetSpan(cellsInRow, cellSize.x, spacing.x) / 2;
        // The corner is the lower left one, hence the cell height taken off below the row's top.
        const Vec2 corner{left + static_cast<float>(index % columns) * step.x,
                          top - static_cast<float>(row) * step.y - cellSize.y};
        member->PlaceIn(Rect::Between(corner, corner + cellSize), member->GetWidthIn(cellSize.x));
        ++index;
    }
    return true;
}

}  // namespace rt::ui
