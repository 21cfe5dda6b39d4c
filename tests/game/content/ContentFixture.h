#pragma once
// The shipped content with some files replaced or removed in memory, so each test breaks
// exactly what it means to break.

#include <map>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/content/ContentFiles.h"

namespace ContentTesting {

class OverlayFiles : public Zorbit::ContentFiles {
public:
    OverlayFiles() : ContentFiles(Zorbit::FindContentRoot()) {}

    Text Read(const std::string& relativePath) const override {
        auto found = _files.find(relativePath);
        if (found == _files.end()) return ContentFiles::Read(relativePath);
        if (!found->second) return {"", "cannot be opened"};
        return {*found->second, ""};
    }

    void Replace(const std::string& relativePath, std::string text) {
        _files[relativePath] = std::move(text);
    }
    void Remove(const std::string& relativePath) { _files[relativePath] = std::nullopt; }

    // The shipped file, parsed, for a test to change.
    nlohmann::json Shipped(const std::string& relativePath) const {
        return nlohmann::json::parse(ContentFiles::Read(relativePath).text);
    }

    // How many levels the shipped first list names.
    int ShippedLevelCount() const {
        return static_cast<int>(Shipped("levels/lists.json")["lists"][0]["levels"].size());
    }

private:
    std::map<std::string, std::optional<std::string>> _files;
};

}  // namespace ContentTesting
