/*
 * Builds the whole WAV image in memory, a 44-byte header followed by 16-bit samples, then writes
 * it with a single fwrite. The Put helpers append low byte first whatever the host's byte order.
 * Nothing is patched afterwards, so fields must be appended in file order and the data size known
 * up front.
 */
#include "engine/audio/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "engine/core/Log.h"

namespace Engine {

namespace {

void PutU32(std::vector<unsigned char>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
}
void PutU16(std::vector<unsigned char>& out, std::uint16_t v) {
    out.push_back(static_cast<unsigned char>(v & 0xFF));
    out.push_back(static_cast<unsigned char>(v >> 8));
}
void PutTag(std::vector<unsigned char>& out, const char* tag) {
    out.insert(out.end(), tag, tag + 4);
}

}  // namespace

bool WriteWav(const std::string& path, const AudioClip& clip) {
    const auto channels = static_cast<std::uint16_t>(clip.Channels());
    const auto dataBytes = static_cast<std::uint32_t>(clip.Samples().size() * 2);
    std::vector<unsigned char> bytes;
    bytes.reserve(44 + dataBytes);
    PutTag(bytes, "RIFF");
    // The RIFF size leaves out its own tag and size field: 100 mono samples give 200 data bytes,
    // 236 here and a 244-byte file.
    PutU32(bytes, 36 + dataBytes);
    PutTag(bytes, "WAVE");
    PutTag(bytes, "fmt ");
    PutU32(bytes, 16);
    PutU16(bytes, 1);  // PCM
    PutU16(bytes, channels);
    PutU32(bytes, AudioClip::Frequency);
    PutU32(bytes, AudioClip::Frequency * channels * 2u);
    PutU16(bytes, static_cast<std::uint16_t>(channels * 2));
    PutU16(bytes, 16);
    PutTag(bytes, "data");
    PutU32(bytes, dataBytes);
    for (float x : clip.Samples()) {
        // Only NaN differs from itself; it becomes silence, because clamp would let it through to
        // lround.
        const float c = std::clamp(x == x ? x : 0.0f, -1.0f, 1.0f);
        const auto s = static_cast<std::int16_t>(std::lround(c * 32767.0f));
        PutU16(bytes, static_cast<std::uint16_t>(s));
    }
    std::FILE* file = std::fopen(path.c_str(), "wb");
    bool ok = file != nullptr && std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // Closing flushes buffered bytes, so a write error may first show up here.
    if (file != nullptr && std::fclose(file) != 0) ok = false;
    if (!ok) Log::Warning("WriteWav: cannot write '" + path + "'");
    return ok;
}

}  // namespace Engine
