// One piece of background music, with the timing that visuals can follow.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "foundation/Vocabulary.h"

struct VisualSyncData {
    float time = 0;
    float intencity = 0;
};

class Track : public Component {
public:
    Ref<engine::AudioSource> audio;
    float bpm = 120;
    /// Note names, one for each bar in turn.
    std::vector<std::string> scale;
    /// In order of time.
    std::vector<VisualSyncData> syncData;

    void Play();
    void Stop() { audio->Stop(); }
    bool IsPlaying() const { return audio->IsPlaying(); }

    /// The playback position, and the lengths of four beats and of one, in samples.
    int Time() const { return audio->PlaybackSamples(); }
    float Bar() const { return bar; }
    float Beat() const { return bar * 0.25f; }

    void Initialize();
    void ResetSyncData() { lastSync = 0; }

    /// Empty without a scale.
    std::string GetCurrentNote() const;
    /// The last point that playback has reached, or else the first.
    VisualSyncData GetSyncData();
    VisualSyncData GetSyncData(int index) const { return syncData.at(index); }

private:
    void OnWake() override { Initialize(); }

    float bar = 0;
    std::size_t lastSync = 0;
};
