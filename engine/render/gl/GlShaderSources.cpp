// GlShaderSources.cpp: the GLSL of every shader. Sections: common frame uniforms,
// mesh vertex stage, lit, unlit, liquid, blob shadow, particles, sky, UI.
#include "engine/render/gl/GlShaderSources.h"

#include <cstring>

namespace Engine::Gl {

namespace {

#define ZORBIT_FRAME_UNIFORMS                                                           \
    "uniform mat4 u_View;\n"                                                            \
    "uniform mat4 u_Proj;\n"                                                            \
    "uniform vec3 u_CameraPos;\n"                                                       \
    "uniform vec3 u_LightDir;\n"                                                        \
    "uniform vec3 u_LightColor;\n"                                                      \
    "uniform vec3 u_Ambient;\n"                                                         \
    "uniform vec4 u_FogColor;\n"                                                        \
    "uniform vec2 u_FogRange;\n"                                                        \
    "uniform float u_Time;\n"                                                           \
    "float FogAmount(vec3 worldPos) {\n"                                                \
    "    if (u_FogRange.y <= u_FogRange.x) return 0.0;\n"                               \
    "    float d = length(worldPos - u_CameraPos);\n"                                   \
    "    return clamp((d - u_FogRange.x) / (u_FogRange.y - u_FogRange.x), 0.0, 1.0);\n" \
    "}\n"

// What the mesh vertex shader hands every mesh fragment shader. The material's values
// arrive per instance (so that submits of one mesh with different colours or flash factors
// share a draw), flat across the primitive:
//   v_BaseColor  _BaseColor
//   v_BlinkColor _BlinkColor
//   v_Params     _BlinkFactor; _RimPower (lit) / _Factor (liquid) / _Softness (blob shadow);
//                _Wobble.x, _Wobble.z (liquid)
//   v_Extra      _RimColor (lit) / _SurfaceColor (liquid)
#define ZORBIT_MESH_VARYINGS       \
    "in vec3 v_WorldPos;\n"        \
    "in vec3 v_Normal;\n"          \
    "in vec2 v_Uv;\n"              \
    "in vec4 v_Color;\n"           \
    "in vec3 v_ObjectPos;\n"       \
    "flat in vec4 v_BaseColor;\n"  \
    "flat in vec4 v_BlinkColor;\n" \
    "flat in vec4 v_Params;\n"     \
    "flat in vec4 v_Extra;\n"

// Mesh vertex stage shared by lit, unlit, liquid and blob shadows. The instance's offset
// (_Offset) .w pushes vertices along their normal (puff-up effects), .xy scrolls the uvs.
// With u_MorphVertices > 0 (the mesh's vertex count) the positions and normals come from
// u_MorphMap instead: the blend-shaped vertices of every instance of the draw, two texels a
// vertex (position, normal), instance after instance from vertex u_MorphBase on.
const char* kMeshVertex = ZORBIT_FRAME_UNIFORMS R"(
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 2) in vec2 a_Uv;
layout(location = 3) in vec4 a_Color;
layout(location = 4) in mat4 a_Model;
layout(location = 8) in vec4 a_BaseColor;
layout(location = 9) in vec4 a_BlinkColor;
layout(location = 10) in vec4 a_Params;
layout(location = 11) in vec4 a_Offset;
layout(location = 12) in vec4 a_Extra;
uniform int u_MorphVertices;
uniform int u_MorphBase;
uniform highp sampler2D u_MorphMap;
out vec3 v_WorldPos;
out vec3 v_Normal;
out vec2 v_Uv;
out vec4 v_Color;
out vec3 v_ObjectPos;
flat out vec4 v_BaseColor;
flat out vec4 v_BlinkColor;
flat out vec4 v_Params;
flat out vec4 v_Extra;
vec4 MorphTexel(int index) {
    int width = textureSize(u_MorphMap, 0).x;
    return texelFetch(u_MorphMap, ivec2(index % width, index / width), 0);
}
void main() {
    vec3 position = a_Position;
    vec3 normal = a_Normal;
    if (u_MorphVertices > 0) {
        int texel = (u_MorphBase + gl_InstanceID * u_MorphVertices + gl_VertexID) * 2;
        position = MorphTexel(texel).xyz;
        normal = MorphTexel(texel + 1).xyz;
    }
    vec3 p = position + normal * a_Offset.w;
    vec4 world = a_Model * vec4(p, 1.0);
    v_WorldPos = world.xyz;
    v_Normal = transpose(inverse(mat3(a_Model))) * normal;
    v_Uv = a_Uv + a_Offset.xy;
    v_Color = a_Color;
    v_ObjectPos = position;
    v_BaseColor = a_BaseColor;
    v_BlinkColor = a_BlinkColor;
    v_Params = a_Params;
    v_Extra = a_Extra;
    gl_Position = u_Proj * u_View * world;
}
)";

