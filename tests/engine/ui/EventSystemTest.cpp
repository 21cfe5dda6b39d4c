/*
 * Drives a scripted pointer through the event system and checks which objects receive which
 * events. Overlapping buttons establish who wins the raycast, and button tests cover release
 * position and the over-UI queries. A logging component then records exact event order for drags,
 * for targets that vanish during delivery and for a system switched off mid-press. Pointer steps
 * are scripted first and take effect as frames run, so each check depends on the frames played
 * before it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Destroy.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "tests/engine/ui/UIFixture.h"

using namespace Engine;

namespace {

// Two overlapping buttons of the same size at the canvas centre; "top" is the later sibling.
struct OverlapCase {
    const char* name;
    // Runs after both buttons exist and before the press, so a case may reorder, reparent or add
    // components. Expected counts of 0 and 0 mean the top button stopped the ray without clicking;
    // 1 and 0 mean the ray reached the bottom one.
    std::function<void(Button& bottom, Button& top)> arrange;
    int bottomClicks;
    int topClicks;
};

void PrintTo(const OverlapCase& c, std::ostream* os) {
    *os << c.name;
}

// UIFixture already brings in the GoogleTest base class, so only the parameter interface is added;
// TestWithParam would bring in a second one.
class OverlappingButtons : public UITest::UIFixture,
                           public testing::WithParamInterface<OverlapCase> {};

TEST_P(OverlappingButtons, OnlyTheTopmostTargetClicks) {
    int bottomClicks = 0;
    int topClicks = 0;
    Button& bottom = AddButton("bottom", {0, 0}, {200, 100}, bottomClicks);
    Button& top = AddButton("top", {0, 0}, {200, 100}, topClicks);
    GetParam().arrange(bottom, top);
    // Press and release are split around a frame so that the over-UI query is made while the
    // pointer is still down.
    pointer.Press(Center());
    Frames(1);
    EXPECT_TRUE(events->IsPointerOverUI(0)) << "already on the frame of the press";
    pointer.Release();
    Play();
    EXPECT_EQ(bottomClicks, GetParam().bottomClicks);
    EXPECT_EQ(topClicks, GetParam().topClicks);
}

INSTANTIATE_TEST_SUITE_P(
    Table, OverlappingButtons,
    testing::Values(
        OverlapCase{"LaterSiblingIsOnTop", [](Button&, Button&) {}, 0, 1},
        OverlapCase{"SiblingOrderDecides",
                    [](Button&, Button& top) { top.GetTransform().SetAsFirstSibling(); }, 1, 0},
        OverlapCase{"NonBlockingGroupLetsTheRayThrough",
                    [](Button&, Button& top) {
                        top.GetGameObject().AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
                    },
                    1, 0},
        OverlapCase{"NonInteractableButtonEatsTheRay",
                    [](Button&, Button& top) { top.SetInteractable(false); }, 0, 0},
        OverlapCase{"NonInteractableGroupEatsTheRay",
                    [](Button&, Button& top) {
                        // Unlike SetBlocksRaycasts(false) above, this leaves the button in the
                        // raycast: it cannot click, but it still hides the one below.
                        top.GetGameObject().AddComponent<CanvasGroup>().SetInteractable(false);
                    },
                    0, 0},
        OverlapCase{"NoRaycastTargetIsSkipped",
                    [](Button&, Button& top) {
                        top.GetGameObject().GetComponent<Image>()->SetRaycastTarget(false);
                    },
                    1, 0},
        OverlapCase{"HigherCanvasSortOrderWinsOverHierarchy",
                    [](Button& bottom, Button&) {
                        // Move the bottom button onto its own canvas drawn above the first.
                        Scene& s = bottom.GetGameObject().GetScene();
                        Canvas& overlay = CreateCanvas(s, "overlay");
                        overlay.SetSortOrder(5);
                        // The button moves to the new canvas and must still lie under the screen
                        // centre, since the press there is expected to reach it.
                        bottom.GetTransform().SetParent(&overlay.GetTransform(), false);
                    },
                    1, 0}),
    [](const testing::TestParamInfo<OverlapCase>& p) { return std::string(p.param.name); });

class EventSystemFixture : public UITest::UIFixture {};

TEST_F(EventSystemFixture, ReleasingOutsideCancelsTheClickAndPointerLeavesUI) {
    int clicks = 0;
    AddButton("b", {0, 0}, {200, 100}, clicks);
    // The target is 300 px from the centre, well beyond the button's edge. Four frames cover the
    // press and the three drag steps, leaving the pointer outside but still held.
    pointer.Press(Center()).DragTo(Center() + glm::vec2(0, 300), 3);
    Frames(4);
    EXPECT_FALSE(events->IsPointerOverUI(0));
    // The two queries differ here: one follows the pointer's present position, the other remembers
    // where the press began.
    EXPECT_TRUE(events->PressStartedOverUI(0));
    pointer.Release();
    Play();
    EXPECT_EQ(clicks, 0);

    // Coming back over it before the release still clicks.
    pointer.Press(Center())
        .DragTo(Center() + glm::vec2(0, 300), 3)
        .DragTo(Center() + glm::vec2(5, 0), 3)
        .Release();
    Play();
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemFixture, TouchOnEmptyScreenIsNotOverUI) {
    int clicks = 0;
    AddButton("b", {0, 0}, {200, 100}, clicks);
    pointer.Press({20, 20});
    Frames(1);
    EXPECT_FALSE(events->IsPointerOverUI(0));
    EXPECT_FALSE(events->PressStartedOverUI(0));
    EXPECT_EQ(events->CurrentRaycast(0), nullptr);
}

// Records the events it receives, in order.
class Probe : public Component,
              public IPointerDownHandler,
              public IPointerUpHandler,
              public IPointerClickHandler,
              public IBeginDragHandler,
              public IDragHandler,
              public IEndDragHandler {
public:
    // The log is kept by reference, so it must outlive every event delivered to the probe.
    explicit Probe(std::vector<std::string>& log) : _log(log) {}
    std::function<void(const std::string&)> onEvent;

    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnBeginDrag(PointerEventData& d) override {
        // Measured from the press point, this shows how far the pointer had really moved when the
        // drag was recognised.
        beginOffset = glm::length(d.position - d.pressPosition);
        Note("begin");
    }
    void OnDrag(PointerEventData& d) override {
        // Overwritten on each drag event, so after a gesture it holds the final step only.
        lastDelta = d.delta;
        Note("drag");
    }
    void OnEndDrag(PointerEventData&) override { Note("end"); }

    float beginOffset = 0.0f;
    glm::vec2 lastDelta{0.0f};

private:
    // The event is logged before the hook runs, so an event whose hook deactivates or destroys the
    // object still appears in the log. The name prefix tells probes on different objects apart.
    void Note(const std::string& what) {
        _log.push_back(GetGameObject().GetName() + ":" + what);
        if (onEvent) onEvent(what);
    }
    std::vector<std::string>& _log;
};

TEST_F(EventSystemFixture, DragStartsPastTheScaledThresholdAndEndsWithoutAClick) {
    SetScreen(1440, 2560);  // scale 2: the 10-unit threshold is 20 px
    Frames(1);
    std::vector<std::string> log;
    Image& image = AddImage("p", {0, 0}, {300, 300});
    Probe& probe = image.GetGameObject().AddComponent<Probe>(log);
    const glm::vec2 c = Center();
    // Only 1 px short of the threshold, and deliberately not released: the next moves continue the
    // same press.
    pointer.Press(c).DragTo(c + glm::vec2(19, 0), 1);
    Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"p:down"})) << "19 px is under the threshold";
    // The move to 24 px crosses the threshold and yields both begin and the first drag; the move
    // to 40 px yields the second. Pressed and dragged object are the same here, and the expected
    // order puts click between up and end.
    pointer.DragTo(c + glm::vec2(24, 0), 1).DragTo(c + glm::vec2(40, 0), 1).Release();
    Play();
    EXPECT_EQ(log, (std::vector<std::string>{"p:down", "p:begin", "p:drag", "p:drag", "p:up",
                                             "p:click", "p:end"}));
    // The offset is the sampled pointer position, 24 px, not the 20 px threshold. The last delta
    // is one step, 40 - 24 = 16, not the distance from the press.
    EXPECT_FLOAT_EQ(probe.beginOffset, 24.0f);
    EXPECT_EQ(probe.lastDelta, glm::vec2(16, 0));
}

TEST_F(EventSystemFixture, DragHandledByAParentTakesThePressAwayFromTheChild) {
    std::vector<std::string> log;
    Image& list = AddImage("list", {0, 0}, {400, 400});
    list.GetGameObject().AddComponent<Probe>(log);
    int clicks = 0;
    AddButton("item", {0, 0}, {100, 100}, clicks, &list.GetRectTransform());
    // The pointer returns to the centre before release, so it is over the item again. The missing
    // click therefore comes from the list taking over the drag, not from releasing elsewhere.
    pointer.Press(Center()).DragTo(Center() + glm::vec2(0, 30), 3).DragTo(Center(), 3).Release();
    Play();
    EXPECT_EQ(clicks, 0) << "the list scrolled; the item must not click";
    // The list's probe also handles pointer down, yet its first entry is begin: the press itself
    // went to the button child.
    EXPECT_EQ(log.front(), "list:begin");
    EXPECT_EQ(log.back(), "list:end");
}

TEST_F(EventSystemFixture, HandlersMayDestroyOrDeactivateTargetsMidDelivery) {
    std::vector<std::string> log;
    Image& image = AddImage("p", {0, 0}, {300, 300});
    Probe& probe = image.GetGameObject().AddComponent<Probe>(log);
    GameObject& go = image.GetGameObject();
    probe.onEvent = [&go](const std::string& what) {
        if (what == "begin") go.SetActive(false);
    };
    pointer.Press(Center()).DragTo(Center() + glm::vec2(50, 0), 2).Release();
    Play();
    // Deactivated at begin-drag: no drag, up, click or end follow.
    EXPECT_EQ(log, (std::vector<std::string>{"p:down", "p:begin"}));

    log.clear();
    go.SetActive(true);
    // Taken while the object is alive, because after destruction the token, not the go reference,
    // is what may be asked.
    const AliveToken token = go.GetAliveToken();
    // Replaces the first hook, so this round reacts to up alone. The object was reactivated above,
    // since an inactive one would receive no tap.
    probe.onEvent = [&go](const std::string& what) {
        if (what == "up") Destroy(go);
    };
    pointer.Tap(Center());
    Play();
    // Queued for destruction at pointer-up: the click is not delivered to a dying object, and
    // the frames after its end touch nothing of it (the sanitizers would see it).
    EXPECT_EQ(log, (std::vector<std::string>{"p:down", "p:up"}));
    EXPECT_FALSE(token.IsAlive());
}

TEST_F(EventSystemFixture, DisablingTheEventSystemMidPressCancelsWithoutClick) {
    std::vector<std::string> log;
    Image& image = AddImage("p", {0, 0}, {300, 300});
    image.GetGameObject().AddComponent<Probe>(log);
    pointer.Press(Center());
    // The down must be delivered before the system is disabled; otherwise there would be no press
    // to cancel. The expected up closes that press although the release is scripted only
    // afterwards, and no click follows.
    Frames(1);
    events->SetEnabled(false);
    pointer.Release();
    Play();
    EXPECT_EQ(log, (std::vector<std::string>{"p:down", "p:up"}));
}

}  // namespace
