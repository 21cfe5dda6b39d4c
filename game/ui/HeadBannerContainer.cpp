/*
 * Makes a head's two banners on demand and passes Show and Hide on to them. GetOrCreate does the
 * making: it instantiates a template under the layer and remembers the banner together with its
 * alive token, and both Show methods go through it. The Hide methods, the getters and OnDestroy
 * only ask Made::Get for what is still alive, so they never create a banner. SetTemplates and
 * either Construct or Setup have to run first for a Show to have an effect.
 */
#include "game/ui/HeadBannerContainer.h"

#include <stdexcept>
#include <string>

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/di/DiContainer.h"
#include "engine/ui/RectTransform.h"
#include "game/core/MainCanvas.h"
#include "game/ui/HeadBanner.h"
#include "game/ui/HeadBannerLayer.h"
#include "game/ui/RewardHeadBanner.h"

namespace Zorbit {

void HeadBannerContainer::SetTemplates(const Engine::Template& banner,
                                       const Engine::Template& rewardBanner) {
    _bannerTemplate = banner;
    _rewardBannerTemplate = rewardBanner;
}

void HeadBannerContainer::Construct(Engine::DiContainer& container) {
    const MainCanvas* canvas = container.TryResolve<MainCanvas>();
    // Without a canvas or a layer on it, _layer keeps its value, so one given through Setup stays
    // in use.
    if (!canvas) return;
    if (HeadBannerLayer* layer = HeadBannerLayer::Of(*canvas)) {
        _layer = layer->GetGameObject().GetComponent<Engine::RectTransform>();
    }
}

template <class T>
T* HeadBannerContainer::GetOrCreate(Made<T>& made, const std::optional<Engine::Template>& source) {
    // A banner destroyed elsewhere reads as null here, so the next Show builds a new one.
    if (T* banner = made.Get()) return banner;
    if (!_layer || !source) return nullptr;
    Engine::GameObject& root =
        GetGameObject().GetScene().Instantiate(*source, &_layer->GetTransform());
    T* banner = root.GetComponentInChildren<T>(true);
    if (!banner) {
        throw std::logic_error("HeadBannerContainer: the template '" + source->GetName() +
                               "' carries no banner of the kind asked for");
    }
    // The token is stored with the pointer so that Get() can tell a live banner from a dangling
    // address.
    made = {banner, banner->GetAliveToken()};
    return banner;
}

void HeadBannerContainer::ShowFightBanner(const BannerHead& head, float duration) {
    if (HeadBanner* banner = GetOrCreate(_fightBanner, _bannerTemplate)) {
        banner->Show(head, GetTransform().LocalPosition(), duration);
    }
}

void HeadBannerContainer::HideFightBanner(float duration) {
    if (HeadBanner* banner = _fightBanner.Get()) banner->Hide(duration);
}

void HeadBannerContainer::ShowRewardBanner(const BannerHead& head, float duration) {
    if (RewardHeadBanner* banner = GetOrCreate(_rewardBanner, _rewardBannerTemplate)) {
        banner->Show(head, GetTransform().LocalPosition(), duration);
    }
}

void HeadBannerContainer::HideRewardBanner(float duration) {
    if (RewardHeadBanner* banner = _rewardBanner.Get()) banner->Hide(duration);
}

HeadBanner* HeadBannerContainer::FightBanner() const {
    return _fightBanner.Get();
}

RewardHeadBanner* HeadBannerContainer::RewardBanner() const {
    return _rewardBanner.Get();
}

void HeadBannerContainer::OnDestroy() {
    // The alive check skips a banner that was never made or is already gone.
    if (HeadBanner* banner = _fightBanner.Get()) Engine::Destroy(banner->GetGameObject());
    if (RewardHeadBanner* banner = _rewardBanner.Get()) {
        Engine::Destroy(banner->GetGameObject());
    }
}

}  // namespace Zorbit
