#pragma once
// PursueService: the runner's following crowd, an ordered list of places, one per head that has
// joined, and the rule that turns a place into a pose behind the runner. The fight, the final
// track and the evolve gates read the crowd from here.
//
// Contract:
// - GetPlace(head): the first place (in joining order) whose head has head's ID and is not at
//   its highest stage; the newcomer will merge into that head, and no place is made. Otherwise
//   a new place is appended, with Index = the number of places before it.
// - GetPosition(place) is evaluated afresh at every call: rows of HeadInRow places stand along
//   the runner's current track, OffsetFromCharacter behind him and DistanceBetweenHeads.y
//   apart (never before the track's start); a row is spread sideways by the config's Align,
//   a partial last row counted with the places that exist now. Without a track (or a runner)
//   every place is the origin with no rotation.
// - Clear() empties the list; the next place gets Index 0 again. Places handed out before stay
//   valid objects (heads keep them), but no longer belong to the crowd.
// - A head destroyed while it holds a place (its level was destroyed) is skipped by GetHeads
//   and by the merge search; its place keeps counting until Clear.
// - HeadInRow must be at least 1.

#include <cstddef>
#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Object.h"

namespace Zorbit {

class CharacterAgent;
class CharcterService;
class Head;
class PursueServiceConfig;

class PursueService {
public:
    class PursueHeadPlace {
    public:
        // A place's pose in world space.
        struct PlaceData {
            glm::vec3 Position{0.0f};
            glm::quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};
        };

        PursueHeadPlace(Zorbit::Head& head, int index, PursueService& service);

        // The head that owns the place; null once that head is destroyed.
        Zorbit::Head* Head() const;
        int Index() const { return _index; }
        PursueService& Service() const { return _service; }
        PlaceData GetPosition() const;

    private:
        Zorbit::Head* _head;
        Engine::AliveToken _headAlive;
        int _index;
        PursueService& _service;
    };

    using PlacePtr = std::shared_ptr<PursueHeadPlace>;

    PursueService(PursueServiceConfig& config, CharcterService& character);

    const std::vector<PlacePtr>& Places() const { return _places; }
    PlacePtr GetPlace(Head& head);
    PlacePtr FindPlaceForEvolveMerge(const Head& head) const;
    PlacePtr CreateNewPlace(Head& head);
    PursueHeadPlace::PlaceData GetPosition(const PursueHeadPlace& place) const;

    // The heads of all places, in joining order.
    std::vector<Head*> GetHeads() const;
    std::size_t Count() const { return _places.size(); }
    void Clear();

private:
    PursueServiceConfig& _config;
    CharcterService& _character;
    std::vector<PlacePtr> _places;
};

}  // namespace Zorbit
