// The root of a tree of interface rectangles, drawn from the top of the tree down. Canvases do not nest.
#pragma once

#include <optional>

#include "engine/scene/RectObject.h"

namespace engine {

class Camera;

/// Add it to a RectObject.
class Canvas : public Component {
public:
    enum class Mode {
        /// Fills the screen. It places and sizes its own rectangle, as a plane in front of the main camera, so that
        /// every world position in it projects back onto itself.
        Screen,
        /// Stands in the world where its object is put; scale the object to turn canvas units into world units.
        World,
    };

    static constexpr float ScreenWidth = 720;
    static constexpr float WorldUnitsPerUnit = 0.001f;

    explicit Canvas(Mode mode = Mode::Screen) : mode(mode) {}

    /// Higher is drawn later and pressed first. Screen canvases cover all world canvases.
    int sortOrder = 0;
    /// For a world canvas: it is drawn parallel to the screen, whatever its object's rotation.
    bool facesCamera = false;
    /// For a world canvas: nothing in the world hides it.
    bool drawsOnTop = false;

    Mode GetMode() const { return mode; }
    bool IsOnScreen() const { return mode == Mode::Screen; }

    /// While off, the pointer passes through everything on this canvas.
    bool IsRaycasterEnabled() const { return isRaycasterEnabled; }
    void SetRaycasterEnabled(bool enabled) { isRaycasterEnabled = enabled; }

    /// Of every screen canvas.
    static float PixelsPerUnit();
    static Vector2 ScreenSizeInUnits();

    /// The canvas that an object is on, or null.
    static Canvas* Of(const SceneObject& object) { return object.FindInParents<Canvas>(); }

    /// Where a screen pixel lies in the local space of an object on this canvas. None when it is seen edge-on or is
    /// scaled to nothing.
    std::optional<Vector2> ScreenToLocal(const SceneObject& object, Vector2 screenPoint) const;
    /// The screen pixel that shows a local point of an object on this canvas.
    Vector2 LocalToScreen(const SceneObject& object, Vector2 localPoint = {}) const;

    /// From the canvas's local space to the world, as it is drawn.
    Matrix DrawnMatrix() const;

private:
    friend class CanvasSystem;
    friend class EventSystem;

    void OnEnable() override;
    void OnDisable() override;

    void FitScreen();
    std::optional<Vector2> ScreenToCanvas(Vector2 screenPoint) const;

    Mode mode;
    bool isRaycasterEnabled = true;
};

}  // namespace engine
