// A window made of pages, of which one shows at a time.
#pragma once

#include <vector>

#include "ui/windows/UIWindow.h"

class UIWindowGroups : public UIWindow {
public:
    std::vector<Ref<engine::CanvasGroup>> groups;

    /// Cross-fades over `time` seconds of game time. An index that is no page's shows none.
    void ShowGroup(int index, float time);
    void ShowGroup(int index);
};
