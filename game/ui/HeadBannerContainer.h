#pragma once
// HeadBannerContainer: the child of a head that owns the head's two banners, the fight health
// bar (HeadBanner) and the reward badge (RewardHeadBanner).
//
// Contract:
// - Each banner is made once, from its template, on the first Show that needs it, and reused by
//   every later Show and Hide. It is created on the main canvas's HeadBannerLayer rather than
//   under the head (a UI object is drawn by the UI renderer and must not turn with the head);
//   the container destroys its banners when it is destroyed, with the head.
// - Show...(head, duration): shows the banner over `head` with the container's local position
//   as the offset (read at the call), popping in over `duration`.
// - Hide...(duration): scales the banner out over `duration`; before the first Show it does
//   nothing.
// - The layer comes from Construct (the MainCanvas bound in the container) or Setup. Without a
//   layer or a template, Show does nothing. A template whose tree carries no banner of the
//   right kind is a programming error and throws std::logic_error.

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/di/IInjectable.h"
#include "game/ui/BannerHead.h"

namespace Engine {
class RectTransform;
}

namespace Zorbit {

class HeadBanner;
class RewardHeadBanner;

class HeadBannerContainer : public Engine::Component, public Engine::IInjectable {
public:
    void SetTemplates(const Engine::Template& banner, const Engine::Template& rewardBanner);
    void Construct(Engine::DiContainer& container) override;
    void Setup(Engine::RectTransform& layer) { _layer = &layer; }

    void ShowFightBanner(const BannerHead& head, float duration);
    void HideFightBanner(float duration);
    void ShowRewardBanner(const BannerHead& head, float duration);
    void HideRewardBanner(float duration);

    // The banners made so far (null before their first Show or once destroyed).
    HeadBanner* FightBanner() const;
    RewardHeadBanner* RewardBanner() const;

protected:
    void OnDestroy() override;

private:
    template <class T>
    struct Made {
        T* banner = nullptr;
        Engine::AliveToken alive;
        T* Get() const { return alive ? banner : nullptr; }
    };
    template <class T>
    T* GetOrCreate(Made<T>& made, const std::optional<Engine::Template>& source);

    std::optional<Engine::Template> _bannerTemplate;
    std::optional<Engine::Template> _rewardBannerTemplate;
    Engine::RectTransform* _layer = nullptr;
    Made<HeadBanner> _fightBanner;
    Made<RewardHeadBanner> _rewardBanner;
};

}  // namespace Zorbit
