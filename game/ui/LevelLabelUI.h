#pragma once
// LevelLabelUI: the level number at the top of the screen. From Construct (or Setup) on it follows
// GameStorage::CurrentLevel and reads "Level " followed by the 0-based index plus one.

#include "engine/core/Component.h"
#include "engine/di/IInjectable.h"
#include "engine/rx/SerialDisposable.h"

namespace Engine {
class Text;
}

namespace Zorbit {

class GameStorage;

class LevelLabelUI : public Engine::Component, public Engine::IInjectable {
public:
    void SetTextMesh(Engine::Text* text) { _textMesh = text; }
    void Construct(Engine::DiContainer& container) override;
    void Setup(GameStorage& storage);

protected:
    void OnDestroy() override { _subscription.Dispose(); }

private:
    Engine::Text* _textMesh = nullptr;
    Engine::SerialDisposable _subscription;
};

}  // namespace Zorbit
