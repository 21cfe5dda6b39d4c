#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/di/DiContainer.h"
#include "game/presentation/AudioService.h"
#include "game/storage/GameStorage.h"

namespace {

class AudioServiceTest : public ::testing::Test {
protected:
    Engine::Scene scene;
    Engine::DiContainer container;
    Zorbit::AudioService& audio =
        scene.CreateGameObject("Audio").AddComponent<Zorbit::AudioService>();
};

TEST_F(AudioServiceTest, InjectionHandsItTheGameStorage) {
    auto& storage = scene.CreateGameObject("Storage").AddComponent<Zorbit::GameStorage>();
    container.BindInstance(storage);
    EXPECT_EQ(audio.Storage(), nullptr);
    container.InjectGameObject(audio.GetGameObject());
    EXPECT_EQ(audio.Storage(), &storage);
}

TEST_F(AudioServiceTest, WithoutGameStorageInjectionFails) {
    EXPECT_THROW(container.InjectGameObject(audio.GetGameObject()), std::logic_error);
    EXPECT_EQ(audio.Storage(), nullptr);
}

}  // namespace
