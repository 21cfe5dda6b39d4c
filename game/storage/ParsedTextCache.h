#pragma once
// ParsedTextCache<T>: keeps the last text of a tuned variable and what it parsed to, so users
// read the tuning at every use but parse again only when the text changes. Logging a bad text
// is the parse function's business, so it happens once per change of text.

#include <string>
#include <string_view>
#include <utility>

namespace Zorbit {

template <class T>
class ParsedTextCache {
public:
    // `parse(text)` returns the value for `text`; it runs only for a text unlike the last one.
    template <class Parse>
    const T& Get(std::string_view text, Parse&& parse) {
        if (_hasText && text == _text) return _value;
        _text = std::string(text);
        _hasText = true;
        ++_parseCount;
        _value = std::forward<Parse>(parse)(std::string_view(_text));
        return _value;
    }
    // How many times a text was actually parsed (the cache at work).
    int ParseCount() const { return _parseCount; }

private:
    std::string _text;
    bool _hasText = false;
    T _value{};
    int _parseCount = 0;
};

}  // namespace Zorbit
