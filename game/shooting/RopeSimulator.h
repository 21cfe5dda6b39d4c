#pragma once
// RopeSimulator: a chain of points joined by sticks of fixed rest length, stepped by Verlet
// integration (the hose behind the runner). Pinned points move only through Move.
//
// Contract:
// - SetPoints(points) keeps the chain and joins point i to point i + 1 with a stick whose rest
//   length is their distance now; fewer than 2 points throw std::invalid_argument
//   ("Invalid points"). Point addresses stay valid until the next SetPoints.
// - Move(force) shifts every pinned point and its previous position by `force`, so pinned
//   points keep their implicit velocity.
// - Simulate() is one step of Engine::Time::DeltaTime(): free points coast by _frictionA times
//   their implicit velocity, fall by _gravity * dt^2 * _friction, never below height 0.1; then
//   _iterationCount passes pull every over-stretched stick back to its rest length (free ends
//   only). Sticks resist stretching, never compression, and the ground limit is not applied
//   after the passes. A step allocates nothing.

#include <span>
#include <vector>

#include <glm/vec3.hpp>

namespace Zorbit {

class RopeSimulator {
public:
    struct Point {
        Point(const glm::vec3& position, bool locked)
            : Position(position), PrevPosition(position), IsLocked(locked) {}
        Point(const glm::vec3& position, const glm::vec3& previous, bool locked)
            : Position(position), PrevPosition(previous), IsLocked(locked) {}

        glm::vec3 Position;
        glm::vec3 PrevPosition;
        bool IsLocked = false;
    };

    struct Stick {
        Point* Start = nullptr;
        Point* End = nullptr;
        float Length = 0.0f;
    };

    // Set with the component that holds the rope.
    int _iterationCount = 8;
    float _friction = 1.0f;
    float _frictionA = 0.98f;
    glm::vec3 _gravity{0.0f, -20.0f, 0.0f};

    static constexpr float kGroundHeight = 0.1f;

    void SetPoints(std::vector<Point> points);
    std::span<Point> Points() { return _points; }
    std::span<const Point> Points() const { return _points; }
    std::span<const Stick> Sticks() const { return _sticks; }
    Point& FirstPoint() { return *_sticks.front().Start; }
    Point& LastPoint() { return *_sticks.back().End; }

    void Simulate();
    void Move(const glm::vec3& force);

private:
    std::vector<Point> _points;
    std::vector<Stick> _sticks;
};

}  // namespace Zorbit
