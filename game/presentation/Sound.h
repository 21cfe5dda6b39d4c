#pragma once
// Sound: a handle for a sustained or looped sound on a channel. It borrows a pooled source of
// its channel from Play to Stop, so any number of handles can exist while only the playing
// ones hold a source.
//
// Contract:
// - Created silent (Volume 0) and not looped; both apply to a held source at once when set.
// - Play(): nothing while it plays. Without a source it borrows the channel's free source and
//   gives it the volume, the loop flag and a random clip of the data; then it plays. A sound
//   that stopped by itself (a clip that ended) still holds its source and plays the same clip
//   again from the start. Empty data plays nothing and borrows no source.
// - Stop(): stops the source, clears its clip (which gives it back to the pool) and drops it.
// - SetData(data): a held source gets a random clip of the new data. A playing sound keeps
//   sounding: the new clip continues at the same time into it (wrapped around its length), so
//   a spray that changes target does not start over; a stopped one stays stopped. New data
//   that is empty stops the sound and gives its source back.
// - IsPlaying(): holds a source and that source plays.
// - Dispose() = Stop(); IsDisposed() holds from Dispose until the next Play. Owners add their
//   sounds to a composite so that its disposal stops them. Destroying the handle stops it
//   too, so a dropped handle never keeps a pooled source.
// - A handle whose channel was destroyed does nothing and plays nothing.
// - The pool counts a source without a clip as free; a sound therefore never holds a source
//   without a clip, so no source is lent to two sounds.

#include <memory>

#include "engine/core/Object.h"
#include "engine/rx/IDisposable.h"
#include "game/presentation/SoundData.h"

namespace Engine {
class AudioSource;
}

namespace Zorbit {

class AudioChannel;

class Sound final : public Engine::IDisposable {
public:
    Sound(AudioChannel& channel, SoundData data);
    ~Sound() override;
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    const SoundData& Data() const { return _data; }
    void SetData(SoundData data);
    bool IsPlaying() const;
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    bool IsLooped() const { return _isLooped; }
    void SetIsLooped(bool isLooped);

    void Play();
    void Stop();
    void Dispose() override;
    bool IsDisposed() const override { return _disposed; }

    // The borrowed source while it holds one, else null.
    Engine::AudioSource* Source() const;

private:
    bool HasChannel() const { return _channelAlive.IsAlive(); }

    AudioChannel* _channel;
    Engine::AliveToken _channelAlive;
    SoundData _data;
    Engine::AudioSource* _source = nullptr;
    float _volume = 0.0f;
    bool _isLooped = false;
    bool _disposed = false;
};

using SoundPtr = std::shared_ptr<Sound>;

}  // namespace Zorbit
