/*
 * Connects a click on a row to one of the two sharing managers, and the manager's answer back to
 * the same row. Both managers must be awake before the first click.
 */
#include "screens/tasks/TaskItems.h"

#include "screens/tasks/FacebookManager.h"
#include "screens/tasks/ShareManager.h"

namespace {

// The answers come in a later frame, when the row may be gone.

Callback CompleteLater(TaskViewItem& task) {
    return [row = Ref(task)] {
        if (row) row->Complete();
    };
}

Callback FailLater(TaskViewItem& task) {
    return [row = Ref(task)] {
        if (row) row->Fail();
    };
}

void ShareThroughSheet(TaskViewItem& task) {
    ShareManager::Instance->BrimoMergeUrlShare(CompleteLater(task), {});
}

}  // namespace

// While the SDK is not ready neither answer comes, so the row keeps its look and can be tapped
// again.
void TaskItemFBShare::OnClick() {
    FacebookManager::Instance->ShareBrimoFeed(CompleteLater(*this), FailLater(*this));
}

void TaskItemInstShare::OnClick() {
    ShareThroughSheet(*this);
}

void TaskItemTikTokShare::OnClick() {
    ShareThroughSheet(*this);
}

void TaskItemTwitterShare::OnClick() {
    ShareThroughSheet(*this);
}
