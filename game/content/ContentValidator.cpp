/*
 * Turns content files into typed values while gathering problems in one list. Open reads and
 * parses a file, stores the document in the validator and hands out a node for its root; Field,
 * OptionalField and Elements then step down to child nodes, each carrying the file name and a
 * longer JSON path. The Get overloads check a value before they write it, and on a mismatch report
 * through the shared validator and return false. Nodes point into the stored documents, so they
 * must not outlive the validator.
 */
#include "game/content/ContentValidator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/math/AnimationCurve.h"
#include "engine/storage/Json.h"
#include "game/content/ContentFiles.h"

namespace Zorbit {

namespace {

constexpr std::size_t kShownLength = 40;

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<glm::vec4> ParseColour(const std::string& text) {
    // The length test comes first, so text[0] and each text[i + 1] below stay inside the string.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    // Alpha starts at 1 and is overwritten only by a nine-character text: "#FF8000" gives 1,
    // 128/255 (about 0.502), 0 and alpha 1.
    glm::vec4 colour(1.0f);
    for (std::size_t i = 1, channel = 0; i < text.size(); i += 2, ++channel) {
        const int high = HexDigit(text[i]);
        const int low = HexDigit(text[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        colour[static_cast<int>(channel)] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return colour;
}

bool FiniteFloat(const nlohmann::json& json, float& out) {
    if (!json.is_number()) return false;
    const double value = json.get<double>();
    // Checked as a double before narrowing, since casting a double beyond the float range is
    // undefined. 1e39 is therefore refused, although it is a valid JSON number.
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) {
        return false;
    }
    out = static_cast<float>(value);
    return true;
}

template <int N>
bool NumberArray(const nlohmann::json& json, float (&out)[N]) {
    if (!json.is_array() || json.size() != N) return false;
    for (int i = 0; i < N; ++i) {
        if (!FiniteFloat(json[static_cast<std::size_t>(i)], out[i])) return false;
    }
    return true;
}

}  // namespace

// The library does the escaping, so a slash inside a name is not taken for a step down: "a/b"
// becomes "/a~1b".
std::string JsonPointerPart(std::string_view name) {
    nlohmann::json::json_pointer pointer;
    pointer.push_back(std::string(name));
    return pointer.to_string();
}

// Holds the address of `value`, not a copy, so a temporary must not be passed; the file and path
// are the node's own strings.
ContentNode::ContentNode(const nlohmann::json& value, std::string file, std::string path,
                         ContentValidator& validator)
    : _value(&value), _file(std::move(file)), _path(std::move(path)), _validator(&validator) {}

void ContentNode::Problem(std::string what, std::string expected) const {
    _validator->Report({_file, _path, std::move(what), std::move(expected)});
}

std::string ContentNode::Shown() const {
    std::string text = _value->dump();
    // A longer text keeps its first 37 characters plus "...", 40 in all, so a whole object given
    // by mistake still fits on the problem's line.
    if (text.size() > kShownLength) text = text.substr(0, kShownLength - 3) + "...";
    return text;
}

bool ContentNode::ExpectObject(const std::string& expected) const {
    if (_value->is_object()) return true;
    Problem(Shown() + " is not an object", expected);
    return false;
}

bool ContentNode::ExpectArray(const std::string& expected) const {
    if (_value->is_array()) return true;
    Problem(Shown() + " is not a list", expected);
    return false;
}

std::optional<ContentNode> ContentNode::Field(std::string_view key,
                                              const std::string& expected) const {
    if (!_value->is_object()) return std::nullopt;
    auto found = _value->find(std::string(key));
    if (found == _value->end()) {
        // Reported directly because Problem would use this object's path: a missing "points" in
        // /track must appear as /track/points.
        _validator->Report({_file, _path + JsonPointerPart(key), "missing", expected});
        return std::nullopt;
    }
    return ContentNode(*found, _file, _path + JsonPointerPart(key), *_validator);
}

std::optional<ContentNode> ContentNode::OptionalField(std::string_view key) const {
    if (!_value->is_object()) return std::nullopt;
    auto found = _value->find(std::string(key));
    if (found == _value->end()) return std::nullopt;
    return ContentNode(*found, _file, _path + JsonPointerPart(key), *_validator);
}

std::vector<ContentNode> ContentNode::Elements() const {
    std::vector<ContentNode> elements;
    if (!_value->is_array()) return elements;
    for (std::size_t i = 0; i < _value->size(); ++i) {
        // An index is all digits and needs no escaping, unlike a member name.
        elements.emplace_back((*_value)[i], _file, _path + "/" + std::to_string(i), *_validator);
    }
    return elements;
}

// The accepted names are joined first and serve as the expected text of each unknown member. With
// an empty `known` every member is reported, and the expected part is left out.
void ContentNode::OnlyFields(std::initializer_list<std::string_view> known) const {
    if (!_value->is_object()) return;
    std::string names;
    for (std::string_view name : known) {
        names += (names.empty() ? "" : ", ") + std::string(name);
    }
    for (const auto& [name, ignored] : _value->items()) {
        if (std::find(known.begin(), known.end(), name) == known.end()) {
            _validator->Report({_file, _path + JsonPointerPart(name), "unknown field", names});
        }
    }
}

bool ContentNode::Get(float& out, float min, float max) const {
    float value = 0.0f;
    if (!FiniteFloat(*_value, value)) {
        Problem(Shown() + " is not a number", Kind(out));
        return false;
    }
    // Both limits are themselves allowed. With limits 0 and 1, a value of 1.5 is reported as
    // expecting "a number from 0.0 to 1.0".
    if (value < min || value > max) {
        Problem(Shown() + " is out of range", "a number from " + nlohmann::json(min).dump() +
                                                  " to " + nlohmann::json(max).dump());
        return false;
    }
    out = value;
    return true;
}

// Compares in 64 bits before converting, so 3000000000 is reported as out of range and not wrapped
// into an int. A negative `min` is never cast to unsigned, where it would become a huge number and
// refuse everything. A number written 2.0 is parsed as floating point and counts as not an
// integer.
bool ContentNode::Get(int& out, int min, int max) const {
    const bool integer = _value->is_number_integer() || _value->is_number_unsigned();
    if (!integer) {
        Problem(Shown() + " is not an integer", Kind(out));
        return false;
    }
    // The parser keeps every non-negative integer as unsigned: compare both limits on it too.
    const bool fits =
        _value->is_number_unsigned()
            ? (min <= 0 || _value->get<std::uint64_t>() >= static_cast<std::uint64_t>(min)) &&
                  _value->get<std::uint64_t>() <= static_cast<std::uint64_t>(max)
            : _value->get<std::int64_t>() >= min && _value->get<std::int64_t>() <= max;
    if (!fits) {
        Problem(Shown() + " is out of range",
                "an integer from " + std::to_string(min) + " to " + std::to_string(max));
        return false;
    }
    out = _value->get<int>();
    return true;
}

bool ContentNode::Get(bool& out) const {
    if (!_value->is_boolean()) {
        Problem(Shown() + " is not true or false", Kind(out));
        return false;
    }
    out = _value->get<bool>();
    return true;
}

bool ContentNode::Get(std::string& out) const {
    if (!_value->is_string()) {
        Problem(Shown() + " is not a text", Kind(out));
        return false;
    }
    out = _value->get<std::string>();
    return true;
}

bool ContentNode::Get(glm::vec2& out) const {
    return GetVector(out, "two");
}

bool ContentNode::Get(glm::vec3& out) const {
    return GetVector(out, "three");
}

template <int N>
bool ContentNode::GetVector(glm::vec<N, float>& out, const char* count) const {
    // NumberArray writes elements as it goes, so [1, "x"] has already filled the first one when it
    // fails. The local array keeps that partial result away from `out`.
    float value[N];
    if (!NumberArray<N>(*_value, value)) {
        Problem(Shown() + " is not " + count + " numbers", Kind(out));
        return false;
    }
    for (int i = 0; i < N; ++i) out[i] = value[i];
    return true;
}

bool ContentNode::Get(glm::vec4& colour) const {
    std::optional<glm::vec4> parsed;
    // A value that is not a string leaves `parsed` empty, so it shares the one problem below with
    // a malformed colour text.
    if (_value->is_string()) parsed = ParseColour(_value->get<std::string>());
    if (!parsed) {
        Problem(Shown() + " is not a colour", Kind(colour));
        return false;
    }
    colour = *parsed;
    return true;
}

// The curve's own conversion signals bad input by throwing; the exception text becomes part of the
// problem. A throw there skips the assignment, which leaves `out` unchanged.
bool ContentNode::Get(Engine::AnimationCurve& out) const {
    try {
        out = _value->get<Engine::AnimationCurve>();
        return true;
    } catch (const std::exception& error) {
        Problem(Shown() + " is not a curve: " + error.what(), Kind(out));
        return false;
    }
}

// Only a reference is kept, so `files` must outlive the validator.
ContentValidator::ContentValidator(const ContentFiles& files) : _files(files) {}

// Both failures are reported with an empty path, which prints as "(root)". Opening the same path
// again reads and parses it again and stores a second document.
std::optional<ContentNode> ContentValidator::Open(const std::string& relativePath) {
    const ContentFiles::Text file = _files.Read(relativePath);
    if (!file.Ok()) {
        Report({relativePath, "", "the file " + file.error, "a content file"});
        return std::nullopt;
    }
    Engine::Json::ReadResult parsed = Engine::Json::ParseOr(file.text, nullptr);
    if (!parsed.Ok()) {
        Report({relativePath, "", "not JSON: " + parsed.error, "one whole JSON value"});
        return std::nullopt;
    }
    // The document has to be stored before the node is made: the node keeps an address, and
    // `parsed` ends with this call.
    _documents.push_back(std::move(parsed.value));
    return ContentNode(_documents.back(), relativePath, "", *this);
}

void ContentValidator::Report(ContentProblem problem) {
    _problems.push_back(std::move(problem));
}

}  // namespace Zorbit
