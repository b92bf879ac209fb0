/*
 * Plays a track and works out from its playback position the current note and sync point.
 */
#include "level/sound/Track.h"

void Track::Play() {
    ResetSyncData();
    audio->Play();
}

void Track::Initialize() {
    constexpr float SecondsOfBarAtOneBpm = 240;
    // At 120 bpm a bar lasts 240 / 120 = 2 seconds, stored as samples to match Time().
    bar = bpm > 0 ? SecondsOfBarAtOneBpm / bpm * engine::AudioClip::SampleRate : 0;
}

std::string Track::GetCurrentNote() const {
    if (scale.empty() || bar <= 0) return {};
    const auto barNumber = static_cast<std::size_t>(std::ceil(static_cast<float>(Time()) / bar));
    // Bars count from 1: with 4 notes, bar 1 gives entry 0 and bar 5 gives 0 again. Adding the
    // size first keeps the unsigned subtraction from wrapping at position 0.
    return scale[(barNumber + scale.size() - 1) % scale.size()];
}

VisualSyncData Track::GetSyncData() {
    VisualSyncData reached = syncData.empty() ? VisualSyncData() : syncData.front();
    // Goes on from the last point reached instead of searching from the start, which is why Play
    // has to reset lastSync.
    for (auto i = lastSync; i < syncData.size() && audio->PlaybackTime() >= syncData[i].time; ++i) {
        reached = syncData[i];
        lastSync = i;
    }
    return reached;
}
