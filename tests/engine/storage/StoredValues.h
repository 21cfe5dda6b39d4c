/*
 * Supplies awkward keys and values together with a way to write them and a strict way to read them
 * back. A test takes the list from OddEntries, stores each item with Put, usually reopens the
 * store, and asks Holds about each one. Holds always passes the getter a fallback that differs
 * from the expected value, so a getter that falls back cannot be mistaken for a stored match.
 */
#pragma once
// Values that are hard to store exactly, and the checks that a store kept them: shared by the
// tests of every persistent backend.

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/storage/IKeyValueStore.h"

namespace StorageTest {

using Value = Engine::IKeyValueStore::Value;
using Engine::IKeyValueStore;

// The type held by the variant picks the setter, so an int is never stored as a float by
// conversion.
inline void Put(IKeyValueStore& store, const std::string& key, const Value& value) {
    if (auto* i = std::get_if<int>(&value)) store.SetInt(key, *i);
    if (auto* f = std::get_if<float>(&value)) store.SetFloat(key, *f);
    if (auto* s = std::get_if<std::string>(&value)) store.SetString(key, *s);
}

// Whether `store` holds `value` under `key`: same type, equal value (NaN matches NaN;
// zero's sign is not promised).
inline testing::AssertionResult Holds(const IKeyValueStore& store, const std::string& key,
                                      const Value& value) {
    // Checked first so that a lost key is reported as missing, not as a wrong value.
    if (!store.HasKey(key)) return testing::AssertionFailure() << "missing";
    if (auto* i = std::get_if<int>(&value)) {
        // Flipping all bits never gives the same number back and cannot overflow: 5 becomes -6,
        // and INT_MIN becomes INT_MAX.
        int got = store.GetInt(key, ~*i);
        if (got == *i) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "int " << got << " instead of " << *i;
    }
    if (auto* f = std::get_if<float>(&value)) {
        // The step toward zero keeps the fallback different even where adding 1 is lost to
        // rounding, as it is for the largest float. For 2.5 the fallback is about 3.5; for NaN it
        // is 1, which is not NaN.
        float fallback = std::isnan(*f) ? 1.0f : std::nextafter(*f, 0.0f) + 1.0f;
        float got = store.GetFloat(key, fallback);
        bool same = std::isnan(*f) ? std::isnan(got) : got == *f;
        if (same) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "float " << got << " instead of " << *f;
    }
    const auto& text = std::get<std::string>(value);
    // One byte longer than the expected text, so it differs even when that text is empty.
    std::string got = store.GetString(key, text + "?");
    if (got == text) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "string of " << got.size() << " bytes instead of " << text.size();
}

struct Entry {
    const char* name;
    std::string key;
    Value value;
};

inline std::vector<Entry> OddEntries() {
    return {
        {"int max", "int max", INT_MAX},
        {"int min", "int min", INT_MIN},
        {"float max", "float max", std::numeric_limits<float>::max()},
        {"float denormal", "float denormal", std::numeric_limits<float>::denorm_min()},
        {"float negative zero", "float -0", -0.0f},
        {"float infinity", "float inf", -std::numeric_limits<float>::infinity()},
        {"float NaN", "float nan", std::numeric_limits<float>::quiet_NaN()},
        {"single quotes", "it's 'quoted'", std::string("'; DELETE FROM kv; --")},
        {"double quotes", "\"key\"", std::string("\"value\"")},
        {"SQL in key", "k'); DROP TABLE kv; --", 1},
        {"SQL placeholders", "?1 :name @x $y", std::string("?2")},
        {"non-ASCII", "ключ 鍵 🚀", std::string("значение ✓ 🚀")},
        {"embedded NUL", std::string("nul\0key", 7), std::string("a\0b\0", 4)},
        {"invalid UTF-8", "bad \xff\xfe", std::string("\xc3\x28 \xff")},
        {"empty key", "", std::string()},
        {"large text", "large", std::string(1 << 20, 'z')},
    };
}

}  // namespace StorageTest
