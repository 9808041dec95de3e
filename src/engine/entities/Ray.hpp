#pragma once

#include "engine/entities/Entity.hpp"

namespace Tolvane::Engine {

/// A statue's beam. It sweeps the ground and ends just inside the first enemy in its way.
class Ray final : public Entity {
public:
    /// `head` and `body` each carry a sprite, and are the children of one node below the ray's.
    Ray(rt::Node& head, rt::Node& body, float maxLength) : head(head), body(body), maxLength(maxLength) {}

    float GetLength() const { return length; }
    void SetLength(float value);
    float GetAngle() const { return angle; }

    void OnWake() override;

private:
    void Begin();
    void Update(float delta);
    void Sweep();
    float MeasureReach() const;
    rt::Vec2 GetDirection() const;
    void LayOut() const;
    void Project() const;

    rt::Ref<rt::Node> head;
    rt::Ref<rt::Node> body;
    float maxLength;
    float length = 0;
    float angle = 0;
    float sign = 1;
    FactionType faction = FactionType::kUnknown;
};

}  // namespace Tolvane::Engine
