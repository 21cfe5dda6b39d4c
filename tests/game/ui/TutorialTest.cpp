// The tutorial hints on the main canvas: the hand's path through the gesture points, and the
// widget's show and hide rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/TutorialUI.h"
#include "tests/game/ui/MainCanvasFixture.h"

namespace {

class TutorialTest : public GameUITest::MainCanvasFixture {
protected:
    Zorbit::TutorialUI& tutorial() { return *canvas->Tutorial; }
    Engine::CanvasGroup& group() {
        return *tutorial().GetGameObject().GetComponent<Engine::CanvasGroup>();
    }
    Engine::Transform& hand() { return scene->Find("Hand", true)->GetTransform(); }
    bool Shown() { return tutorial().GetGameObject().ActiveSelf(); }
    // The screen positions of a gesture's points, in order.
    std::vector<glm::vec2> PointsOf(const std::string& gesture) {
        Engine::Transform& t = scene->Find(gesture, true)->GetTransform();
        std::vector<glm::vec2> points;
        for (int i = 0; i < t.ChildCount(); ++i) {
            auto* rect = t.GetChild(i).GetGameObject().GetComponent<Engine::RectTransform>();
            points.push_back(rect->ScreenRect().Center());
        }
        return points;
    }
    // The hand's screen position in each of `frames` frames.
    std::vector<glm::vec2> Trace(int frames) {
        std::vector<glm::vec2> trace;
        for (int f = 0; f < frames; ++f) {
            Frames(1);
            trace.push_back(glm::vec2(hand().Position()));
        }
        return trace;
    }
};

// Distance from p to the segment a-b.
float ToSegment(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 ab = b - a;
    const float t = glm::clamp(glm::dot(p - a, ab) / glm::max(glm::dot(ab, ab), 1e-6f), 0.0f, 1.0f);
    return glm::length(p - (a + ab * t));
}

TEST_F(TutorialTest, TheHandRunsThroughEveryPointInOrderOnACurveAndStartsAgainEachDuration) {
    struct Case {
        bool arrows;
        std::string container;
        float bulge;  // how far the curve leaves the straight lines between points, at least
    };
    tutorial().SetDuration(2.0f);
    const int run = 120;  // frames in one run of 2 s
    for (const Case& c : {Case{true, "Arrows", 0.0f}, Case{false, "Infinity", 8.0f}}) {
        SCOPED_TRACE(c.container);
        c.arrows ? tutorial().ShowArrowsTutorial() : tutorial().ShowInfinityTutorial();
        const std::vector<glm::vec2> points = PointsOf(c.container);
        ASSERT_GE(points.size(), 4u);
        Frames(1);  // the frame of the layout: the gesture waits for the next one
        const std::vector<glm::vec2> trace = Trace(2 * run + 1);
        // The path's first step comes in the frame it starts: one frame's travel (under 12).
        EXPECT_LT(glm::length(trace.front() - points.front()), 12.0f)
            << "starts on the first point";
        // Every point is reached, in order, within the first run.
        std::size_t at = 0;
        for (std::size_t i = 0; i < points.size(); ++i) {
            while (at < run && glm::length(trace[at] - points[i]) > 12.0f) ++at;
            EXPECT_LT(at, static_cast<std::size_t>(run)) << "point " << i << " not reached";
        }
        float farthest = 0.0f;
        for (int f = 0; f < run; ++f) {
            float nearest = 1e9f;
            for (std::size_t i = 0; i + 1 < points.size(); ++i) {
                nearest = std::min(nearest, ToSegment(trace[f], points[i], points[i + 1]));
            }
            farthest = std::max(farthest, nearest);
        }
        EXPECT_GE(farthest, c.bulge) << "a Catmull-Rom curve, not straight lines";
        // The loop restarts from the first point: the second run repeats the first.
        for (int f = 0; f < run; f += 10) {
            EXPECT_LT(glm::length(trace[f + run] - trace[f]), 2.0f) << "frame " << f;
        }
        ASSERT_NE(tutorial().Animation(), nullptr);
        EXPECT_TRUE(tutorial().Animation()->IsPlaying());
    }
}

TEST_F(TutorialTest, AHiddenTutorialStaysHidden) {
    // Hidden before the gesture started: it never fades in and never moves the hand.
    tutorial().ShowArrowsTutorial();
    const glm::vec3 handAt = hand().Position();
    tutorial().Hide();
    Frames(2);
    EXPECT_FLOAT_EQ(group().Alpha(), 0.0f);
    EXPECT_EQ(tutorial().Animation(), nullptr);
    Seconds(1.1);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(hand().Position(), handAt);

    // Hidden after a full show, then hidden again: it stays hidden and does not come back.
    tutorial().ShowInfinityTutorial();
    Seconds(1.5);
    ASSERT_FLOAT_EQ(group().Alpha(), 1.0f);
    tutorial().Hide();
    Seconds(1.1);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(tutorial().Animation(), nullptr) << "the hand's path ends with the widget";
    tutorial().Hide();
    Seconds(2.0);
    EXPECT_FALSE(Shown());
    EXPECT_FLOAT_EQ(group().Alpha(), 0.0f);
}

TEST_F(TutorialTest, AShowDuringTheFadeOutWinsWithANewGesture) {
    tutorial().ShowArrowsTutorial();
    Seconds(1.5);
    tutorial().Hide();
    Seconds(0.5);
    tutorial().ShowInfinityTutorial();
    EXPECT_FLOAT_EQ(group().Alpha(), 0.0f) << "shown again from transparent";
    Seconds(2.0);
    EXPECT_TRUE(Shown()) << "the old fade-out does not hide it any more";
    EXPECT_FLOAT_EQ(group().Alpha(), 1.0f);
    EXPECT_TRUE(scene->Find("Infinity", true)->ActiveSelf());
    EXPECT_FALSE(scene->Find("Arrows", true)->ActiveSelf());
    ASSERT_NE(tutorial().Animation(), nullptr);
    EXPECT_TRUE(tutorial().Animation()->IsPlaying());
}

}  // namespace
