/*
 * Owns the playing tracks and advances them by one frame on each Step, while callers get only weak
 * handles. One test decides whether a track plays on its own, for lookup, stepping and removal
 * alike. Tracks that fail it are removed after the loop.
 */
#include "engine/tween/TweenRunner.h"

#include "engine/Guarded.h"
#include "engine/Time.h"
#include "engine/tween/Track.h"

namespace engine {
namespace {

bool IsOwnAndPlaying(const tween::Track& track) {
    return !track.isStep && !track.isKilled && !track.isComplete && !track.IsOrphaned();
}

}  // namespace

tween::Tween TweenRunner::Play(tween::Track track) {
    return tween::Tween(tracks.emplace_back(std::make_shared<tween::Track>(std::move(track))));
}

std::vector<tween::Tween> TweenRunner::Find(const tween::Key& key) const {
    std::vector<tween::Tween> found;
    for (const auto& track : tracks) {
        if ((track->target.Matches(key) || track->id.Matches(key)) && IsOwnAndPlaying(*track))
            found.emplace_back(track);
    }
    return found;
}

void TweenRunner::Step() {
    // A tween that a callback makes here takes its first step in the next frame.
    for (std::size_t i = 0, count = tracks.size(); i < count; ++i) {
        // The reference stays valid if a callback adds a track, because a growing vector moves the
        // shared pointers, not the tracks.
        tween::Track& track = *tracks[i];
        if (!IsOwnAndPlaying(track)) continue;

        track.elapsed += track.isUnscaled ? Time::UnscaledDelta() : Time::Delta();
        try {
            track.Seek(track.elapsed, track);
        } catch (...) {
            LogCurrentException();
            track.Kill();
        }
    }
    std::erase_if(tracks, [](const auto& track) { return !IsOwnAndPlaying(*track); });
}

}  // namespace engine
