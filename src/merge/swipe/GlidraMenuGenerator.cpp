/*
 * Wires the scroll view and the menu together in Initialize, and restores the layout on waking.
 * The scroll view gets its content and viewport before the menu receives it, and the anchors and
 * pivots are reset before the menu applies its header position.
 */
#include "merge/swipe/GlidraMenuGenerator.h"

#include "merge/swipe/GlidraMenu.h"
#include "merge/swipe/ScrollRectNested.h"

namespace Tavrono {

void GlidraMenuGenerator::Initialize() {
    glidraMenuScrollRect->content = menusContent;
    glidraMenuScrollRect->viewport = menusParent;
    glidraMenu->InitializeEditor(*headersParent, *glidraMenuScrollRect, *menusParent);
    initialized = true;
}

void GlidraMenuGenerator::OnWake() {
    if (!initialized) return;

    headersParent->SetLocalScale(1);
    headersParent->SetAnchor(engine::anchor::Top).SetPivot(engine::anchor::Center);
    menusParent->SetPivot(engine::anchor::Center).Stretch();
    menusContent->SetPivot(engine::anchor::Center).Stretch();
    // This also applies the headers' height and width again.
    glidraMenu->SetHeaderPosition(glidraMenu->HeaderPosition());
}

}  // namespace Tavrono
