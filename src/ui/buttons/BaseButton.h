// Turns pointer events into clicks, and passes drags on to the scroll view around it. Subclasses add the looks.
#pragma once

#include "engine/canvas/PointerHandler.h"
#include "foundation/Vocabulary.h"

class BaseButton : public Component, public engine::PointerHandler {
public:
    Ref<engine::ScrollView> parentScrollRect;
    /// Setting it directly takes effect at once, and gets its looks on the next frame.
    bool isInteractive = true;
    /// A drag cancels the click.
    bool dragCheck = true;

    /// A completed click.
    Event<> onClicked;
    Event<>& OnClickUp = onClicked;
    /// A tap while not interactive, with which an owner can explain why.
    Event<> OnClickUpInactive;
    Event<> OnClickDown;

    /// From a completed click until the next press.
    bool IsClicked() const { return isClicked; }
    void SetScrollRect(Ref<engine::ScrollView> scrollView) { parentScrollRect = scrollView; }

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnPointerExit(const engine::PointerEvent& event) override;
    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent& event) override;

    virtual void Down() = 0;
    virtual void Up() = 0;
    virtual void FailedUp() = 0;
    virtual void ToInteractive() = 0;
    virtual void ToNonInteractive() = 0;

protected:
    void OnUpdate() override;

private:
    engine::ScrollView* ActiveScrollView() const;

    /// What the last update saw of isInteractive.
    bool isInteractiveChanged = true;
    bool isHovered = false;
    bool isDragged = false;
    bool isClicked = false;
};
