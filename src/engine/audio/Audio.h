// The sound output. Until one is opened, and where there is no device, everything plays on in silence.
#pragma once

#include <memory>
#include <vector>

#include "engine/Subsystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Event.h"

namespace engine {

class AudioDevice;

class Audio : public Subsystem<Audio> {
public:
    static constexpr int DefaultBufferSize = 1024;

    Audio();
    ~Audio();

    /// Opens the machine's sound device. Returns false, without a word, when it has none.
    static bool OpenDevice();
    /// Opens an output that is heard through Render instead.
    static bool OpenLoopback();
    /// Mixes the next samples of the loopback output: left and right in turn, not limited to -1 to 1.
    static std::vector<float> Render(int samplesPerChannel);

    /// Restarts the output with a mixing buffer of this many samples: a smaller one answers sooner.
    static void Reset(int bufferSize);
    static int BufferSize() { return Current().bufferSize; }

    /// Raised with the clip and its volume whenever a source starts one, also without an output.
    static inline Event<const AudioClip&, float> OnClipStarted;

private:
    friend class AudioSource;
    friend class AudioStream;

    /// Shared, so that voices and streams can tell when it has gone.
    std::shared_ptr<AudioDevice> device;
    int bufferSize = DefaultBufferSize;
};

}  // namespace engine