const char* kLitFragment = ZORBIT_FRAME_UNIFORMS ZORBIT_MESH_VARYINGS R"(
uniform sampler2D _BaseMap;
out vec4 o_Color;
void main() {
    vec4 albedo = v_BaseColor * texture(_BaseMap, v_Uv) * v_Color;
    vec3 n = normalize(v_Normal);
    if (!gl_FrontFacing) n = -n;
    vec3 toLight = -normalize(u_LightDir);
    vec3 toEye = normalize(u_CameraPos - v_WorldPos);
    // Soft, nearly flat diffuse: a wide smooth step instead of a hard cosine, so
    // shapes read clearly without dark sides.
    float diffuse = smoothstep(-0.35, 0.75, dot(n, toLight));
    vec3 light = mix(u_Ambient, u_LightColor, diffuse);
    vec3 color = albedo.rgb * light;
    float rim = pow(1.0 - clamp(dot(n, toEye), 0.0, 1.0), v_Params.y);
    color += v_Extra.rgb * v_Extra.a * rim;
    color = mix(color, u_FogColor.rgb, FogAmount(v_WorldPos));
    // The flash sits on top of everything so it reads at any distance.
    color = mix(color, v_BlinkColor.rgb, clamp(v_Params.x, 0.0, 1.0));
    o_Color = vec4(color, albedo.a);
}
)";

const char* kUnlitFragment = ZORBIT_FRAME_UNIFORMS ZORBIT_MESH_VARYINGS R"(
uniform sampler2D _BaseMap;
out vec4 o_Color;
void main() {
    vec4 albedo = v_BaseColor * texture(_BaseMap, v_Uv) * v_Color;
    vec3 color = mix(albedo.rgb, u_FogColor.rgb, FogAmount(v_WorldPos));
    color = mix(color, v_BlinkColor.rgb, clamp(v_Params.x, 0.0, 1.0));
    o_Color = vec4(color, albedo.a);
}
)";

// Liquid: the mesh is filled up to _Factor of its object-space height; _Wobble.xz tilts
// the surface. Back faces seen through the cut show the flat top in _SurfaceColor.
const char* kLiquidFragment = ZORBIT_FRAME_UNIFORMS ZORBIT_MESH_VARYINGS R"(
uniform vec3 u_BoundsMin;
uniform vec3 u_BoundsMax;
out vec4 o_Color;
void main() {
    vec3 size = max(u_BoundsMax - u_BoundsMin, vec3(1e-4));
    vec3 rel = (v_ObjectPos - u_BoundsMin) / size;
    float level = v_Params.y + v_Params.z * (rel.x - 0.5) + v_Params.w * (rel.z - 0.5);
    if (rel.y > level) discard;
    vec3 color;
    if (!gl_FrontFacing) {
        color = v_Extra.rgb;
    } else {
        vec3 n = normalize(v_Normal);
        float diffuse = smoothstep(-0.35, 0.75, dot(n, -normalize(u_LightDir)));
        color = v_BaseColor.rgb * v_Color.rgb * mix(u_Ambient, u_LightColor, diffuse);
        // A bright band just under the surface line.
        float band = smoothstep(level - 0.06, level - 0.015, rel.y);
        color = mix(color, v_Extra.rgb, band);
    }
    color = mix(color, u_FogColor.rgb, FogAmount(v_WorldPos));
    color = mix(color, v_BlinkColor.rgb, clamp(v_Params.x, 0.0, 1.0));
    o_Color = vec4(color, v_BaseColor.a);
}
)";

