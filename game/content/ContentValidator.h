#pragma once
// ContentValidator: reads content files through ContentFiles and collects every problem found
// in them, never stopping at the first, so one run of the checks lists all that is wrong.
// ContentNode: one JSON value of one such file, with readers that report a value that is
// missing or does not fit as one problem naming the file and the value's JSON path.
//
// Contract:
// - Open reads and parses a file; a file that is missing or is not one whole JSON value is one
//   problem at its root and gives nothing. The parsed files live as long as the validator, and
//   so do the nodes taken from them.
// - Each reader reports at most one problem and leaves `out` as it was when it reports one.
//   Asking a non-object for a field reports nothing (ExpectObject already said what the value
//   is), so a wrong shape is one line, not one line per field.
// - Value kinds: float a finite number, int an integer in range, bool a boolean, string a
//   string, vec2 / vec3 an array of two / three numbers, vec4 a colour text "#RRGGBB" or
//   "#RRGGBBAA" (hex digits of either case), AnimationCurve the curve's own JSON form.

#include <deque>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

#include "game/content/ContentProblem.h"

namespace Engine {
class AnimationCurve;
}

namespace Zorbit {

class ContentFiles;
class ContentValidator;

class ContentNode {
public:
    ContentNode(const nlohmann::json& value, std::string file, std::string path,
                ContentValidator& validator);

    const nlohmann::json& Json() const { return *_value; }
    const std::string& File() const { return _file; }
    const std::string& Path() const { return _path; }
    void Problem(std::string what, std::string expected) const;

    bool ExpectObject(const std::string& expected) const;
    bool ExpectArray(const std::string& expected) const;
    // A member of this object; a missing one is reported as "missing" at its own path.
    std::optional<ContentNode> Field(std::string_view key, const std::string& expected) const;
    // A member that may be left out: absent gives nothing and reports nothing.
    std::optional<ContentNode> OptionalField(std::string_view key) const;
    // The elements of this array (none when it is not one).
    std::vector<ContentNode> Elements() const;
    // Reports every member whose name is not in `known` as an unknown field.
    void OnlyFields(std::initializer_list<std::string_view> known) const;

    bool Get(float& out, float min = std::numeric_limits<float>::lowest(),
             float max = std::numeric_limits<float>::max()) const;
    bool Get(int& out, int min = std::numeric_limits<int>::min(),
             int max = std::numeric_limits<int>::max()) const;
    bool Get(bool& out) const;
    bool Get(std::string& out) const;
    bool Get(glm::vec2& out) const;
    bool Get(glm::vec3& out) const;
    bool Get(glm::vec4& colour) const;
    bool Get(Engine::AnimationCurve& out) const;

    // Field, then Get: `out` is untouched when either reports.
    template <class T, class... Range>
    bool Read(std::string_view key, T& out, Range... range) const {
        auto field = Field(key, Kind(out));
        return field && field->Get(out, range...);
    }
    // As Read, but an absent field keeps `out` and reports nothing.
    template <class T, class... Range>
    bool ReadOptional(std::string_view key, T& out, Range... range) const {
        auto field = OptionalField(key);
        return !field || field->Get(out, range...);
    }

    static std::string Kind(const float&) { return "a number"; }
    static std::string Kind(const int&) { return "an integer"; }
    static std::string Kind(const bool&) { return "true or false"; }
    static std::string Kind(const std::string&) { return "a text"; }
    static std::string Kind(const glm::vec2&) { return "[x, y]"; }
    static std::string Kind(const glm::vec3&) { return "[x, y, z]"; }
    static std::string Kind(const glm::vec4&) { return "a colour \"#RRGGBB\" or \"#RRGGBBAA\""; }
    static std::string Kind(const Engine::AnimationCurve&) { return "a curve {\"keys\": [...]}"; }

private:
    std::string Shown() const;
    template <int N>
    bool GetVector(glm::vec<N, float>& out, const char* count) const;

    const nlohmann::json* _value;
    std::string _file;
    std::string _path;
    ContentValidator* _validator;
};

class ContentValidator {
public:
    explicit ContentValidator(const ContentFiles& files);
    ContentValidator(const ContentValidator&) = delete;
    ContentValidator& operator=(const ContentValidator&) = delete;

    std::optional<ContentNode> Open(const std::string& relativePath);
    void Report(ContentProblem problem);

    const std::vector<ContentProblem>& Problems() const { return _problems; }
    std::vector<ContentProblem> TakeProblems() { return std::move(_problems); }
    // How many problems were reported so far: a reader compares two counts to tell whether a
    // part of a file was clean.
    std::size_t Count() const { return _problems.size(); }

private:
    const ContentFiles& _files;
    std::deque<nlohmann::json> _documents;  // stable addresses for the nodes
    std::vector<ContentProblem> _problems;
};

// Reads a name text into the value it stands for; an unknown name is one problem listing the
// names. `out` is untouched when it reports.
template <class Value, std::size_t N>
bool ReadNamed(const ContentNode& node, const std::pair<const char*, Value> (&names)[N],
               Value& out) {
    std::string all;
    for (const auto& [name, value] : names) all += (all.empty() ? "" : ", ") + std::string(name);
    std::string text;
    if (!node.Get(text)) return false;
    for (const auto& [name, value] : names) {
        if (text == name) {
            out = value;
            return true;
        }
    }
    node.Problem("unknown name \"" + text + "\"", "one of " + all);
    return false;
}

// RFC 6901 escaping of one member name, with its leading "/".
std::string JsonPointerPart(std::string_view name);

}  // namespace Zorbit
