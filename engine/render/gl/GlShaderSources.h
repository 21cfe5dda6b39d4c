#pragma once
// Internal to the GL backend: shader bodies written once for GLSL 330 core and GLSL ES
// 300. The loader prepends the version line (and ES precision statements); bodies use
// only what both dialects share.

namespace Engine::Gl {

struct ShaderSource {
    const char* name;
    const char* vertex;
    const char* fragment;
};

// "lit", "unlit", "liquid", "particles", "blobshadow", "sky", "ui".
const ShaderSource* FindShaderSource(const char* name);

}  // namespace Engine::Gl
