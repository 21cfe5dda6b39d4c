#pragma once
// IBrowserStorage: a web page's own key-value storage (localStorage), as WebKeyValueStore
// sees it. Keys and values are the text the page stores; WebKeyValueStore only ever hands it
// printable ASCII.
//
// Contract:
// - Available() is false when the page may not store anything (storage turned off, or the
//   browser refused it); the other calls then do nothing and find nothing.
// - Set() returns false when the item was not stored (the page's quota is used up).
// - Keys() lists every key of the page, the other users' of the origin included.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class IBrowserStorage {
public:
    virtual ~IBrowserStorage() = default;

    virtual bool Available() const = 0;
    virtual std::vector<std::string> Keys() const = 0;
    virtual std::optional<std::string> Get(std::string_view key) const = 0;
    virtual bool Set(std::string_view key, std::string_view value) = 0;
    virtual void Remove(std::string_view key) = 0;
};

}  // namespace Engine
