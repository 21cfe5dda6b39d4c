#pragma once
// SerializedDictionary<TKey, TValue>: a hash map written as two parallel lists,
// {"keyData":[k0,k1,...],"valueData":[v0,v1,...]}, entry i of one list belonging to entry i of
// the other, in the map's enumeration order. Elements are written as JsonElement.h says
// (enumerations as their numbers); the text form is compact, without spaces.
//
// Reading (FromJson / FromJsonText):
// - Entry i is keyData[i] -> valueData[i] for i below both lengths: surplus elements of the
//   longer list are ignored, and a repeated key keeps its later value. A missing list is empty.
// - An empty text is an empty dictionary, silently.
// - Anything else that is not of the form (not JSON, not an object, a list that is not an array,
//   an element of the wrong kind) yields an empty dictionary and one Engine::Log warning naming
//   `source` (where the text came from, e.g. a store key), so bad save data never stops the game.
// Derives from std::unordered_map without adding state; never delete it through the base.

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/Json.h"
#include "framework/storage/JsonElement.h"

namespace DEZ {

template <class TKey, class TValue>
class SerializedDictionary : public std::unordered_map<TKey, TValue> {
public:
    using Map = std::unordered_map<TKey, TValue>;
    using Map::Map;

    nlohmann::json ToJson() const {
        nlohmann::json keyData = nlohmann::json::array();
        nlohmann::json valueData = nlohmann::json::array();
        for (const auto& [key, value] : *this) {
            keyData.push_back(JsonElement::Write(key));
            valueData.push_back(JsonElement::Write(value));
        }
        return nlohmann::json{{"keyData", std::move(keyData)}, {"valueData", std::move(valueData)}};
    }

    std::string ToJsonText() const { return ToJson().dump(); }

    static SerializedDictionary FromJson(const nlohmann::json& form, std::string_view source) {
        SerializedDictionary result;
        std::string problem = result.Read(form);
        if (!problem.empty()) {
            result.clear();
            Warn(source, problem);
        }
        return result;
    }

    static SerializedDictionary FromJsonText(std::string_view text, std::string_view source) {
        if (text.empty()) return {};
        Engine::Json::ReadResult parsed = Engine::Json::ParseOr(text, nullptr);
        if (!parsed.Ok()) {
            Warn(source, "not JSON (" + parsed.error + ")");
            return {};
        }
        return FromJson(parsed.value, source);
    }

private:
    // Fills the map from `form`; returns what is wrong with it, or an empty string.
    std::string Read(const nlohmann::json& form) {
        if (!form.is_object()) return "expected an object with keyData and valueData";
        const nlohmann::json empty = nlohmann::json::array();
        const nlohmann::json& keys = form.contains("keyData") ? form["keyData"] : empty;
        const nlohmann::json& values = form.contains("valueData") ? form["valueData"] : empty;
        if (!keys.is_array()) return "keyData is not an array";
        if (!values.is_array()) return "valueData is not an array";
        std::size_t count = std::min(keys.size(), values.size());
        for (std::size_t i = 0; i < count; ++i) {
            TKey key{};
            TValue value{};
            if (!JsonElement::Read(keys[i], key)) {
                return Element("keyData", i, JsonElement::Kind<TKey>());
            }
            if (!JsonElement::Read(values[i], value)) {
                return Element("valueData", i, JsonElement::Kind<TValue>());
            }
            this->insert_or_assign(std::move(key), std::move(value));
        }
        return {};
    }

    static std::string Element(const char* list, std::size_t index, const char* expected) {
        return std::string(list) + "[" + std::to_string(index) + "] is not " + expected;
    }

    static void Warn(std::string_view source, const std::string& problem) {
        Engine::Log::Warning("SerializedDictionary: " + std::string(source) + ": " + problem +
                             "; read as empty");
    }
};

}  // namespace DEZ
