#pragma once
// ShopButtonUI: the main menu's entry to the head shop, with an alert badge for new items.
//
// Contract:
// - IsAvailable(): GameStorage::CurrentLevel >= AvailableFrosmlevel() (the first 0-based level
//   index with a shop, 1 unless set). Without a storage it is not available.
// - Show() does nothing unless available. When available it makes the button interactable and
//   slides it to the enable place over Duration() (ease out-back); while GameStorage::NewShopItems
//   is set, once the slide ends an idle loop starts: wait IdleDelay(), move to the idle place over
//   IdleDuration(), back over IdleDuration() (ease out-bounce), forever.
// - Hide() kills both animations, makes the button non-interactable and slides it to the disable
//   place over Duration().
// - The alert badge is shown exactly while GameStorage::NewShopItems is set, from Construct (or
//   Setup) on.
// - Clicked() emits once per click while the button is interactable.

#include "engine/core/Component.h"
#include "engine/di/IInjectable.h"
#include "engine/rx/Observable.h"
#include "engine/rx/SerialDisposable.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIEvent.h"

namespace Engine {
class Button;
class GameObject;
class RectTransform;
}  // namespace Engine

namespace Zorbit {

class GameStorage;

class ShopButtonUI : public Engine::Component, public Engine::IInjectable {
public:
    struct Parts {
        Engine::Button* button = nullptr;
        Engine::GameObject* alertIcon = nullptr;
        Engine::RectTransform* enableRect = nullptr;
        Engine::RectTransform* disableRect = nullptr;
        Engine::RectTransform* idleRect = nullptr;
    };

    void SetParts(const Parts& parts);
    void Construct(Engine::DiContainer& container) override;
    void Setup(GameStorage& storage);

    int AvailableFrosmlevel() const { return _availableFrosmlevel; }
    void SetAvailableFrosmlevel(int levelIndex) { _availableFrosmlevel = levelIndex; }
    float Duration() const { return _duration; }
    float IdleDuration() const { return _idleDuration; }
    float IdleDelay() const { return _idleDelay; }
    void SetTimings(float duration, float idleDuration, float idleDelay);

    bool IsAvailable() const;
    void Show();
    void Hide();
    Engine::Observable<Engine::Unit> Clicked() const { return _clicked.AsObservable(); }

protected:
    void OnDestroy() override;

private:
    bool HasNewItems() const;
    void StartIdle();
    void KillAnimations();

    Parts _parts;
    int _availableFrosmlevel = 1;
    float _duration = 0.45f;
    float _idleDuration = 0.3f;
    float _idleDelay = 1.5f;
    GameStorage* _storage = nullptr;
    Engine::Subject<Engine::Unit> _clicked;
    Engine::UIEvent<>::Token _clickToken = 0;
    Engine::SerialDisposable _alertSubscription;
    Engine::TweenPtr _slide;
    Engine::TweenPtr _idle;
};

}  // namespace Zorbit
