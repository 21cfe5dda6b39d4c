/*
 * Collects layout requests in one shared queue and carries them out later in batches.
 * MarkLayoutForRebuild climbs to the layout root and queues it, and RebuildPending empties the
 * queue into Rebuild, which ForceRebuildLayoutImmediate calls directly. Rebuild flattens the
 * active tree into a list and passes over it four times, widths before heights. A shared flag
 * makes marks and RebuildPending do nothing while a rebuild runs.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

// The raw pointer may outlive its object, so the token has to be checked before rect is
// dereferenced.
struct Queued {
    RectTransform* rect;
    AliveToken token;
};

struct State {
    std::vector<Queued> queue;
    bool rebuilding = false;
    long long count = 0;
};

State& GetState() {
    static State state;
    return state;
}

// Layout interfaces are only ever implemented by components.
template <class T>
bool IsActive(T* item) {
    // The interfaces do not derive from Component, so a dynamic_cast is needed to reach the
    // enabled state.
    const auto* component = dynamic_cast<const Component*>(item);
    return component != nullptr && component->IsActiveAndEnabled();
}

template <class T>
bool HasActive(const GameObject& go) {
    for (T* item : go.GetComponents<T>()) {
        if (IsActive(item)) return true;
    }
    return false;
}

template <class T>
std::vector<T*> Active(const GameObject& go) {
    std::vector<T*> result;
    for (T* item : go.GetComponents<T>()) {
        if (IsActive(item)) result.push_back(item);
    }
    return result;
}

void CollectPreOrder(GameObject& go, std::vector<GameObject*>& out) {
    // An inactive object cuts off its whole subtree, so none of its descendants are visited.
    if (!go.ActiveInHierarchy()) return;
    out.push_back(&go);
    Transform& t = go.GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i) CollectPreOrder(t.GetChild(i).GetGameObject(), out);
}

void RunControllers(const std::vector<GameObject*>& objects, bool horizontal) {
    for (GameObject* go : objects) {
        const auto controllers = Active<ILayoutController>(*go);
        // Two passes let an object settle its own size before its groups divide that size among
        // the children.
        for (bool self : {true, false}) {
            for (ILayoutController* c : controllers) {
                if (c->IsSelfController() != self) continue;
                if (horizontal) {
                    c->SetLayoutHorizontal();
                } else {
                    c->SetLayoutVertical();
                }
            }
        }
    }
}

void RunInputs(const std::vector<GameObject*>& objects, bool horizontal) {
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
        for (ILayoutElement* e : Active<ILayoutElement>(**it)) {
            if (horizontal) {
                e->CalculateLayoutInputHorizontal();
            } else {
                e->CalculateLayoutInputVertical();
            }
        }
    }
}

}  // namespace

void LayoutRebuilder::Rebuild(RectTransform& root) {
    State& s = GetState();
    // A rebuild started from inside another must not clear the flag, or the rest of the outer one
    // would accept marks again.
    const bool outer = !s.rebuilding;
    s.rebuilding = true;
    ++s.count;
    // Pre-order is parents before children; reversed it has every child before its parent.
    std::vector<GameObject*> objects;
    CollectPreOrder(root.GetGameObject(), objects);
    RunInputs(objects, true);
    RunControllers(objects, true);
    RunInputs(objects, false);
    RunControllers(objects, false);
    for (GameObject* go : objects) {
        // The passes above may have resized groups; without this, their next LateUpdate would take
        // that for a change and queue another rebuild.
        for (LayoutGroup* group : Active<LayoutGroup>(*go)) group->RememberSignature();
    }
    if (outer) s.rebuilding = false;
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    State& s = GetState();
    if (s.rebuilding) return;
    RectTransform* root = &rect;
    // The climb stops at the first parent without an active group. For an item in a column inside
    // a row the root is the row, provided both have groups and the row's parent does not.
    for (RectTransform* parent = root->ParentRect();
         parent && HasActive<LayoutGroup>(parent->GetGameObject()); parent = parent->ParentRect()) {
        root = parent;
    }
    if (!HasActive<ILayoutController>(root->GetGameObject())) return;
    // Checking the token as well as the address keeps a dead entry from hiding a new object that
    // reuses its memory.
    const bool queued = std::any_of(s.queue.begin(), s.queue.end(), [root](const Queued& q) {
        return q.rect == root && q.token.IsAlive();
    });
    if (!queued) s.queue.push_back({root, root->GetAliveToken()});
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
    // The queue is left alone, so a root that was already marked is still rebuilt by the next
    // RebuildPending.
    Rebuild(rect);
}

void LayoutRebuilder::RebuildPending() {
    State& s = GetState();
    if (s.rebuilding) return;
    // Entries leave the queue before any work starts, so destroyed or inactive roots are dropped,
    // not retried later.
    std::vector<Queued> batch = std::move(s.queue);
    s.queue.clear();
    for (const Queued& q : batch) {
        if (q.token && q.rect->GetGameObject().ActiveInHierarchy()) Rebuild(*q.rect);
    }
}

int LayoutRebuilder::PendingCount() {
    // Counts entries whose object has since been destroyed as well, until RebuildPending discards
    // them.
    return static_cast<int>(GetState().queue.size());
}

bool LayoutRebuilder::IsRebuilding() {
    return GetState().rebuilding;
}

long long LayoutRebuilder::RebuildCount() {
    return GetState().count;
}

}  // namespace Engine
