// Keeps the playing tweens and advances them once per frame.
#pragma once

#include <memory>
#include <vector>

#include "engine/Subsystem.h"
#include "engine/tween/Tween.h"

namespace engine {

class TweenRunner : public Subsystem<TweenRunner> {
public:
    tween::Tween Play(tween::Track track);
    /// The playing tweens whose target or id is `key`.
    std::vector<tween::Tween> Find(const tween::Key& key) const;
    void Step();

    std::size_t Count() const { return tracks.size(); }

private:
    std::vector<std::shared_ptr<tween::Track>> tracks;
};

}  // namespace engine
