/*
 * Loads a TrueType file, bakes character codes 32 to 255 into one texture, and answers glyph and
 * kerning queries. Load checks the file, packs the glyphs, converts their metrics and texture
 * coordinates, and builds the atlas. The font data stays with the Font because Kerning still reads
 * it after baking. Shared keeps one font per path for the whole process.
 */
#include "engine/render/Font.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <string>

#include <stb_truetype.h>

#include "engine/core/Log.h"

namespace Engine {

namespace {
constexpr int kFirst = 32;
constexpr int kCount = 256 - kFirst;
constexpr int kAtlasWidth = 1024;
}  // namespace

// `info` points into `bytes`, so the bytes must not be resized after stbtt_InitFont and must live
// as long as `info` is used.
struct Font::Face {
    std::vector<unsigned char> bytes;
    stbtt_fontinfo info{};
    float scale = 1.0f;
};

Font::~Font() = default;

// The override and the environment variable are returned without checking that the file exists, so
// a wrong path only shows when Load fails. The result is empty when nothing is found.
std::string Font::FindDefaultPath(const std::string& overridePath) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!overridePath.empty()) return overridePath;
    if (const char* env = std::getenv("ZORBIT_FONT"); env && *env) return env;
    for (const char* candidate : {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                                  "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                  "/usr/share/fonts/dejavu/DejaVuSans-Bold.ttf",
                                  "/usr/share/fonts/dejavu/DejaVuSans.ttf"}) {
        // The error_code overload does not throw on a file system error; such a candidate is
        // skipped.
        if (fs::exists(candidate, ec)) return candidate;
    }
    return {};
}

namespace {

// Font files are big-endian: bytes 0, 1, 0, 0 read as 65536. The caller must make sure that at + 3
// is inside the buffer.
std::uint32_t ReadU32(const std::vector<unsigned char>& b, std::size_t at) {
    return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) |
           (std::uint32_t{b[at + 2]} << 8) | std::uint32_t{b[at + 3]};
}

// A single-face font file whose table directory and every table lie inside the file.
bool HasSoundTableDirectory(const std::vector<unsigned char>& b) {
    if (b.size() < 12) return false;
    const std::size_t tables = (std::size_t{b[4]} << 8) | b[5];
    // A 12-byte header is followed by 16 bytes per table, so 10 tables need at least 172 bytes.
    // This must pass before the loop reads any entry.
    if (tables == 0 || 12 + 16 * tables > b.size()) return false;
    for (std::size_t t = 0; t < tables; ++t) {
        const std::size_t entry = 12 + 16 * t;
        const std::uint64_t offset = ReadU32(b, entry + 8);
        const std::uint64_t length = ReadU32(b, entry + 12);
        // The sum is made in 64 bits; in 32 bits a huge offset plus a small length could wrap
        // round and pass.
        if (offset + length > b.size()) return false;
    }
    return true;
}

}  // namespace

std::shared_ptr<const Font> Font::Shared(const std::string& path) {
    static std::mutex guard;
    static std::map<std::string, std::shared_ptr<const Font>> loaded;
    // Held during the load as well, so threads asking for the same path load it once while the
    // others wait.
    const std::lock_guard<std::mutex> lock(guard);
    auto found = loaded.find(path);
    // A failed load is stored as null too, so it is neither retried nor warned about again.
    if (found == loaded.end()) found = loaded.emplace(path, Load(path)).first;
    return found->second;
}

