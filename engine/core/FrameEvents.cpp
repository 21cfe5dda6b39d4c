/*
 * Keeps one process-wide list of handlers per frame phase, appended to by Subscribe and called in
 * order by Run. Removal blanks a handler at once, but its entry is erased only when no Run of that
 * phase is active. A per-phase depth counter tells the two cases apart, so handlers may subscribe,
 * unsubscribe or clear while being run.
 */
#include "engine/core/FrameEvents.h"

#include <array>
#include <vector>

namespace Engine {

namespace {

struct Entry {
    FrameEvents::Handle handle;
    std::function<void()> handler;  // empty once unsubscribed
};

// EndOfFrame must stay the last enumerator: its value plus one, 6 + 1 = 7, sizes both arrays.
constexpr int kPhaseCount = static_cast<int>(FramePhase::EndOfFrame) + 1;

struct Registry {
    std::array<std::vector<Entry>, kPhaseCount> phases;
    std::array<int, kPhaseCount> running{};  // nesting depth of Run per phase
    // Starts at 1 because handle 0 means no subscription.
    FrameEvents::Handle next = 1;
};

Registry& GetRegistry() {
    static Registry registry;
    return registry;
}

void Compact(std::vector<Entry>& entries) {
    std::erase_if(entries, [](const Entry& e) { return !e.handler; });
}

}  // namespace

FrameEvents::Handle FrameEvents::Subscribe(FramePhase phase, std::function<void()> handler) {
    auto& r = GetRegistry();
    Handle h = r.next++;
    r.phases[static_cast<int>(phase)].push_back({h, std::move(handler)});
    return h;
}

void FrameEvents::Unsubscribe(Handle handle) {
    if (handle == 0) return;
    auto& r = GetRegistry();
    for (int p = 0; p < kPhaseCount; ++p) {
        for (auto& e : r.phases[p]) {
            if (e.handle == handle) {
                e.handler = nullptr;
                // Erasing during a run would shift later entries down: removing entry 0 while it
                // runs moves entry 1 to slot 0, and the loop would go on at 1 and skip it.
                if (r.running[p] == 0) Compact(r.phases[p]);
                return;
            }
        }
    }
}

void FrameEvents::Run(FramePhase phase) {
    auto& r = GetRegistry();
    const int p = static_cast<int>(phase);
    ++r.running[p];
    // Only handlers present when the run starts take part; the vector may grow (and
    // reallocate) while handlers run, so index rather than iterate and copy the handler.
    const std::size_t count = r.phases[p].size();
    for (std::size_t i = 0; i < count && i < r.phases[p].size(); ++i) {
        if (!r.phases[p][i].handler) continue;
        auto handler = r.phases[p][i].handler;
        handler();
    }
    // In nested runs of one phase only the outermost compacts, as the outer loops still hold
    // indices.
    if (--r.running[p] == 0) Compact(r.phases[p]);
}

bool FrameEvents::IsSubscribed(Handle handle) {
    if (handle == 0) return false;
    for (const auto& phase : GetRegistry().phases) {
        for (const auto& e : phase) {
            // A blanked entry can still be found while its phase runs, hence the test of the
            // handler itself.
            if (e.handle == handle) return static_cast<bool>(e.handler);
        }
    }
    return false;
}

int FrameEvents::Count(FramePhase phase) {
    int n = 0;
    for (const auto& e : GetRegistry().phases[static_cast<int>(phase)]) n += e.handler ? 1 : 0;
    return n;
}

// The handle counter is not reset, so a handle from before the clear never matches a later
// subscription.
void FrameEvents::Clear() {
    auto& r = GetRegistry();
    for (int p = 0; p < kPhaseCount; ++p) {
        if (r.running[p] == 0) {
            r.phases[p].clear();
        } else {
            for (auto& e : r.phases[p]) e.handler = nullptr;
        }
    }
}

}  // namespace Engine
