/*
 * Restores a quest's progress from a saved list and checks its configured numbers.
 */
#include "screens/quests/QuestData.h"

#include <algorithm>

// The goals must be set beforehand, as they are the upper limits. With stepsCount 5, a saved {9}
// gives 5 steps and 0 fails.
void QuestData::LoadSaveData(const std::vector<int>& savedData) {
    const auto at = [&](std::size_t index) { return index < savedData.size() ? savedData[index] : 0; };
    currentStepsCount = std::clamp(at(0), 0, stepsCount);
    currentFailsCount = std::clamp(at(1), 0, failsCount);
}

void QuestData::Describe(engine::Fields& fields) {
    fields("description", description);
    fields("stepsCount", stepsCount);
    fields("failsCount", failsCount);
    fields("reward", reward);
    fields("currentStepsCount", currentStepsCount);
    fields("currentFailsCount", currentFailsCount);
    fields.Require(stepsCount >= 1, "stepsCount", "must be at least 1");
    // With none, a quest would count as failed from the start and never show its progress.
    fields.Require(failsCount >= 1, "failsCount", "must be at least 1");
    // Stricter than loading, which accepts a count equal to its goal: a configured quest must not
    // start out completed, but a saved one may be.
    fields.Require(currentStepsCount >= 0 && currentStepsCount < stepsCount, "currentStepsCount",
                   "must be from 0 to below stepsCount");
    fields.Require(currentFailsCount >= 0 && currentFailsCount < failsCount, "currentFailsCount",
                   "must be from 0 to below failsCount");
}
