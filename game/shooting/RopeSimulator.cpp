/*
 * Simulates a rope as points joined by length-limited sticks. SetPoints must come first, since it
 * builds the sticks; Simulate then moves the free points and repairs stretched sticks, while Move
 * carries the pinned ones.
 */
#include "game/shooting/RopeSimulator.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <glm/geometric.hpp>

#include "engine/core/Time.h"

namespace Zorbit {

void RopeSimulator::SetPoints(std::vector<Point> points) {
    if (points.size() < 2) throw std::invalid_argument("Invalid points");
    _points = std::move(points);
    // The old sticks point into the replaced buffer, so they are rebuilt with it.
    _sticks.clear();
    _sticks.reserve(_points.size() - 1);
    for (std::size_t i = 0; i + 1 < _points.size(); ++i) {
        Point& start = _points[i];
        Point& end = _points[i + 1];
        _sticks.push_back({&start, &end, glm::distance(start.Position, end.Position)});
    }
}

void RopeSimulator::Move(const glm::vec3& force) {
    for (Point& point : _points) {
        // Free points are left alone; they follow when Simulate tightens the sticks.
        if (!point.IsLocked) continue;
        point.Position += force;
        point.PrevPosition += force;
    }
}

void RopeSimulator::Simulate() {
    const float dt = Engine::Time::DeltaTime();
    for (Point& point : _points) {
        if (point.IsLocked) continue;
        glm::vec3 next = point.Position + (point.Position - point.PrevPosition) * _frictionA;
        next += _gravity * dt * dt * _friction;
        next.y = std::max(next.y, kGroundHeight);
        // Saved before the position is overwritten, because the difference between the two is the
        // point's velocity.
        point.PrevPosition = point.Position;
        point.Position = next;
    }
    // Correcting one stick disturbs its neighbours, so several passes spread the pull along the
    // chain.
    for (int pass = 0; pass < _iterationCount; ++pass) {
        for (Stick& stick : _sticks) {
            const glm::vec3 d = stick.Start->Position - stick.End->Position;
            const float length = glm::length(d);
            if (length < stick.Length) continue;
            const glm::vec3 centre = (stick.Start->Position + stick.End->Position) * 0.5f;
            // Two points in one place: no direction to pull along, and nothing is stretched.
            if (length <= 0.0f) continue;
            const glm::vec3 u = d / length;
            // Free ends 3 apart on a stick of length 2 each land 1 from the centre. If one end is
            // pinned, the first pass only reduces 3 to 2.5, and later passes close in on 2.
            if (!stick.Start->IsLocked) stick.Start->Position = centre + u * stick.Length * 0.5f;
            if (!stick.End->IsLocked) stick.End->Position = centre - u * stick.Length * 0.5f;
        }
    }
}

}  // namespace Zorbit
