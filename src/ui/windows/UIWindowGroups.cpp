/*
 * Switches between pages, either in a cross-fade or at once. Both ways first kill the running
 * cross-fade, whose completion could deactivate the page now wanted.
 */
#include "ui/windows/UIWindowGroups.h"

#include "engine/canvas/CanvasGroup.h"

void UIWindowGroups::ShowGroup(int index, float time) {
    tween::Kill(*this);
    const auto crossFade = tween::Sequence(*this).SetId(*this);

    for (int i = 0; i < std::ssize(groups); ++i) {
        auto& page = *groups[i];
        if (i == index) {
            // The chosen page starts from 0 even if it was already visible.
            page.Object().SetActive(true);
            page.SetAlpha(0);
            // Join runs the fades side by side, not one after another.
            crossFade.Join(tween::Fade(page, 1, time));
        } else if (page.Object().IsActive()) {
            crossFade.Join(tween::Fade(page, 0, time).OnComplete([&page] { page.Object().SetActive(false); }));
        }
    }
}

void UIWindowGroups::ShowGroup(int index) {
    tween::Kill(*this);
    for (int i = 0; i < std::ssize(groups); ++i) {
        groups[i]->SetAlpha(i == index ? 1 : 0);
        groups[i]->Object().SetActive(i == index);
    }
}
