#pragma once
// Subject<T>: a stream you push into (an event: "level completed", "head satisfied").
//
// Contract:
// - OnNext delivers the value to the current subscribers in subscription order (the
//   re-entrancy rules of ObserverList.h: one added during the call does not get the
//   value, one removed during it and not yet called is not called).
// - After OnCompleted, values are ignored and new subscribers get completion at once.
// - Destroying the subject drops its subscribers silently (no completion: it may be dying
//   inside its owner's destructor). Their Disposables stay safe to dispose later.
// - Not copyable or movable: subscriptions refer to this subject's identity.

#include <memory>

#include "engine/rx/Observable.h"
#include "engine/rx/ObserverList.h"

namespace Engine {

template <class T>
class Subject : public Observable<T> {
public:
    Subject() : Subject(std::make_shared<ObserverList<T>>()) {}
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;

    void OnNext(const T& value) {
        auto list = _list;  // this subject may be destroyed by a subscriber
        list->Notify(value);
    }
    void OnCompleted() {
        auto list = _list;
        list->Complete();
    }
    bool HasObservers() const { return _list->HasObservers(); }
    bool IsCompleted() const { return _list->IsCompleted(); }

private:
    explicit Subject(std::shared_ptr<ObserverList<T>> list)
        : Observable<T>([weak = std::weak_ptr<ObserverList<T>>(list)](Observer<T> observer) {
              auto alive = weak.lock();
              return alive ? ObserverList<T>::Add(alive, std::move(observer)) : EmptyDisposable();
          }),
          _list(std::move(list)) {}

    std::shared_ptr<ObserverList<T>> _list;
};

}  // namespace Engine
