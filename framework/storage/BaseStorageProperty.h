#pragma once
// BaseStorageProperty<T>: a typed, observable value kept in the key-value store under its
// PropertyName. The typed kinds (StoragePropertyInt, ...) only say how T is read and written.
//
// Contract:
// - Scene set-up: the default (`_value`, used when the store has no entry for the key) and the
//   debug switch come from the constructor or SetDefault / SetIsDebug, before Load.
// - Until LoadProperty the property has no key and holds T's zero value (0, false, 0.0f, ""),
//   not its default; subscribers receive that zero value first. LoadProperty takes the stored
//   entry, or the default when there is none, and pushes it to every subscriber.
// - SetValue stores the value at once under PropertyName, then notifies every subscriber; every
//   write saves and notifies, also an unchanged value. Saving before notifying keeps the store
//   right when a subscriber writes the property again from inside the notification.
// - A debug property never reads or writes the store: its changes live in memory only.
// - Writing before LoadProperty is a programming error (there is no key yet): std::logic_error.
// - Subscribe hands the current value at once, then every later one (a BehaviorSubject).
// Main thread only; subscribers run inside SetValue.

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/di/TypeName.h"
#include "engine/rx/BehaviorSubject.h"
#include "engine/rx/IDisposable.h"
#include "engine/rx/Observable.h"
#include "engine/storage/IKeyValueStore.h"
#include "framework/storage/IStorageProperty.h"

namespace DEZ {

template <class T>
class BaseStorageProperty : public IStorageProperty {
public:
    explicit BaseStorageProperty(T defaultValue = T{}, bool isDebug = false)
        : _value(std::move(defaultValue)), _isDebug(isDebug) {}
    BaseStorageProperty(const BaseStorageProperty&) = delete;
    BaseStorageProperty& operator=(const BaseStorageProperty&) = delete;

    void LoadProperty(std::string propertyName, Engine::IKeyValueStore& store) final {
        _propertyName = std::move(propertyName);
        _store = &store;
        T value = _value;
        if (!_isDebug) value = Load(std::move(value));
        _value = value;
        _subject.OnNext(value);
    }

    T Value() const { return _subject.Value(); }
    void SetValue(T value) {
        if (!_store) {
            throw std::logic_error(Engine::TypeName(typeid(*this)) +
                                   ": written before it was loaded (it has no key yet)");
        }
        _value = value;
        if (!_isDebug) Save(_value);
        _subject.OnNext(value);
    }
    bool HasValue() const { return true; }
    // The store key; empty until loaded.
    const std::string& PropertyName() const { return _propertyName; }
    bool IsLoaded() const { return _store != nullptr; }

    template <class... Callbacks>
    Engine::Disposable Subscribe(Callbacks&&... callbacks) const {
        return _subject.Subscribe(std::forward<Callbacks>(callbacks)...);
    }
    Engine::Observable<T> AsObservable() const { return _subject.AsObservable(); }

    void SetDefault(T defaultValue) { _value = std::move(defaultValue); }
    void SetIsDebug(bool isDebug) { _isDebug = isDebug; }
    bool IsDebug() const { return _isDebug; }

protected:
    // The stored entry of PropertyName(), or `defaultValue` when there is none.
    virtual T Load(T defaultValue) = 0;
    // Writes `value` under PropertyName().
    virtual void Save(const T& value) = 0;
    // Valid from LoadProperty on.
    Engine::IKeyValueStore& Store() const { return *_store; }

private:
    T _value;
    bool _isDebug;
    std::string _propertyName;
    Engine::IKeyValueStore* _store = nullptr;
    Engine::BehaviorSubject<T> _subject{T{}};
};

}  // namespace DEZ
