#pragma once
// DurabilityJournal: the line journal the durability test's child keeps of its store writes,
// and the parent's reading of it.
//
// For every write the child appends "B <op> <key> <value>" before handing it to the store and
// "D" once the store's call has returned; each line goes out in one write(2) call to a file
// opened for appending, so a SIGKILL leaves every finished line in the file (the kernel has it)
// and at most one torn last line. Keys and values are hex, so any bytes pass. Ops: i, f (the
// float's bits), s, d (delete the key), a (delete everything; no key or value).
//
// Reading: only whole lines count. A write whose "D" is missing (or torn) was in flight when
// the child died: the store may hold it or not.

#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/IKeyValueStore.h"

namespace ReliabilityTest {

struct JournalWrite {
    enum class Op { Set, Delete, DeleteAll };
    Op op = Op::Set;
    std::string key;
    Engine::IKeyValueStore::Value value;
};

struct JournalReading {
    std::vector<JournalWrite> done;        // in the order they finished
    std::optional<JournalWrite> inFlight;  // begun, not reported finished
    int tornLines = 0;                     // 0 or 1
};

namespace Journal {

inline std::string Hex(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2 + 1);
    for (unsigned char c : bytes) {
        out.push_back(kDigits[c >> 4]);
        out.push_back(kDigits[c & 15]);
    }
    // Never empty, so that a line always has its fields: "-" is the empty string.
    return out.empty() ? "-" : out;
}

inline std::optional<std::string> Unhex(std::string_view hex) {
    if (hex == "-") return std::string();
    if (hex.size() % 2 != 0) return std::nullopt;
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    std::string out;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int high = digit(hex[i]), low = digit(hex[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        out.push_back(static_cast<char>(high * 16 + low));
    }
    return out;
}

inline std::string BeginLine(const JournalWrite& w) {
    if (w.op == JournalWrite::Op::DeleteAll) return "B a - -\n";
    if (w.op == JournalWrite::Op::Delete) return "B d " + Hex(w.key) + " -\n";
    std::string op, value;
    if (const int* i = std::get_if<int>(&w.value)) {
        op = "i";
        value = std::to_string(*i);
    } else if (const float* f = std::get_if<float>(&w.value)) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, f, sizeof bits);
        op = "f";
        value = std::to_string(bits);
    } else {
        op = "s";
        value = Hex(std::get<std::string>(w.value));
    }
    return "B " + op + " " + Hex(w.key) + " " + value + "\n";
}

// Parses one "B ..." line; null for anything else.
inline std::optional<JournalWrite> ParseBegin(std::string_view line) {
    std::vector<std::string_view> fields;
    for (std::size_t start = 0; start <= line.size();) {
        std::size_t end = line.find(' ', start);
        if (end == std::string_view::npos) end = line.size();
        fields.push_back(line.substr(start, end - start));
        start = end + 1;
    }
    if (fields.size() != 4 || fields[0] != "B" || fields[1].size() != 1) return std::nullopt;
    JournalWrite w;
    const char op = fields[1][0];
    if (op == 'a') {
        w.op = JournalWrite::Op::DeleteAll;
        return w;
    }
    std::optional<std::string> key = Unhex(fields[2]);
    if (!key) return std::nullopt;
    w.key = *key;
    const std::string value(fields[3]);
    switch (op) {
        case 'd': w.op = JournalWrite::Op::Delete; return w;
        case 'i': w.value = std::stoi(value); return w;
        case 'f': {
            const auto bits = static_cast<std::uint32_t>(std::stoul(value));
            float f = 0.0f;
            std::memcpy(&f, &bits, sizeof f);
            w.value = f;
            return w;
        }
        case 's': {
            std::optional<std::string> text = Unhex(fields[3]);
            if (!text) return std::nullopt;
            w.value = *text;
            return w;
        }
        default: return std::nullopt;
    }
}

// Reads a journal file's bytes. Throws std::runtime_error on a whole line that is not of the
// journal's form (the child is broken, not killed).
inline JournalReading Read(std::string_view bytes) {
    JournalReading reading;
    std::optional<JournalWrite> open;
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find('\n', start)) != std::string_view::npos;
         start = end + 1) {
        const std::string_view line = bytes.substr(start, end - start);
        if (line == "D") {
            if (!open) throw std::runtime_error("journal: a D line without its B line");
            reading.done.push_back(std::move(*open));
            open.reset();
            continue;
        }
        std::optional<JournalWrite> begun = ParseBegin(line);
        if (!begun || open) {
            throw std::runtime_error("journal: unexpected line '" + std::string(line) + "'");
        }
        open = std::move(begun);
    }
    reading.tornLines = start < bytes.size() ? 1 : 0;
    reading.inFlight = std::move(open);
    return reading;
}

// Appends one line in one call; false if the file did not take it whole.
inline bool Append(int fd, const std::string& line) {
    return ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
}

}  // namespace Journal

}  // namespace ReliabilityTest
