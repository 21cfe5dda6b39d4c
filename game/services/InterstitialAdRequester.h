#pragma once
// InterstitialAdRequester<TKey>: the moments at which an interstitial may be asked for, each
// with its placement name and its own condition, behind one global condition.
//
// Contract:
// - Bind(key, placementName, condition) adds a moment and returns the requester, so binds chain.
//   Binding a key twice throws std::logic_error "The request with key {key} already exist".
// - WithGlobalCondition(condition) replaces the global condition; returns the requester.
// - Show(key): nothing when the global condition is false (an empty one counts as false). Then
//   an unbound key throws std::logic_error "The request with key {key} hasn`t exist". When the
//   moment's condition holds and the interstitial agrees to show (IInterstitialAd::TryShow), its
//   placement name is emitted on Showing. Conditions are asked at each Show, never kept.
// - {key} is ToString(key) when there is one, else the key's number.
// The interstitial must outlive the requester.

#include <concepts>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "engine/rx/Subject.h"
#include "game/services/IInterstitialAd.h"

namespace Zorbit {

template <class TKey>
class InterstitialAdRequester {
public:
    using Condition = std::function<bool()>;

    struct Request {
        std::string PlacementName;
        Condition condition;
    };

    explicit InterstitialAdRequester(IInterstitialAd& interstitial) : _interstitial(interstitial) {}
    InterstitialAdRequester(const InterstitialAdRequester&) = delete;
    InterstitialAdRequester& operator=(const InterstitialAdRequester&) = delete;

    InterstitialAdRequester& Bind(TKey key, std::string placementName, Condition condition) {
        if (_requests.contains(key)) {
            throw std::logic_error("The request with key " + KeyText(key) + " already exist");
        }
        _requests.emplace(key, Request{std::move(placementName), std::move(condition)});
        return *this;
    }

    InterstitialAdRequester& WithGlobalCondition(Condition condition) {
        _globalCondition = std::move(condition);
        return *this;
    }

    void Show(TKey key) {
        if (!TryCompleteCondition(_globalCondition)) return;
        const auto found = _requests.find(key);
        if (found == _requests.end()) {
            throw std::logic_error("The request with key " + KeyText(key) + " hasn`t exist");
        }
        // By value: the condition runs game code, which may bind more moments meanwhile.
        const std::string placementName = found->second.PlacementName;
        if (TryCompleteCondition(found->second.condition) && _interstitial.TryShow(placementName)) {
            Showing.OnNext(placementName);
        }
    }

    static bool TryCompleteCondition(const Condition& condition) {
        return condition ? condition() : false;
    }

    // The placement name of every interstitial actually shown.
    Engine::Subject<std::string> Showing;

private:
    static std::string KeyText(const TKey& key) {
        if constexpr (requires {
                          { ToString(key) } -> std::convertible_to<std::string_view>;
                      }) {
            return std::string(std::string_view(ToString(key)));
        } else if constexpr (std::is_enum_v<TKey>) {
            return std::to_string(static_cast<long long>(key));
        } else {
            return std::to_string(key);
        }
    }

    IInterstitialAd& _interstitial;
    std::unordered_map<TKey, Request> _requests;
    Condition _globalCondition;
};

}  // namespace Zorbit
