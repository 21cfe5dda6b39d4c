/*
 * Checks the two halves of the reward spinner without the result screen: the pointer's model,
 * which moves along a line from 0 to 1, and the row of cells, which turns a position on that line
 * into a multiplier. The model is stepped by running frames of the scene although it is never
 * attached to it, so the tests rely on engine-wide state that the fixture resets before and after
 * each test. The row is built by hand from a list of multipliers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/host/HeadlessLoop.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIObject.h"
#include "game/ui/SpinnerLineCellContainerUI.h"
#include "game/ui/SpinnerLineCellUI.h"
#include "game/ui/SpinnerLinePointerUI.h"
#include "tests/engine/core/Journal.h"

namespace {

using Model = Zorbit::SpinnerLinePointerUI::Model;

class ResultSpinnerTest : public ::testing::Test {
protected:
    void SetUp() override { EngineTest::ResetEngineGlobals(); }
    void TearDown() override {
        // The scene goes first, while the engine state its objects were made with is still there,
        // and only then is that state cleared for the next test.
        scene.reset();
        EngineTest::ResetEngineGlobals();
    }
    void Frames(int n) { Engine::HeadlessLoop::RunFrames(*scene, n); }

    // A row of cells with these multipliers, each with a highlight and a label.
    Zorbit::SpinnerLineCellContainerUI& Row(std::vector<int> multipliers) {
        Engine::GameObject& row = scene->CreateGameObject("Row");
        std::vector<Zorbit::SpinnerLineCellUI*> cells;
        for (int m : multipliers) {
            Engine::RectTransform& cell = Engine::CreateUIObject(*scene, "Cell");
            cell.GetTransform().SetParent(&row.GetTransform());
            auto& highlight = Engine::CreateUIObject(*scene, "Highlight")
                                  .GetGameObject()
                                  .AddComponent<Engine::Image>();
            auto& label = Engine::CreateUIObject(*scene, "Label")
                              .GetGameObject()
                              .AddComponent<Engine::Text>();
            auto& ui = cell.GetGameObject().AddComponent<Zorbit::SpinnerLineCellUI>();
            ui.SetMultiplicator(m);
            // The cell gets plain pointers to its highlight and label, which live elsewhere in the
            // scene and not under the cell.
            ui.SetParts(&highlight, &label);
            ui.SetMinMaxFade({0.2f, 0.9f});
            cells.push_back(&ui);
        }
        auto& container = row.AddComponent<Zorbit::SpinnerLineCellContainerUI>();
        container.SetCells(std::move(cells));
        return container;
    }

    std::unique_ptr<Engine::Scene> scene = std::make_unique<Engine::Scene>();
};

TEST_F(ResultSpinnerTest, EveryStepIsReflectedBackInsideTheLine) {
    struct Case {
        const char* name;
        float init;
        bool forward;
        float speed;  // line lengths per second; a frame is 1/60 s
        float raw;    // after the first frame
        bool forwardAfter;
    };
    // A step is speed / 60, folded back at each end and turning the direction each time. For 0.9
    // at speed 12 the step is 0.2, so 1.1 folds to 0.9 going back. For 0.2 at speed 150 the step
    // is 2.5: 2.7 folds to -0.7 and then to 0.7, forward again after two turns. At speed 210, 3.7
    // folds to -1.7, then 1.7, then 0.3, and three turns leave it going back.
    for (const Case& c : {
             Case{"inside", 0.5f, true, 6.0f, 0.6f, true},
             Case{"off the far end", 0.9f, true, 12.0f, 0.9f, false},
             Case{"off the near end", 0.1f, false, 12.0f, 0.1f, true},
             Case{"past both ends in one frame", 0.2f, true, 150.0f, 0.7f, true},
             Case{"past both ends, then the far one again", 0.2f, true, 210.0f, 0.3f, false},
             Case{"standing", 0.4f, false, 0.0f, 0.4f, false},
         }) {
        SCOPED_TRACE(c.name);
        Model model;
        model.SetInitValue(c.init);
        model.SetMoveForward(c.forward);
        model.SetSpeed(c.speed);
        model.Play();
        Frames(1);
        EXPECT_NEAR(model.RawValue(), c.raw, 1e-4);
        EXPECT_EQ(model.IsMovingForward(), c.forwardAfter);
    }
}

TEST_F(ResultSpinnerTest, PlayRestartsFromTheStartAndStopHoldsThePosition) {
    Model model;
    model.SetInitValue(0.25f);
    model.SetSpeed(0.6f);
    model.SetMoveForward(false);
    model.Play();
    // 60 steps of 0.01 backwards from 0.25 reach the near end and turn there, so the model is
    // moving forward when it stops. The second Play therefore has to restore the direction as well
    // as the position.
    Frames(60);
    model.Stop();
    const float stopped = model.RawValue();
    Frames(30);
    EXPECT_FLOAT_EQ(model.RawValue(), stopped);
    model.Play();
    Frames(1);
    EXPECT_NEAR(model.RawValue(), 0.25f - 0.01f, 1e-5);
    EXPECT_FALSE(model.IsMovingForward());
    model.Dispose();
    Frames(5);
    EXPECT_NEAR(model.RawValue(), 0.24f, 1e-5) << "disposing stops it";
}

TEST_F(ResultSpinnerTest, TheCellUnderTheFactorIsClampedToTheRow) {
    Zorbit::SpinnerLineCellContainerUI& row = Row({2, 3, 5, 3, 4});
    struct Case {
        float factor;
        int multiplicator;
    };
    // Five cells cover 0.2 of the line each, and a boundary belongs to the cell after it: 0.199 is
    // in the first, 0.2 in the second. A factor of 1 would point past the end, so it takes the
    // last cell, and values outside 0..1 take the nearest end.
    for (const Case& c : {Case{-0.5f, 2}, Case{0.0f, 2}, Case{0.199f, 2}, Case{0.2f, 3},
                          Case{0.5f, 5}, Case{0.999f, 4}, Case{1.0f, 4}, Case{7.0f, 4}}) {
        EXPECT_EQ(row.GetMultiplicator(c.factor), c.multiplicator) << c.factor;
    }
    EXPECT_EQ(Row({}).GetMultiplicator(0.5f), 1) << "an empty row multiplies by 1";
}

TEST_F(ResultSpinnerTest, AHighlightPulsesOneCellUntilUnhighlighted) {
    Zorbit::SpinnerLineCellContainerUI& row = Row({2, 3, 5});
    row.Setup();
    row.UnhighlightAll();
    // In a row of three, 0.5 * 3 = 1.5 falls in the cell with index 1.
    row.Highlight(0.5f);
    Frames(10);
    const auto* middle = row.Cells()[1];
    EXPECT_TRUE(middle->IsHighlighted());
    EXPECT_FALSE(row.Cells()[0]->IsHighlighted());
    row.UnhighlightAll();
    EXPECT_FALSE(middle->IsHighlighted());
}

}  // namespace
