/*
 * Ties a task's reward amount and type to their named settings.
 */
#include "screens/tasks/TaskData.h"

void TaskData::Describe(engine::Fields& fields) {
    fields("Reward", Reward);
    fields("CurrentRewardType", CurrentRewardType);
}
