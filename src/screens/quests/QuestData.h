// The numbers of one quest: its text, the steps that complete it, the fails that fail it, and its gold reward.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/data/Fields.h"

struct QuestData {
    std::string description;
    int stepsCount = 1;
    int failsCount = 1;
    std::uint64_t reward = 0;
    int currentStepsCount = 0;
    int currentFailsCount = 0;

    bool IsCompleted() const { return currentStepsCount >= stepsCount; }
    bool IsFailed() const { return currentFailsCount >= failsCount; }

    void CopyFrom(const QuestData& from) { *this = from; }
    /// {currentStepsCount, currentFailsCount}
    std::vector<int> CreateSaveData() const { return {currentStepsCount, currentFailsCount}; }
    /// Counts beyond the goals are cut back to them, and missing ones read as 0.
    void LoadSaveData(const std::vector<int>& savedData);

    void ConsiderOneStepCompleted() { ++currentStepsCount; }
    void ConsiderOneStepFailed() { ++currentFailsCount; }

    void Describe(engine::Fields& fields);
};