// Blob shadow: a soft dark disc over the mesh's uv square.
const char* kBlobShadowFragment = ZORBIT_FRAME_UNIFORMS ZORBIT_MESH_VARYINGS R"(
out vec4 o_Color;
void main() {
    float r = length(v_Uv * 2.0 - 1.0);
    float a = 1.0 - smoothstep(1.0 - clamp(v_Params.y, 0.01, 1.0), 1.0, r);
    a *= v_BaseColor.a * (1.0 - FogAmount(v_WorldPos));
    o_Color = vec4(v_BaseColor.rgb, a);
}
)";

// Particles: each vertex carries its particle's centre and a corner; the quad is
// built facing the camera. The colour is the particle's times its material's _BaseColor,
// multiplied in before upload so that systems of one texture share a draw.
const char* kParticleVertex = ZORBIT_FRAME_UNIFORMS R"(
layout(location = 0) in vec3 a_Center;
layout(location = 1) in vec4 a_Corner;  // corner xy in -1..1, size, rotation (radians)
layout(location = 2) in vec4 a_Color;
out vec2 v_Uv;
out vec4 v_Color;
out vec3 v_WorldPos;
void main() {
    vec3 right = vec3(u_View[0][0], u_View[1][0], u_View[2][0]);
    vec3 up = vec3(u_View[0][1], u_View[1][1], u_View[2][1]);
    float c = cos(a_Corner.w), s = sin(a_Corner.w);
    vec2 corner = vec2(c * a_Corner.x - s * a_Corner.y, s * a_Corner.x + c * a_Corner.y);
    vec3 world = a_Center + (right * corner.x + up * corner.y) * (0.5 * a_Corner.z);
    v_Uv = a_Corner.xy * 0.5 + 0.5;
    v_Color = a_Color;
    v_WorldPos = world;
    gl_Position = u_Proj * u_View * vec4(world, 1.0);
}
)";

const char* kParticleFragment = ZORBIT_FRAME_UNIFORMS R"(
in vec2 v_Uv;
in vec4 v_Color;
in vec3 v_WorldPos;
uniform sampler2D _BaseMap;
uniform float u_HasBaseMap;
out vec4 o_Color;
void main() {
    vec4 c = v_Color;
    if (u_HasBaseMap > 0.5) {
        c *= texture(_BaseMap, v_Uv);
    } else {
        float r = length(v_Uv * 2.0 - 1.0);
        c.a *= 1.0 - smoothstep(0.55, 1.0, r);
    }
    c.a *= 1.0 - FogAmount(v_WorldPos);
    o_Color = c;
}
)";

// Sky: a full-screen triangle; the colour follows the elevation of each pixel's view
// ray, so the horizon stays where the ground meets the sky as the camera pitches.
const char* kSkyVertex = R"(
out vec2 v_Ndc;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    v_Ndc = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

const char* kSkyFragment = R"(
in vec2 v_Ndc;
uniform mat4 u_InvViewProj;
uniform vec4 u_SkyTop;
uniform vec4 u_SkyHorizon;
out vec4 o_Color;
void main() {
    vec4 a = u_InvViewProj * vec4(v_Ndc, -1.0, 1.0);
    vec4 b = u_InvViewProj * vec4(v_Ndc, 1.0, 1.0);
    vec3 dir = normalize(b.xyz / b.w - a.xyz / a.w);
    float t = smoothstep(-0.02, 0.4, dir.y);
    vec3 color = mix(u_SkyHorizon.rgb, u_SkyTop.rgb, t);
    o_Color = vec4(color, 1.0);
}
)";

