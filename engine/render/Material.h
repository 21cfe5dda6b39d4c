#pragma once
// Material: a shader name plus named properties (floats, colours/vectors, textures) and
// how it blends. Shaders read the properties they know and use their own defaults for
// the rest, so a material only carries what differs.
//
// Shaders: "lit", "unlit", "liquid", "particles", "blobshadow" (3D) — see ShaderNames.
// Properties the shaders read:
//   _BaseColor (colour), _BaseMap (texture), _BlinkColor (colour), _BlinkFactor (0..1),
//   _Offset (vec4: xy uv scroll, w vertex push along the normal), _Factor (liquid fill
//   0..1), _Wobble (vec4: x,z surface tilt), _SurfaceColor (liquid top), _RimColor,
//   _RimPower (lit rim light), _Softness (blob shadow edge).
//
// Copying a material (Clone) gives an independent instance with a new Id().

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Texture.h"

namespace Engine {

enum class BlendMode { Opaque, Alpha, Additive };

class Material {
public:
    using Value = std::variant<float, glm::vec4, std::shared_ptr<Texture>>;

    explicit Material(std::string shader = "lit");
    std::shared_ptr<Material> Clone() const;

    const std::string& Shader() const { return _shader; }
    void SetShader(std::string shader);

    BlendMode Blend() const { return _blend; }
    void SetBlend(BlendMode blend);
    // Transparent materials are sorted back to front and drawn after opaque ones.
    bool IsTransparent() const { return _blend != BlendMode::Opaque; }
    bool DoubleSided() const { return _doubleSided; }
    void SetDoubleSided(bool value);

    void SetFloat(const std::string& name, float value);
    void SetColor(const std::string& name, const glm::vec4& value);
    void SetVector(const std::string& name, const glm::vec4& value) { SetColor(name, value); }
    void SetTexture(const std::string& name, std::shared_ptr<Texture> texture);

    bool HasProperty(const std::string& name) const { return Find(name) != nullptr; }
    // The stored value, or `fallback` when missing or of another type.
    float GetFloat(const std::string& name, float fallback = 0.0f) const;
    glm::vec4 GetColor(const std::string& name, const glm::vec4& fallback = glm::vec4(1.0f)) const;
    const std::shared_ptr<Texture>& GetTexture(const std::string& name) const;
    const Value* Find(const std::string& name) const;

    struct Property {
        std::string name;
        Value value;
    };
    const std::vector<Property>& Properties() const { return _properties; }

    std::uint64_t Id() const { return _id; }
    // Changes on every edit; renderers use it to know when cached state is stale.
    std::uint64_t Version() const { return _version; }

private:
    void Set(const std::string& name, Value value);

    std::string _shader;
    BlendMode _blend = BlendMode::Opaque;
    bool _doubleSided = false;
    std::vector<Property> _properties;
    std::uint64_t _id;
    std::uint64_t _version = 1;
};

}  // namespace Engine
