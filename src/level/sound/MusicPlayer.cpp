/*
 * Play only sets a flag and raises its event; OnUpdate then picks a random track from the playlist
 * whenever none is sounding, and Stop clears the flag so that no other follows.
 */
#include "level/sound/MusicPlayer.h"

#include <utility>

#include "engine/math/Random.h"
#include "level/sound/Track.h"

void MusicPlayer::Play() {
    isPlaying = true;
    OnPlay.Raise();
}

void MusicPlayer::Stop() {
    isPlaying = false;
    if (currentTrack) currentTrack->Stop();
    OnStop.Raise();
}

void MusicPlayer::OnUpdate() {
    if (isPlaying && !(currentTrack && currentTrack->IsPlaying())) ChooseTrack();
}

void MusicPlayer::FillPlaylist(const Ref<Track>& exclude) {
    playlist = bgm;
    if (bgm.size() > 1) std::erase(playlist, exclude);
}

void MusicPlayer::ChooseTrack() {
    if (playlist.empty()) FillPlaylist(currentTrack);
    if (playlist.empty()) return;

    const Ref<Track> previous = std::exchange(currentTrack, engine::Random::Pick(playlist));
    currentTrack->Play();
    std::erase(playlist, currentTrack);
    if (previous && previous != currentTrack) {
        previous->Stop();
        // Put back only after the pick, so that a track cannot follow itself: once B has followed
        // A, the next choice is between C and A.
        playlist.push_back(previous);
    }
}
