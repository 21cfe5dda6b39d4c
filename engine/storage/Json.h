#pragma once
// Json: reading and writing the JSON texts of content and saved state without exceptions.
//
// - ParseOr never throws: a text that is not one whole JSON value (empty, cut short,
//   trailing garbage, invalid UTF-8, nested deeper than kMaxJsonDepth) yields the fallback and
//   the parser's reason. Every reader of outside JSON goes through it.
// - LoadFile names the file in its error ("<path>: <reason>"), so a caller can log it as is.
// - WriteFileAtomic writes a temporary file beside the target, syncs it, renames it over the
//   target and syncs the folder: a reader or a crash sees the old file or the new one, never
//   a mix. On failure the target is untouched and the temporary file is removed.

#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Engine::Json {

// Deeper nesting is refused: no content or save file needs it, and a hostile one would
// exhaust the stack when the value is later copied or destroyed.
inline constexpr int kMaxJsonDepth = 64;

struct ReadResult {
    nlohmann::json value;
    // Empty when the text was read; otherwise why it was not.
    std::string error;

    bool Ok() const { return error.empty(); }
};

ReadResult ParseOr(std::string_view text, nlohmann::json fallback);

// On failure `value` is null and `error` is "<path>: <reason>".
ReadResult LoadFile(const std::filesystem::path& path);

// Returns an empty string on success, otherwise "<path>: <reason>". `indent` < 0 writes
// the most compact form.
std::string WriteFileAtomic(const std::filesystem::path& path, const nlohmann::json& value,
                            int indent = 2);

}  // namespace Engine::Json
