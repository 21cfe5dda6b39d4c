/*
 * Keeps the label in step with the stored level through one subscription; calling Setup again
 * replaces it, and without a text mesh a change is ignored.
 */
#include "game/ui/LevelLabelUI.h"

#include <string>

#include "engine/di/DiContainer.h"
#include "engine/ui/Text.h"
#include "game/storage/GameStorage.h"

namespace Zorbit {

void LevelLabelUI::Construct(Engine::DiContainer& container) {
    Setup(container.Resolve<GameStorage>());
}

void LevelLabelUI::Setup(GameStorage& storage) {
    _subscription.Set(storage.CurrentLevel.Subscribe([this](int level) {
        if (_textMesh) _textMesh->SetText("Level " + std::to_string(level + 1));
    }));
}

}  // namespace Zorbit
