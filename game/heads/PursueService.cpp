/*
 * Gives heads their places in the crowd behind the runner and works out where each place is
 * whenever it is asked. A place stores only its head and index; its pose comes from the runner's
 * current progress, the config and the number of places. GetPlace prefers sharing the place of a
 * head that can still evolve over opening a new one.
 */
#include "game/heads/PursueService.h"

#include <algorithm>
#include <limits>

#include "engine/math/Mathf.h"
#include "engine/spline/SplinePath.h"
#include "game/character/CharacterAgent.h"
#include "game/character/CharcterService.h"
#include "game/heads/Head.h"
#include "game/heads/PursueServiceConfig.h"
#include "game/level/Track.h"

namespace Zorbit {

PursueService::PursueHeadPlace::PursueHeadPlace(Zorbit::Head& head, int index,
                                                PursueService& service)
    : _head(&head), _headAlive(head.GetAliveToken()), _index(index), _service(service) {}

Head* PursueService::PursueHeadPlace::Head() const {
    // The token guards the plain pointer, so a destroyed head reads as null.
    return _headAlive ? _head : nullptr;
}

PursueService::PursueHeadPlace::PlaceData PursueService::PursueHeadPlace::GetPosition() const {
    return _service.GetPosition(*this);
}

PursueService::PursueService(PursueServiceConfig& config, CharcterService& character)
    : _config(config), _character(character) {}

PursueService::PlacePtr PursueService::GetPlace(Head& head) {
    if (PlacePtr place = FindPlaceForEvolveMerge(head)) return place;
    return CreateNewPlace(head);
}

PursueService::PlacePtr PursueService::FindPlaceForEvolveMerge(const Head& head) const {
    // The earliest matching place wins. Places whose head is gone or already at its last stage are
    // passed over.
    for (const PlacePtr& place : _places) {
        const Zorbit::Head* owner = place->Head();
        if (owner && owner->ID() == head.ID() && !owner->EvolveStage().IsMax().Value()) {
            return place;
        }
    }
    return nullptr;
}

PursueService::PlacePtr PursueService::CreateNewPlace(Head& head) {
    // The index is the count before adding, so the first place gets 0. Places of dead heads stay
    // in the list until Clear, which keeps the other indices fixed.
    auto place = std::make_shared<PursueHeadPlace>(head, static_cast<int>(_places.size()), *this);
    _places.push_back(place);
    return place;
}

PursueService::PursueHeadPlace::PlaceData PursueService::GetPosition(
    const PursueHeadPlace& place) const {
    const CharacterAgent* agent = _character.Agent();
    const Track* track = agent ? agent->CurrentTrack() : nullptr;
    if (!track) return {};

    const int inRow = _config.HeadInRow;
    // With three heads in a row, index 4 falls in row 1, column 1. HeadInRow must be at least 1,
    // as it divides here.
    const int row = place.Index() / inRow;
    const int column = place.Index() % inRow;
    const float back =
        _config.OffsetFromCharacter + _config.DistanceBetweenHeads.y * static_cast<float>(row);
    const Engine::SplinePath& spline = track->Spline();
    const Engine::SplineSample sample =
        spline.Sample(spline.Travel(agent->Percent().Value(), -back));

    // Five places in rows of three give 3 heads for row 0 and 2 for row 1. The divisor is kept at
    // 1 or more for a lone head.
    const int headsInRow = std::min(static_cast<int>(_places.size()) - inRow * row, inRow);
    const int divisor = std::max(headsInRow - 1, 1);
    float spread = 1.0f;
    switch (_config.Align) {
        case PursueServiceConfig::HeadsAlign::Center: {
            // A partial row keeps the full row's spacing and stays centred; a lone head (and a
            // one-wide formation) stands on the centre line. The smallest positive float keeps
            // the interpolation below well defined.
            const float full = inRow > 1 ? 1.0f / static_cast<float>(inRow - 1) *
                                               static_cast<float>(headsInRow - 1)
                                         : 0.0f;
            spread = std::max(full, std::numeric_limits<float>::min());
            break;
        }
        // The sign picks the side where column 0 stands: the negative end for Left, the positive
        // end for Right.
        case PursueServiceConfig::HeadsAlign::Left: spread = 1.0f; break;
        case PursueServiceConfig::HeadsAlign::Right: spread = -1.0f; break;
    }
    // Without following, the formation stays around the spline's centre line while the runner
    // steers sideways.
    const float follow = _config.FollowToCharacter ? agent->Offset().Value() : 0.0f;
    const float sideways =
        follow + _config.DistanceBetweenHeads.x *
                     Engine::Mathf::Lerp(-spread, spread,
                                         static_cast<float>(column) / static_cast<float>(divisor));
    return {sample.position + sample.right * sideways, sample.rotation};
}

std::vector<Head*> PursueService::GetHeads() const {
    std::vector<Head*> heads;
    heads.reserve(_places.size());
    for (const PlacePtr& place : _places) {
        if (Head* head = place->Head()) heads.push_back(head);
    }
    return heads;
}

void PursueService::Clear() {
    _places.clear();
}

}  // namespace Zorbit
