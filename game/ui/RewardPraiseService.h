#pragma once
// RewardPraiseService: shows a random word of praise when a head is saved at the last moment.
//
// Contract: ShowPraise() picks one entry of the config's praises uniformly at random (the
// engine's Random) and shows it on the main canvas's RewardPraiseUI. With no praises, or no praise
// widget on the canvas, it does nothing.

namespace Zorbit {

class MainCanvas;
class RewardPraiseConfig;

class RewardPraiseService {
public:
    RewardPraiseService(RewardPraiseConfig& config, MainCanvas& canvas);

    void ShowPraise();

private:
    RewardPraiseConfig& _config;
    MainCanvas& _canvas;
};

}  // namespace Zorbit
