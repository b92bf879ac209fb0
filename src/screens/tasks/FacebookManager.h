// Starts the social network's SDK, and posts the game to the player's feed with one of the game's short videos.
#pragma once

#include <string>
#include <vector>

#include "foundation/Vocabulary.h"

class FacebookManager : public Component {
public:
    static inline Ref<FacebookManager> Instance;

    std::string androidAppLink = "https://example.com/store/com.tavrono.brimomerge";
    /// Not shared.
    std::string iosAppLink = "https://example.com/store/brimo-merge";
    /// One of them, at random, is the post's picture and media.
    std::vector<std::string> videoLinks{"https://example.com/videos/brimo-merge-foam.mp4",
                                        "https://example.com/videos/brimo-merge-boss.mp4"};

    /// Raised once the SDK has started or failed to.
    Event<> OnReady;

    void Describe(engine::Fields& fields);

    /// Exactly while the SDK is initialised, whether this manager started it or found it started.
    bool IsReady() const { return isReady; }

    /// Nothing runs while the SDK is not ready. Either action may be empty.
    void ShareBrimoFeed(Callback onSuccess, Callback onFailure);

private:
    void OnWake() override;

    void OnInitialized();

    bool isReady = false;
};
