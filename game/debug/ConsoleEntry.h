#pragma once
// ConsoleEntry: one line of the debug console, as a console class declares it: a static switch
// (a toggle bound to a process-wide bool), a property of some type with its read and write, or
// an operation (a button). A console class lists its entries in one place, so adding an entry
// is one line; the console window only walks the list.
//
// Float properties may carry a range the console's slider keeps to; without one (Min == Max)
// the value is dragged freely.

#include <functional>
#include <string>
#include <variant>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Zorbit {

struct ConsoleSwitch {
    std::string Name;
    bool* Value = nullptr;
};

template <class T>
struct ConsoleProperty {
    std::string Name;
    std::function<T()> Get;
    std::function<void(T)> Set;
    float Min = 0.0f;  // float properties only
    float Max = 0.0f;
};

// A colour is its own kind so the console shows a colour picker, not four numbers.
struct ConsoleColor {
    std::string Name;
    std::function<glm::vec4()> Get;
    std::function<void(glm::vec4)> Set;
};

struct ConsoleButton {
    std::string Name;
    std::function<void()> Press;
};

// A heading that groups the entries after it.
struct ConsoleHeading {
    std::string Name;
};

using ConsoleEntry =
    std::variant<ConsoleHeading, ConsoleSwitch, ConsoleProperty<bool>, ConsoleProperty<int>,
                 ConsoleProperty<float>, ConsoleProperty<glm::vec3>, ConsoleColor, ConsoleButton>;

// The entry's name, whatever its kind.
inline const std::string& NameOf(const ConsoleEntry& entry) {
    return std::visit([](const auto& e) -> const std::string& { return e.Name; }, entry);
}

}  // namespace Zorbit
