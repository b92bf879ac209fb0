// The interface layer of a running engine: its canvases, and its phases of the frame. It must outlive the scene.
#pragma once

#include <vector>

#include "engine/Subsystem.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/ImmediateGui.h"
#include "engine/canvas/LayoutRunner.h"
#include "engine/render/Handles.h"
#include "engine/scene/Event.h"

namespace engine {

class Camera;
class Canvas;
class CanvasGroup;
struct CanvasDrawLists;
struct DrawList;

class CanvasSystem : public Subsystem<CanvasSystem> {
public:
    /// Raised in every frame before its layout, with or without a window.
    static inline Event<> OnBeforeRender;

    /// Brings all layouts up to date now, rather than at the end of the frame.
    static void ForceLayout() { Current().layouts.Run(); }

    // The phases of a frame, in order.

    /// Once the frame's input is known: fits the screen canvases to the screen.
    void BeginFrame() { FitScreenCanvases(); }
    void SendPointerEvents();
    /// Once the camera has moved and the frame's objects have been destroyed.
    void LayOut();
    /// Appends all that is to be drawn.
    void Collect(const Camera& camera, CanvasDrawLists& lists) const;
    /// What one canvas draws, enabled or not, with its local space moved by `toList`.
    static void Collect(const Canvas& canvas, const Matrix& toList, DrawList& list);

private:
    friend class Canvas;
    friend class CanvasGroup;
    friend class EventSystem;
    friend class Label;

    void FitScreenCanvases();
    /// Of the groups that are prepared while hidden, those on this canvas that are hidden.
    void CollectHidden(const Canvas& canvas, const Matrix& toList, DrawList& list) const;
    /// The enabled canvases from the back to the front.
    std::vector<const Canvas*> InDrawingOrder(const Camera* camera) const;

    std::vector<Ref<Canvas>> screenCanvases;
    std::vector<Ref<Canvas>> worldCanvases;
    std::vector<SpritePtr> spriteSheet;
    std::vector<Ref<CanvasGroup>> preparedGroups;
    LayoutRunner layouts;
    EventSystem events;
    ImmediateGui immediateGui;
};

}  // namespace engine
