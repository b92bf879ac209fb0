/*
 * Runs the interface's share of a frame and turns the canvases into draw lists. Pointer events go
 * out first, then layouts are brought up to date, and only then does collecting read the
 * rectangles. Collecting takes the canvases from back to front, walks each one, and gives every
 * visible graphic a painter whose matrix leads from its local space to that of the list. Prepared
 * groups that the walk can't reach are kept in a list of their own and painted in a second pass.
 */
#include "engine/canvas/CanvasSystem.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/Input.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasWalk.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/Painter.h"
#include "engine/canvas/ShadowEffect.h"
#include "engine/canvas/ShineEffect.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
namespace {

/// How far a graphic may draw beyond its rectangle, as overflowing text does, and still be sure to show.
constexpr float OverflowRoom = 200;

// Measures the gap between the two rectangles on each axis, which is negative where they overlap;
// one wide gap is enough. With a clip from 0 to 100 in x, a box that starts at 250 is still
// painted, as its gap is 150, while one that starts at 350 is dropped.
bool IsClippedAway(const CanvasNode& node, const RectObject& rect) {
    if (!node.clip) return false;
    const Rectangle box = RectangleAround(rect.LocalRect(), node.matrix);
    return glm::any(
        glm::greaterThan(glm::max(box.min - node.clip->max, node.clip->min - box.max), Vector2(OverflowRoom)));
}

// The shadow goes into the list first, so that the graphic covers it. Its painter is made before
// the shine is applied to the main one.
void Paint(const Graphic& graphic, Painter painter) {
    if (const auto* shadow = FindEnabled<ShadowEffect>(graphic.Object())) {
        Painter shadowPainter = painter.ShadowOf(*shadow);
        graphic.Paint(shadowPainter);
    }
    if (const auto* shine = graphic.Object().Find<ShineEffect>()) painter.Light(*shine, graphic.Rect().LocalRect());
    graphic.Paint(painter);
}

/// Inactive, or faded out by a group on the way up to its canvas.
bool IsHidden(const SceneObject& object, const Canvas& canvas) {
    if (!object.IsActiveInScene()) return true;
    // The climb ends below the canvas's own object, so a group on that object is not looked at
    // here.
    for (const auto* at = &object; at && at != &canvas.Object(); at = at->Parent()) {
        if (const auto* group = FindEnabled<CanvasGroup>(*at); group && group->Alpha() <= 0) return true;
    }
    return false;
}

// A canvas has its origin at its centre, so a point is scaled first and then moved by half the
// screen. At 2 pixels per unit on a screen of 1440 by 2560, the point (10, 0) lands on (740,
// 1280).
Matrix ScreenCanvasToPixels() {
    return glm::scale(glm::translate(Matrix(1), Vector3(Input::ScreenSize() / 2.0f, 0)),
                      Vector3(Canvas::PixelsPerUnit()));
}

// Minimum and maximum are taken anew, since a corner that is lowest on the canvas need not be
// lowest on the screen.
Rectangle InPixels(const Canvas& canvas, const Rectangle& rect) {
    const Vector2 a = canvas.LocalToScreen(canvas.Object(), rect.min);
    const Vector2 b = canvas.LocalToScreen(canvas.Object(), rect.max);
    return {glm::min(a, b), glm::max(a, b)};
}

}  // namespace

void CanvasSystem::Collect(const Canvas& canvas, const Matrix& toList, DrawList& list) {
    WalkCanvas(canvas, [&](const CanvasNode& node) {
        // Opacity is multiplied on the way down, so nothing under this node could show either.
        if (node.opacity <= 0) return false;
        SceneObject& object = *node.object;
        const auto clip = [&] { return node.clip ? std::optional(InPixels(canvas, *node.clip)) : std::nullopt; };

        if (const auto* graphic = FindEnabled<Graphic>(object)) {
            // A graphic's own alpha is not passed on, and children may lie outside its rectangle,
            // so the walk still goes on below it.
            if (graphic->Alpha() <= 0 || IsClippedAway(node, graphic->Rect())) return true;
            Painter painter(list, toList * node.matrix, node.opacity, clip());
            if (node.isPrepared) painter.Prepare(false);
            Paint(*graphic, painter);
        } else if (const auto* model = canvas.IsOnScreen() ? FindEnabled<MeshRenderer>(object) : nullptr) {
            // Reached only when the object has no enabled graphic, and on world canvases never
            // with a model.
            if (model->GetMesh()) list.Add(*model, toList * node.matrix, node.opacity, clip());
        }
        return true;
    });
}

void CanvasSystem::CollectHidden(const Canvas& canvas, const Matrix& toList, DrawList& list) const {
    for (const auto& group : preparedGroups) {
        // The reference may be empty if the group died after the last LayOut. Groups that are
        // showing are left out because the ordinary walk has already prepared them.
        if (!group || Canvas::Of(group->Object()) != &canvas || !IsHidden(group->Object(), canvas)) continue;
        WalkHidden(group->Object(), canvas, [&](const CanvasNode& node) {
            if (const auto* graphic = FindEnabled<Graphic>(*node.object)) {
                Painter painter(list, toList * node.matrix);
                painter.Prepare(true);
                graphic->Paint(painter);
            }
            return true;
        });
    }
}

void CanvasSystem::SendPointerEvents() {
    // Comes first because SendEvents reads the held state that this sets.
    events.NotePress();
    const bool isPressTaken = immediateGui.BeginFrame();
    if (!isPressTaken) events.SendEvents();
}

void CanvasSystem::LayOut() {
    std::erase_if(preparedGroups, [](const Ref<CanvasGroup>& group) { return !group; });
    // Fitted again although BeginFrame did so, since the camera may have moved in between.
    // Listeners run before the layouts, so that what they change is laid out in the same frame.
    FitScreenCanvases();
    OnBeforeRender.Raise();
    layouts.Run();
}

void CanvasSystem::Collect(const Camera& camera, CanvasDrawLists& lists) const {
    for (const Canvas* canvas : InDrawingOrder(&camera)) {
        const Matrix toList = canvas->IsOnScreen() ? ScreenCanvasToPixels() : canvas->DrawnMatrix();
        auto& list = canvas->IsOnScreen() ? lists.screen : canvas->drawsOnTop ? lists.overlay : lists.world;
        Collect(*canvas, toList, list);
        CollectHidden(*canvas, toList, list);
    }
    // Added last, after all screen canvases.
    immediateGui.Collect(lists.screen);
}

void CanvasSystem::FitScreenCanvases() {
    for (const auto& canvas : screenCanvases) canvas->FitScreen();
}

std::vector<const Canvas*> CanvasSystem::InDrawingOrder(const Camera* camera) const {
    std::vector<const Canvas*> order;
    if (camera) {
        for (const auto& canvas : worldCanvases) order.push_back(canvas.Get());
        const Vector3 forward = camera->Object().Forward();
        // False sorts before true, so canvases drawn on top come last. Among equal sort orders the
        // farther one comes first, as its depth is negated: depths 5 and 2 become -5 and -2.
        std::ranges::stable_sort(order, {}, [&](const Canvas* canvas) {
            return std::tuple(canvas->drawsOnTop, canvas->sortOrder, -glm::dot(canvas->Object().Position(), forward));
        });
    }

    for (const auto& canvas : screenCanvases) order.push_back(canvas.Get());
    // Only the tail is sorted, which keeps screen canvases behind no world canvas, whatever their
    // sort orders.
    std::ranges::stable_sort(order.end() - std::ssize(screenCanvases), order.end(), {}, &Canvas::sortOrder);
    return order;
}

}  // namespace engine
