/*
 * Moves the list between x = 0 and its hidden position, and swaps the two buttons to match. The
 * slides share this component as their tween id, so a new one stops the last and goes on from
 * where the list stands.
 */
#include "screens/quests/QuestsSidePanel.h"

#include "engine/data/Fields.h"
#include "ui/buttons/HyperCasualButton.h"

void QuestsSidePanel::Describe(engine::Fields& fields) {
    fields("hiddenPositionX", hiddenPositionX);
    fields("duration", duration);
    fields("autoHide", autoHide);
}

void QuestsSidePanel::OnEnable() {
    openButton->onClicked.Add(*this, &QuestsSidePanel::ShowQuests);
    closeButton->onClicked.Add(*this, &QuestsSidePanel::HideQuests);
}

void QuestsSidePanel::OnDisable() {
    openButton->onClicked.Remove(*this, &QuestsSidePanel::ShowQuests);
    closeButton->onClicked.Remove(*this, &QuestsSidePanel::HideQuests);
}

void QuestsSidePanel::OnStart() {
    HideQuestsNow();
    // Must follow HideQuestsNow, which shows the open button again.
    if (autoHide) Hide();
}

void QuestsSidePanel::OnDestroy() {
    tween::Kill(*this);
}

void QuestsSidePanel::Show() {
    SetButtons(true, false);
}

void QuestsSidePanel::Hide() {
    SetButtons(false, false);
}

void QuestsSidePanel::HideQuestsNow() {
    // A slide still running would otherwise carry the list away from the position set below.
    tween::Kill(*this);
    SetButtons(true, false);
    questsView->SetActive(false);
    questsView->SetAnchoredPosition({hiddenPositionX, questsView->AnchoredPosition().y});
}

void QuestsSidePanel::ShowQuests() {
    SetButtons(false, true);
    questsView->SetActive(true);
    // Also drops the completion of a running HideQuests, which would switch the list off while it
    // slides in.
    tween::Kill(*this);
    tween::AnchoredMove(*questsView, tween::X, 0, duration).SetId(*this);
}

void QuestsSidePanel::HideQuests() {
    SetButtons(true, false);
    tween::Kill(*this);
    // The list stays active until it is out, or the slide would not be seen.
    tween::AnchoredMove(*questsView, tween::X, hiddenPositionX, duration).SetId(*this).OnComplete([view = questsView] {
        if (view) view->SetActive(false);
    });
}

void QuestsSidePanel::SetButtons(bool isOpenShown, bool isCloseShown) const {
    openButton->Object().SetActive(isOpenShown);
    closeButton->Object().SetActive(isCloseShown);
}
