// One cell of a collection page: locked, unlocked or upgraded. The selectable kind can also be framed as the one in
// use.
#pragma once

#include "engine/render/Handles.h"
#include "foundation/Vocabulary.h"

namespace engine {
class ShadowEffect;
class ShineEffect;
}  // namespace engine

class CollectionWindow;
class HyperCasualButton;

class CollectionItem : public Component {
public:
    enum class State { Locked = 0, Unlocked = 1, Upgraded = 2 };

    Ref<HyperCasualButton> button;
    Ref<engine::Image> bg;
    Ref<engine::Image> icon;
    /// The frame of an upgraded cell.
    Ref<engine::Image> rankOutline;
    /// The sign that an upgrade can be had.
    Ref<SceneObject> upgradeIndicator;
    engine::SpritePtr lockedBg;
    engine::SpritePtr unlockedBg;

    HyperCasualButton& Button() const { return *button; }
    int Id() const { return id; }
    State CurrentState() const { return currentState; }

    void Initialize(CollectionWindow& collectionWindow, int itemId, const engine::SpritePtr& sprite,
                    engine::ScrollView& scrollRect);
    void SetId(int itemId) { id = itemId; }
    void SetSprite(const engine::SpritePtr& sprite);
    /// A swipe that starts on the cell scrolls this view.
    void SetScrollRect(engine::ScrollView& scrollRect);

    void SetLocked() { SetState(State::Locked); }
    void SetUnlocked() { SetState(State::Unlocked); }
    void SetUpgraded() { SetState(State::Upgraded); }

    void ShowUpgradedIndicator() { upgradeIndicator->SetActive(true); }
    void HideUpgradedIndicator() { upgradeIndicator->SetActive(false); }
    void ShowRankIndicator();
    void HideRankIndicator();

private:
    void SetState(State state);

    Ref<CollectionWindow> parentWindow;
    Ref<engine::ShadowEffect> shadow;
    Ref<engine::ShineEffect> shinyEffect;
    int id = 0;
    State currentState = State::Locked;
};

class CollectionItemSelectable : public CollectionItem {
public:
    Ref<engine::Image> outline;

    void ShowSelection();
    void HideSelection();
};
