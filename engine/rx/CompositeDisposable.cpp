#include "engine/rx/CompositeDisposable.h"

#include <algorithm>
#include <utility>

namespace Engine {

namespace {

// Takes the items out before disposing any, so an item's Dispose sees a consistent
// composite; only the local batch is touched afterwards, even if that Dispose ends the
// composite's owner.
void DisposeAll(std::vector<Disposable>& items) {
    auto batch = std::move(items);
    items.clear();
    for (auto& item : batch) item->Dispose();
}

}  // namespace

CompositeDisposable::~CompositeDisposable() {
    Dispose();
}

void CompositeDisposable::Add(Disposable item) {
    if (!item) return;
    if (_disposed) {
        item->Dispose();
        return;
    }
    _items.push_back(std::move(item));
}

bool CompositeDisposable::Remove(const Disposable& item) {
    auto it = std::find(_items.begin(), _items.end(), item);
    if (!item || it == _items.end()) return false;
    Disposable removed = std::move(*it);
    _items.erase(it);
    removed->Dispose();
    return true;
}

void CompositeDisposable::Clear() {
    DisposeAll(_items);
}

void CompositeDisposable::Dispose() {
    if (_disposed) return;
    _disposed = true;
    DisposeAll(_items);
}

}  // namespace Engine