std::unique_ptr<Font> Font::Load(const std::string& path, float bakePixelHeight) {
    // Written as a negation so that NaN is refused as well.
    if (!(bakePixelHeight >= 1.0f)) {
        Log::Warning("Font: bake height must be at least one pixel, not " +
                     std::to_string(bakePixelHeight));
        return nullptr;
    }
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
        Log::Warning("Font: cannot open " + path);
        return nullptr;
    }
    auto face = std::make_unique<Face>();
    // The file was opened at its end, so the position is its size. A failed tellg gives -1, which
    // becomes an empty buffer that the table check refuses.
    const std::streamoff length = in.tellg();
    in.seekg(0);
    face->bytes.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
    in.read(reinterpret_cast<char*>(face->bytes.data()),
            static_cast<std::streamsize>(face->bytes.size()));
    // The rasteriser trusts the file's table directory, so check it against the file first.
    if (!HasSoundTableDirectory(face->bytes)) {
        Log::Warning("Font: not a TrueType font: " + path);
        return nullptr;
    }
    const int offset = stbtt_GetFontOffsetForIndex(face->bytes.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&face->info, face->bytes.data(), offset)) {
        Log::Warning("Font: not a TrueType font: " + path);
        return nullptr;
    }
    std::unique_ptr<Font> font(new Font());
    font->_bakeHeight = bakePixelHeight;
    face->scale = stbtt_ScaleForPixelHeight(&face->info, bakePixelHeight);

    // Most faces at the bake height fill well under half of a square atlas, so the glyphs go
    // into one half as tall when they all fit (half the pixels to convert, mipmap and upload
    // before the first frame), and into the square one otherwise.
    std::vector<unsigned char> alpha;
    std::vector<stbtt_packedchar> packed(kCount);
    int atlasHeight = 0;
    for (const int height : {kAtlasWidth / 2, kAtlasWidth}) {
        atlasHeight = height;
        alpha.assign(static_cast<std::size_t>(kAtlasWidth * height), 0);
        packed.assign(kCount, stbtt_packedchar{});  // a glyph that does not fit stays empty
        stbtt_pack_context pack;
        // Leaves 2 pixels between glyphs, so filtering does not pull in a neighbour's edge.
        if (!stbtt_PackBegin(&pack, alpha.data(), kAtlasWidth, height, 0, 2, nullptr)) {
            Log::Warning("Font: cannot pack " + path);
            return nullptr;
        }
        const bool allFit = stbtt_PackFontRange(&pack, face->bytes.data(), 0, bakePixelHeight,
                                                kFirst, kCount, packed.data()) != 0;
        stbtt_PackEnd(&pack);
        // If the square atlas is also too small, loading still succeeds and the glyphs left out
        // stay empty.
        if (allFit) break;
    }

    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&face->info, &ascent, &descent, &gap);
    // The metrics come in font units; the scale turns them into pixels at the bake height.
    font->_ascent = static_cast<float>(ascent) * face->scale;
    font->_descent = static_cast<float>(descent) * face->scale;
    font->_lineGap = static_cast<float>(gap) * face->scale;

    const float invW = 1.0f / static_cast<float>(kAtlasWidth);
    const float invH = 1.0f / static_cast<float>(atlasHeight);
    font->_glyphs.resize(kCount);
    for (int i = 0; i < kCount; ++i) {
        const stbtt_packedchar& p = packed[static_cast<std::size_t>(i)];
        // A glyph in rows 0 to 32 of a 512-row atlas gets v from 0.9375 to 1.
        Glyph& g = font->_glyphs[static_cast<std::size_t>(i)];
        // Atlas rows are top-down; v runs bottom-up, hence the 1 - y.
        g.uv = {p.x0 * invW, 1.0f - p.y1 * invH, p.x1 * invW, 1.0f - p.y0 * invH};
        // The packer measures y downwards from the baseline, so the sign is flipped: a yoff of -20
        // puts the top edge 20 above it.
        g.offset = {p.xoff, -p.yoff};
        g.size = {p.xoff2 - p.xoff, p.yoff2 - p.yoff};
        g.advance = p.xadvance;
    }

    std::vector<std::uint8_t> rgba(alpha.size() * 4);
    for (std::size_t i = 0; i < alpha.size(); ++i) {
        // White everywhere, with coverage only in alpha, so filtered glyph edges do not pick up a
        // dark fringe.
        rgba[i * 4 + 0] = 255;
        rgba[i * 4 + 1] = 255;
        rgba[i * 4 + 2] = 255;
        rgba[i * 4 + 3] = alpha[i];
    }
    font->_atlas = std::make_shared<Texture>(kAtlasWidth, atlasHeight, std::move(rgba));
    font->_atlas->mipmaps = true;
    font->_face = std::move(face);
    return font;
}

const Font::Glyph& Font::GetGlyph(char32_t codepoint) const {
    // Codes outside the baked range become '?', which keeps the index below valid: '?' is 63 and
    // reads entry 31.
    if (codepoint < static_cast<char32_t>(kFirst) || codepoint >= 256) codepoint = U'?';
    return _glyphs[static_cast<std::size_t>(codepoint) - kFirst];
}

float Font::Kerning(char32_t left, char32_t right) const {
    // Looks up the original codes in the font itself, so it is not limited to the baked range. The
    // result is in pixels at the bake height.
    return static_cast<float>(stbtt_GetCodepointKernAdvance(&_face->info, static_cast<int>(left),
                                                            static_cast<int>(right))) *
           _face->scale;
}

}  // namespace Engine
