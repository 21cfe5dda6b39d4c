// sound_dump: writes every synthesized sound effect (each variation) as a WAV file, so a person
// can listen to the bank. Usage: sound_dump FOLDER [SEED]
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/audio/SoundBank.h"
#include "engine/audio/WavFile.h"

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: sound_dump FOLDER [SEED]\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "sound_dump: cannot create %s: %s\n", folder.c_str(),
                     error.message().c_str());
        return 1;
    }
    const std::uint64_t seed = argc == 3 ? std::strtoull(argv[2], nullptr, 10) : 1u;
    Engine::SoundBank bank(seed);
    int written = 0;
    for (const auto& name : Engine::SoundBank::Names()) {
        for (const auto& clip : bank.Get(name)) {
            const auto path = folder / (clip->Name() + ".wav");
            if (!Engine::WriteWav(path.string(), *clip)) return 1;
            ++written;
        }
    }
    std::printf("sound_dump: %d files in %s\n", written, folder.c_str());
    return 0;
}
