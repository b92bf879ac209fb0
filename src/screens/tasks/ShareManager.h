// Opens the device's share sheet with a picture, a line about the game and its store page.
#pragma once

#include <string>

#include "engine/render/Handles.h"
#include "foundation/Vocabulary.h"

class ShareManager : public Component {
public:
    static inline Ref<ShareManager> Instance;

    /// The store pages, from the settings. Only the Android one is shared.
    std::string androidAppLink = "https://example.com/store/com.tavrono.brimomerge";
    std::string iosAppLink = "https://example.com/store/brimo-merge";

    /// Shared as the picture; optional.
    engine::SpritePtr screenshot;

    void Describe(engine::Fields& fields);

    /// `onSuccess` also runs when the sheet cannot tell whether anything was shared. Either action may be empty.
    void BrimoMergeUrlShare(Callback onSuccess, Callback onFail);

private:
    void OnWake() override { Instance = *this; }
};
