#pragma once
// Unit: the value of streams that carry no information, only "it happened"
// (EveryUpdate, button clicks). All units are equal, so DistinctUntilChanged on a
// unit stream passes only the first one.

namespace Engine {

struct Unit {
    constexpr bool operator==(const Unit&) const = default;
};

}  // namespace Engine
