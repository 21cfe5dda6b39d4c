#pragma once
// MainCanvas: the holder of the screen widgets, each set with the scene. It only refers to the
// widgets; they live in the canvas's object tree.

#include "engine/core/Component.h"

namespace Zorbit {

class MoneyLabelUI;
class ResultScreenUI;
class Joystick;
class TutorialUI;
class RewardPraiseUI;
class SettingsButtonUI;
class SettingsUI;
class ShopButtonUI;
class ShopUI;
class UpgradeMenuUI;
class RateScreenUI;

class MainCanvas : public Engine::Component {
public:
    MoneyLabelUI* Money = nullptr;
    ResultScreenUI* Result = nullptr;
    Zorbit::Joystick* Joystick = nullptr;
    TutorialUI* Tutorial = nullptr;
    RewardPraiseUI* RewardPraise = nullptr;
    SettingsButtonUI* SettingsButton = nullptr;
    SettingsUI* Settings = nullptr;
    ShopButtonUI* ShopButton = nullptr;
    ShopUI* Shop = nullptr;
    UpgradeMenuUI* UpgradeMenu = nullptr;
    RateScreenUI* RateUs = nullptr;
};

}  // namespace Zorbit
