#pragma once
// BuildHeadLook: makes a head's visible parts under `view` (the head's "View" child): the body
// of its shape and colours with its thirst and mouth shapes (HeadView), the eyes (HeadEyes), the
// water drop (HeadWaterDropView), the hands per stage (HeadEvolveSet with its HeadHands) and the
// effects (HeadVFX). The head's root builder calls it while building a head template.

#include "game/heads/HeadDescription.h"

namespace Engine {
class GameObject;
}

namespace Zorbit {

void BuildHeadLook(Engine::GameObject& view, const HeadLook& look);

}  // namespace Zorbit
