/*
 * Keeps a shader name, blend state and a short list of named values, each a float, vector or
 * texture. The typed setters go through Set, which replaces or appends, and the getters through
 * Find, falling back when the name or type doesn't match. Edits raise the version, while the id
 * stays fixed.
 */
#include "engine/render/Material.h"

#include <atomic>

namespace Engine {

namespace {
std::uint64_t NextMaterialId() {
    // Atomic, so materials created on different threads still get distinct ids; counting starts at
    // 1.
    static std::atomic<std::uint64_t> next{1};
    return next++;
}
}  // namespace

Material::Material(std::string shader) : _shader(std::move(shader)), _id(NextMaterialId()) {}

std::shared_ptr<Material> Material::Clone() const {
    // The constructor gives the copy a new id and version 1. Textures are shared with the source,
    // not duplicated.
    auto copy = std::make_shared<Material>(_shader);
    copy->_blend = _blend;
    copy->_doubleSided = _doubleSided;
    copy->_properties = _properties;
    return copy;
}

void Material::SetShader(std::string shader) {
    _shader = std::move(shader);
    ++_version;
}

void Material::SetBlend(BlendMode blend) {
    _blend = blend;
    ++_version;
}

void Material::SetDoubleSided(bool value) {
    _doubleSided = value;
    ++_version;
}

void Material::Set(const std::string& name, Value value) {
    ++_version;
    for (Property& p : _properties) {
        // Names stay unique: an existing entry is overwritten, even with a value of another type.
        if (p.name == name) {
            p.value = std::move(value);
            return;
        }
    }
    _properties.push_back({name, std::move(value)});
}

void Material::SetFloat(const std::string& name, float value) {
    Set(name, value);
}
void Material::SetColor(const std::string& name, const glm::vec4& value) {
    Set(name, value);
}
void Material::SetTexture(const std::string& name, std::shared_ptr<Texture> texture) {
    Set(name, std::move(texture));
}

const Material::Value* Material::Find(const std::string& name) const {
    for (const Property& p : _properties) {
        if (p.name == name) return &p.value;
    }
    return nullptr;
}

float Material::GetFloat(const std::string& name, float fallback) const {
    const Value* v = Find(name);
    if (const float* f = v ? std::get_if<float>(v) : nullptr) return *f;
    return fallback;
}

glm::vec4 Material::GetColor(const std::string& name, const glm::vec4& fallback) const {
    const Value* v = Find(name);
    if (const glm::vec4* c = v ? std::get_if<glm::vec4>(v) : nullptr) return *c;
    return fallback;
}

const std::shared_ptr<Texture>& Material::GetTexture(const std::string& name) const {
    // A static empty pointer gives the returned reference something lasting to refer to.
    static const std::shared_ptr<Texture> none;
    const Value* v = Find(name);
    if (const auto* t = v ? std::get_if<std::shared_ptr<Texture>>(v) : nullptr) return *t;
    return none;
}

}  // namespace Engine
