/*
 * Changes the stored level and money and reads the texts the HUD labels show. The labels react to
 * storage only after the container has injected them, so each test that relies on stored values
 * injects first and then changes them directly or through the wallet. The money label also pulses
 * in scale on a change, which needs frames to be seen.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/ui/LevelLabelUI.h"
#include "game/ui/MoneyLabelUI.h"
#include "tests/game/ui/MainCanvasFixture.h"

namespace {

class HudLabelsTest : public GameUITest::MainCanvasFixture {
protected:
    Engine::GameObject& LevelObject() { return *scene->Find("Level"); }
    std::string LevelText() {
        return LevelObject().GetComponentInChildren<Engine::Text>()->GetText();
    }
    Engine::Text& MoneyText() {
        return *canvas->Money->GetGameObject().GetComponentInChildren<Engine::Text>();
    }
};

TEST_F(HudLabelsTest, LevelLabelShowsTheIndexPlusOne) {
    container.InjectGameObject(LevelObject());
    struct Case {
        int index;
        const char* text;
    };
    // The stored index counts from zero, so 41 shows as "Level 42".
    for (const Case& c : {Case{0, "Level 1"}, Case{1, "Level 2"}, Case{41, "Level 42"}}) {
        storage->CurrentLevel.SetValue(c.index);
        EXPECT_EQ(LevelText(), c.text);
    }
}

TEST_F(HudLabelsTest, MoneyLabelFollowsTheStoredMoneyFromInjectionOn) {
    storage->Money.SetValue(120);
    EXPECT_EQ(MoneyText().GetText(), "0") << "nothing is shown before the injection";
    Inject(*canvas->Money);
    EXPECT_EQ(MoneyText().GetText(), "120 <sprite=0/>");
    wallet->AddCoins(35);
    EXPECT_EQ(MoneyText().GetText(), "155 <sprite=0/>");
    // Takes the whole 120 + 35 = 155, to show that an empty balance still prints a zero with its
    // sprite.
    wallet->WithdrawCoins(155);
    EXPECT_EQ(MoneyText().GetText(), "0 <sprite=0/>");
}

TEST_F(HudLabelsTest, MoneyPulseNeverGrowsPastItsPeakAndSettlesBack) {
    Inject(*canvas->Money);
    Engine::Transform& text = MoneyText().GetTransform();
    float peak = 0.0f;
    // A new value every 5 frames, faster than one pulse (0.5 s): each completes the last.
    for (int i = 0; i < 12; ++i) {
        wallet->AddCoins(1);
        // Sampling each frame catches the top of the pulse. If a pulse started from the scale the
        // last one had reached, the overlapping pulses would climb past 1.1.
        for (int f = 0; f < 5; ++f) {
            Frames(1);
            peak = std::max(peak, text.LocalScale().x);
        }
    }
    EXPECT_GT(peak, 1.02f);
    EXPECT_LE(peak, 1.1f + 1e-4f);
    Seconds(1.0);
    EXPECT_FLOAT_EQ(text.LocalScale().x, 1.0f);
}

TEST_F(HudLabelsTest, CoinPlaceIsOnTheMoneyBadge) {
    const auto rect =
        canvas->Money->GetGameObject().GetComponent<Engine::RectTransform>()->ScreenRect();
    const glm::vec3 place = canvas->Money->CoinPlace();
    EXPECT_TRUE(rect.Contains({place.x, place.y}));
    EXPECT_GT(place.x, rect.Center().x) << "the coin icon ends the label";
}

}  // namespace
