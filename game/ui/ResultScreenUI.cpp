#include "game/ui/ResultScreenUI.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/services/AdService.h"
#include "game/storage/Wallet.h"
#include "game/ui/UITweens.h"

namespace Zorbit {

namespace {
constexpr float kBackgroundDuration = 0.3f;
constexpr float kPanelDuration = 0.6f;
constexpr float kButtonDuration = 0.35f;
}  // namespace

void ResultScreenUI::SetParts(const Parts& parts) {
    if (_parts.button && _buttonToken != 0) _parts.button->OnClick().RemoveListener(_buttonToken);
    _parts = parts;
    _buttonToken = 0;
    if (_parts.button) {
        _buttonToken = _parts.button->OnClick().AddListener([this] { OnButton(); });
    }
    if (_parts.background) _backgroundAlpha = _parts.background->Alpha();
}

void ResultScreenUI::Construct(Engine::DiContainer& container) {
    LevelResultStatsService& stats = container.Resolve<LevelResultStatsService>();
    AdService& ad = container.Resolve<AdService>();
    Setup([&stats] { return stats.CurrentData(); }, &ad, container.Resolve<Wallet>());
}

void ResultScreenUI::Setup(DataSource data, AdService* ad, Wallet& wallet) {
    _source = std::move(data);
    _ad = ad;
    _wallet = &wallet;
}

void ResultScreenUI::Show(std::function<void()> callback) {
    _callback = std::move(callback);
    GetGameObject().SetActive(true);
    _data = _source ? _source() : LevelResultStatsService::Data{};
    _waiting = true;
    const bool complete = _data.IsLevelComplete();
    if (_parts.title) _parts.title->SetText(complete ? "LEVEL COMPLETE" : "LEVEL FAILED");
    const Look& look = complete ? _completeLook : _failedLook;
    if (_parts.ribbon) _parts.ribbon->SetColor(look.ribbonColor);
    if (_parts.mark) {
        _parts.mark->SetSprite(look.mark);
        _parts.mark->SetColor(look.markColor);
    }
    if (_parts.rewardLabel) {
        const bool paid = _data.LevelReward > 0;
        _parts.rewardLabel->GetGameObject().SetActive(paid);
        if (paid) _parts.rewardLabel->SetText("+" + std::to_string(_data.LevelReward) + _coinIcon);
    }
    if (_parts.buttonLabel) _parts.buttonLabel->SetText(complete ? "CONTINUE" : "TRY AGAIN");
    Animate();
}

void ResultScreenUI::Animate() {
    UITweens::Kill(_animation);
    auto sequence = Engine::Tweens::Sequence();
    if (_parts.background) {
        _parts.background->SetAlpha(0.0f);
        sequence->Append(
            UITweens::FadeGraphic(*_parts.background, _backgroundAlpha, kBackgroundDuration));
    }
    if (_parts.panel) {
        Engine::Transform& panel = _parts.panel->GetTransform();
        panel.SetLocalScale(glm::vec3(0.0f));
        sequence->Join(
            Engine::Tweens::Scale(panel, 1.0f, kPanelDuration)->SetEase(Engine::Ease::OutBack));
    }
    if (_parts.button) {
        Engine::Transform& button = _parts.button->GetTransform();
        button.SetLocalScale(glm::vec3(0.0f));
        sequence->Append(
            Engine::Tweens::Scale(button, 1.0f, kButtonDuration)->SetEase(Engine::Ease::OutBack));
    }
    sequence->SetLink(GetGameObject());
    _animation = sequence;
}

void ResultScreenUI::OnButton() {
    if (!_waiting) return;
    _waiting = false;
    if (_data.IsLevelComplete() && _wallet) {
        const int reward = _source ? _source().LevelReward : _data.LevelReward;
        _wallet->AddCoins(reward);
    }
    Hide();
}

void ResultScreenUI::Hide() {
    _waiting = false;
    UITweens::Kill(_animation, true);
    GetGameObject().SetActive(false);
    if (auto callback = std::exchange(_callback, nullptr)) callback();
}

void ResultScreenUI::OnDestroy() {
    UITweens::Kill(_animation);
}

}  // namespace Zorbit