// UI: pixel-space quads; rounded corners, fill and dissolve work on the quad's own
// rectangle (v_Local 0..1, v_Rect.xy its size in pixels).
const char* kUiVertex = R"(
layout(location = 0) in vec2 a_Position;
layout(location = 1) in vec2 a_Uv;
layout(location = 2) in vec4 a_Color;
layout(location = 3) in vec2 a_Local;
layout(location = 4) in vec4 a_Rect;   // width, height, corner radius, fill
layout(location = 5) in vec4 a_Extra;  // dissolve, fill method, textured, unused
layout(location = 6) in vec4 a_Edge;
uniform vec2 u_Screen;
out vec2 v_Uv;
out vec4 v_Color;
out vec2 v_Local;
out vec4 v_Rect;
out vec4 v_Extra;
out vec4 v_Edge;
void main() {
    v_Uv = a_Uv;
    v_Color = a_Color;
    v_Local = a_Local;
    v_Rect = a_Rect;
    v_Extra = a_Extra;
    v_Edge = a_Edge;
    gl_Position = vec4(a_Position / u_Screen * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* kUiFragment = R"(
in vec2 v_Uv;
in vec4 v_Color;
in vec2 v_Local;
in vec4 v_Rect;
in vec4 v_Extra;
in vec4 v_Edge;
uniform sampler2D u_Texture;
out vec4 o_Color;
float Hash(vec2 p) {
    return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453);
}
float Noise(vec2 p) {
    vec2 i = floor(p), f = fract(p);
    vec2 u = f * f * (3.0 - 2.0 * f);
    return mix(mix(Hash(i), Hash(i + vec2(1, 0)), u.x), mix(Hash(i + vec2(0, 1)), Hash(i + vec2(1, 1)), u.x), u.y);
}
void main() {
    vec4 c = v_Color;
    if (v_Extra.z > 0.5) c *= texture(u_Texture, v_Uv);
    vec2 size = v_Rect.xy;
    float radius = min(v_Rect.z, 0.5 * min(size.x, size.y));
    if (radius > 0.0) {
        vec2 q = abs((v_Local - 0.5) * size) - 0.5 * size + vec2(radius);
        float d = length(max(q, vec2(0.0))) + min(max(q.x, q.y), 0.0) - radius;
        c.a *= clamp(0.5 - d, 0.0, 1.0);
    }
    float fill = v_Rect.w;
    if (fill < 1.0) {
        float along = v_Local.x;
        if (v_Extra.y > 1.5) {
            vec2 d = v_Local - 0.5;
            along = fract(atan(d.x, d.y) / 6.2831853 + 1.0);
        } else if (v_Extra.y > 0.5) {
            along = v_Local.y;
        }
        if (along > fill) discard;
    }
    float dissolve = v_Extra.x;
    if (dissolve > 0.0) {
        float n = 0.65 * Noise(v_Local * size / 22.0) + 0.35 * Noise(v_Local * size / 7.0);
        const float edge = 0.09;
        float t = dissolve * (1.0 + edge);
        if (n < t - edge) discard;
        float glow = 1.0 - smoothstep(t - edge, t, n);
        c.rgb = mix(c.rgb, v_Edge.rgb, glow);
        c.a = max(c.a, glow * v_Edge.a * step(0.01, c.a));
    }
    if (c.a <= 0.002) discard;
    o_Color = c;
}
)";

const ShaderSource kSources[] = {
    {"lit", kMeshVertex, kLitFragment},
    {"unlit", kMeshVertex, kUnlitFragment},
    {"liquid", kMeshVertex, kLiquidFragment},
    {"blobshadow", kMeshVertex, kBlobShadowFragment},
    {"particles", kParticleVertex, kParticleFragment},
    {"sky", kSkyVertex, kSkyFragment},
    {"ui", kUiVertex, kUiFragment},
};

}  // namespace

const ShaderSource* FindShaderSource(const char* name) {
    for (const ShaderSource& s : kSources) {
        if (std::strcmp(s.name, name) == 0) return &s;
    }
    return nullptr;
}

}  // namespace Engine::Gl
