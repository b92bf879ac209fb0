// The bootstrap: it sets up the device as it wakes, and is the door to the merge board.
#pragma once

#include "foundation/Vocabulary.h"
#include "merge/Forward.h"

class GameManager : public Component {
public:
    static inline Ref<GameManager> Instance;

    Ref<Tavrono::MergeSystem::MergeSystem> mergeSystem;

    Tavrono::MergeSystem::MergeSystem& MergeSystem() const { return *mergeSystem; }
    bool IsSamsung() const;

    /// Nothing more is saved in this run.
    void ClearAllSaves();

private:
    void OnWake() override;
};
