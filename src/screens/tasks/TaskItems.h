// The four kinds of share task: a post in the social network's feed, and three that open the device's share sheet.
#pragma once

#include "screens/tasks/TaskViewItem.h"

/// A failed or cancelled post shows the failure, and the task can be tried again.
class TaskItemFBShare : public TaskViewItem {
protected:
    void OnClick() override;
};

// The share sheet does not always tell what the player did, so these complete on anything but a refusal, and a
// refusal leaves them as they were.

class TaskItemInstShare : public TaskViewItem {
protected:
    void OnClick() override;
};

class TaskItemTikTokShare : public TaskViewItem {
protected:
    void OnClick() override;
};

class TaskItemTwitterShare : public TaskViewItem {
protected:
    void OnClick() override;
};
