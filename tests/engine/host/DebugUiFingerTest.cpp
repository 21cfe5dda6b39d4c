// Which fingers the debug window keeps from the game: only those that went down on it while it
// was shown, and those for their whole press.

#include <gtest/gtest.h>

#include "engine/host/DebugUi.h"

namespace {

using Filter = Engine::DebugUi::FingerFilter;

TEST(DebugUiFingers, AFingerThatWentDownOnTheWindowIsKeptForItsWholePress) {
    Filter filter;
    filter.SetRects({{{0, 20}, {540, 600}}});
    EXPECT_TRUE(filter.TakeDown(1, {100, 300}, true));
    filter.SetRects({});  // the window closed under the finger
    EXPECT_TRUE(filter.TakeMotion(1)) << "its motion stays the window's";
    EXPECT_TRUE(filter.TakeUp(1));
    EXPECT_FALSE(filter.TakeUp(1)) << "a lift is taken once";
    EXPECT_FALSE(filter.TakeMotion(1));
}

TEST(DebugUiFingers, FingersElsewhereOrWithTheWindowHiddenReachTheGame) {
    struct Row {
        const char* name;
        glm::vec2 at;
        bool shown;
    };
    for (const Row& row :
         {Row{"below the window", {100, 700}, true},
          Row{"on the right edge, outside", {540, 300}, true},
          Row{"above the window", {100, 10}, true}, Row{"window hidden", {100, 300}, false}}) {
        Filter filter;
        filter.SetRects({{{0, 20}, {540, 600}}});
        EXPECT_FALSE(filter.TakeDown(7, row.at, row.shown)) << row.name;
        EXPECT_FALSE(filter.TakeMotion(7)) << row.name;
        EXPECT_FALSE(filter.TakeUp(7)) << row.name;
    }
}

TEST(DebugUiFingers, TwoFingersAreTrackedApart) {
    Filter filter;
    filter.SetRects({{{0, 0}, {100, 100}}});
    EXPECT_TRUE(filter.TakeDown(1, {50, 50}, true));
    EXPECT_FALSE(filter.TakeDown(2, {150, 50}, true));
    EXPECT_FALSE(filter.TakeMotion(2));
    EXPECT_FALSE(filter.TakeUp(2));
    EXPECT_TRUE(filter.TakeUp(1));
}

}  // namespace
