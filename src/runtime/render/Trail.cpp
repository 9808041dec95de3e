/*
 * Records where a node has been as timed points and draws them as a ribbon mesh that narrows and
 * fades with age. The update drops points older than `seconds` and appends the current position if
 * it changed. Drawing works on a copy, so it can add the latest head without touching the record.
 */
#include "runtime/render/Trail.hpp"

#include "runtime/core/Clock.hpp"
#include "runtime/scene/Node.hpp"

namespace rt {

void Trail::OnUpdate() {
    const double now = GetClock().Elapsed();
    std::erase_if(points_, [&](const Point& point) { return now - point.time > seconds; });
    const Vec2 position = GetNode().GetWorldPosition().XY();
    // A node at rest adds nothing while a point is left, so the ribbon behind it shrinks away.
    if (points_.empty() || points_.back().position != position) points_.push_back({position, now});
}

void Trail::Draw(Painter& painter, const Placement& placement) {
    if (points_.empty()) return;

    // The node may have moved on since this frame's update.
    const double now = GetClock().Elapsed();
    std::vector<Point> way = points_;
    const Vec2 head = GetNode().GetWorldPosition().XY();
    if (head != way.back().position) way.push_back({head, now});

    std::vector<Vertex> vertices;
    std::vector<int> indices;
    for (std::size_t index = 0; index < way.size(); ++index) {
        // At either end the neighbour is the point itself, so the direction comes from the one
        // stretch there.
        const Vec2 before = way[index == 0 ? 0 : index - 1].position;
        const Vec2 after = way[std::min(index + 1, way.size() - 1)].position;
        const Vec2 along = (after - before).Normalized();
        const float freshness = Clamp01(1 - static_cast<float>(now - way[index].time) / seconds);
        const Vec2 toEdge = Vec2{-along.y, along.x} * (width * placement.pixelSize * freshness / 2);

        // Clear edges around a full spine keep the ribbon smooth without antialiasing.
        const Vec2 spine = way[index].position;
        vertices.push_back({spine - toEdge, {}, color.WithAlpha(0)});
        vertices.push_back({spine, {}, color.WithAlpha(color.a * freshness)});
        vertices.push_back({spine + toEdge, {}, color.WithAlpha(0)});
        if (index == 0) continue;
        // Each point owns three vertices: point 2 joins vertices 3 to 5 with 6 to 8 by four
        // triangles, two on either side of the spine.
        const int first = static_cast<int>(index - 1) * 3;
        for (const int corner : {0, 1, 3, 1, 4, 3, 1, 2, 4, 2, 5, 4}) indices.push_back(first + corner);
    }
    painter.DrawMesh(placement.worldToScreen, {}, vertices, indices, blend);
}

}  // namespace rt
