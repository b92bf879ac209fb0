// One row of the tasks window: a button that shares the game, and the reward that the first successful share pays.
#pragma once

#include "foundation/Vocabulary.h"
#include "screens/tasks/TaskData.h"

class HyperCasualButton;

class TaskViewItem : public Component {
public:
    /// Some row paid its reward.
    static inline Event<> OnReward;

    /// Saved when the task is completed; unique among the rows.
    int id = 0;
    Ref<HyperCasualButton> button;
    TaskData data;
    Ref<SceneObject> rewardGroup;
    Ref<engine::Image> rewardIcon;
    Ref<engine::Label> rewardText;
    Ref<SceneObject> rewardResultGroup;
    Ref<engine::Image> successIcon;
    Ref<engine::Image> failureIcon;

    int Id() const { return id; }
    bool IsCompleted() const { return isCompleted; }

    /// Shows the reward.
    void Initialize();
    /// Pays once, then shows the task as done.
    void Complete();
    /// Shows the failure for a second, then offers the task again. A task that has paid stays done.
    void Fail();
    /// The looks of a loaded task, without paying.
    void MarkCompleted();
    void MarkUncompleted();

protected:
    /// Starts the share; its result calls Complete or Fail.
    virtual void OnClick() = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void GetReward();
    void ShowResult(bool isSuccess);

    bool isCompleted = false;
};
