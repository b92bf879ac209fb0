// The share tasks: a row per task, the progress over all of them, and a final reward once every one is done.
#pragma once

#include <vector>

#include "ui/windows/UIWindow.h"

class HyperCasualButton;
class ProgressBar;
class TaskViewItem;

class TasksWindow : public UIWindow {
public:
    static inline Ref<TasksWindow> Instance;

    Ref<HyperCasualButton> closeButton;
    std::vector<Ref<TaskViewItem>> taskItems;
    Ref<ProgressBar> progressBar;
    /// The gem particles of the final reward start here.
    Ref<RectObject> finalRewardGroup;
    Ref<SceneObject> finalRewardCheckmark;

    /// Also with no rows.
    bool AllTasksCompleted() const;
    int CompletedTasksCount() const;

    /// Writes the completed rows, once they have been read.
    void Save() const;

private:
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;
    void SignEvents() override;
    void Open() override;
    void RemoveEvents() override;
    void Close() override;

    void Load();
    void UpdateProgress();
    void MarkFinished();
    void GetFinalReward();

    void OnTaskRewarded();
    void OnControlsChanged(bool areEnabled);
    void OnCloseButtonClick();

    bool wereControlsEnabledOnOpen = false;
    bool isOpen = false;
    bool isLoaded = false;
};
