// Plays background tracks one after another at random, never the same one twice in a row unless it is the only one.
#pragma once

#include <vector>

#include "foundation/Vocabulary.h"

class Track;

class MusicPlayer : public Component {
public:
    static inline Ref<MusicPlayer> Instance;
    static inline Event<> OnPlay;
    static inline Event<> OnStop;

    std::vector<Ref<Track>> bgm;

    Ref<Track> CurrentTrack() const { return currentTrack; }
    bool IsPlaying() const { return isPlaying; }

    void Play();
    void Stop();

    /// With every track but `exclude`; a single track is never excluded.
    void FillPlaylist(const Ref<Track>& exclude = {});
    void ChooseTrack();

private:
    void OnWake() override { Instance = *this; }
    void OnStart() override { FillPlaylist(); }
    void OnUpdate() override;

    std::vector<Ref<Track>> playlist;
    Ref<Track> currentTrack;
    bool isPlaying = false;
};
