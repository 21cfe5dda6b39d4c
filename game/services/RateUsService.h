#pragma once
// RateUsService: asks the player once per installation, on the configured level, whether they
// like the game, and on yes asks the store for a review.
//
// Contract: CanShow is false once RateUsShowed is stored; otherwise true exactly on the stored
// level ShowOnLevel. ShowIfEnable opens the rate screen when CanShow holds. On OK the review
// request starts and is not waited for; either answer stores RateUsShowed and hides the screen.
// A review request still running when the service goes is abandoned.

#include <memory>

#include "engine/rx/CompositeDisposable.h"

namespace Zorbit {

class GameStorage;
class IGameReviewRequester;
class MainCanvas;
class RateUsServiceConfig;

class RateUsService {
public:
    // The requester is made for this service (the container makes a new one per request) and
    // owned by it.
    RateUsService(std::unique_ptr<IGameReviewRequester> reviewRequester, MainCanvas& canvas,
                  RateUsServiceConfig& config, GameStorage& gameStorage);
    ~RateUsService();
    bool CanShow() const;
    void ShowIfEnable();

private:
    std::unique_ptr<IGameReviewRequester> _reviewRequester;
    MainCanvas& _canvas;
    RateUsServiceConfig& _config;
    GameStorage& _gameStorage;
    // After the requester: its running request goes first.
    Engine::CompositeDisposable _composite;
};

}  // namespace Zorbit
