#pragma once
// ValueTween<T>: animates one value through a getter and a setter (float, int, glm::vec2,
// vec3, vec4 for colours, glm::quat by slerp; see TweenValue.h).
//
// - The from-value is read from the getter at the first step; with SetRelative the end
//   is an offset from it. Settings changed after the first step do not re-read it.
// - From(): the tween runs instead from the given end value to the value the getter has
//   now; the current value is read and the setter jumps to the from-value at once.
// - The setter is called on every step and never after the tween is killed.

#include <cstdint>
#include <utility>

#include "engine/tween/Accessor.h"
#include "engine/tween/TweenValue.h"
#include "engine/tween/TypedTween.h"

namespace Engine {

template <class T>
class ValueTween : public TypedTween<ValueTween<T>> {
    using Base = TypedTween<ValueTween<T>>;

public:
    using Ptr = typename Base::Ptr;

    ValueTween(TweenGetter<T> getter, TweenSetter<T> setter, const T& end, float duration)
        : Base(duration), _getter(std::move(getter)), _setter(std::move(setter)), _end(end) {}

    Ptr From(bool relative = false) {
        auto self = std::static_pointer_cast<ValueTween<T>>(this->shared_from_this());
        if (!this->IsActive() || this->HasStarted() || _resolved || !_getter) return self;
        const T current = _getter();
        _from = relative ? TweenValue<T>::Add(current, _end) : _end;
        _to = current;
        _resolved = true;
        if (_setter) _setter(_from);
        return self;
    }

protected:
    void Startup() override {
        if (_resolved) return;
        _from = _getter ? _getter() : T{};
        _to = this->Relative() ? TweenValue<T>::Add(_from, _end) : _end;
        _resolved = true;
    }

    void ApplyPass(std::int64_t pass, double fraction, bool /*fire*/) override {
        T value = TweenValue<T>::Lerp(_from, _to,
                                      static_cast<float>(this->EasedFraction(pass, fraction)));
        if (this->GetLoopType() == LoopType::Incremental && pass > 0) {
            value = TweenValue<T>::Increment(value, _from, _to, pass);
        }
        if (_setter) _setter(value);
    }

    void Release() override {
        _getter = nullptr;
        _setter = nullptr;
    }

private:
    TweenGetter<T> _getter;
    TweenSetter<T> _setter;
    T _end;
    T _from{};
    T _to{};
    bool _resolved = false;
};

}  // namespace Engine
