/*
 * Looks up one end of a range, trying the plain key before the underscored one.
 */
#include "engine/math/MinMaxJson.h"

#include <stdexcept>

namespace Engine::MinMaxJson {

const nlohmann::json* Find(const nlohmann::json& j, const std::string& end) {
    if (!j.is_object()) throw std::invalid_argument("expected an object with \"min\" and \"max\"");
    // The returned pointer refers into j, so j must outlive it.
    if (const auto it = j.find(end); it != j.end()) return &*it;
    if (const auto it = j.find("_" + end); it != j.end()) return &*it;
    return nullptr;
}

}  // namespace Engine::MinMaxJson
