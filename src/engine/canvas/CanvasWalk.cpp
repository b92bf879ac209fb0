/*
 * Walks a canvas depth first, parents before children, and hands the visitor each object with the
 * matrix, opacity, clip and pointer flags gathered on the way down. The ordinary walk and the
 * hidden one share the same recursion, and a flag makes the latter ignore alpha, masks and
 * inactivity. The geometry helpers at the end work in the same canvas space.
 */
#include "engine/canvas/CanvasWalk.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectMask.h"

namespace engine {
namespace {

void Descend(Matrix& matrix, const SceneObject& child) {
    const Vector3 position = child.LocalPosition();
    const Vector3 scale = child.LocalScale();
    // Does the work of multiplying by translation, rotation and scale in turn. The position is
    // measured along the parent's axes, so it must be applied before the next lines change them.
    matrix[3] += matrix[0] * position.x + matrix[1] * position.y + matrix[2] * position.z;
    if (child.LocalRotation() != NoRotation) matrix *= glm::mat4_cast(child.LocalRotation());
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
}

// The object's own group is applied before the visit, so it counts for the object itself, but its
// mask only after, so it clips the children and not the object.
void Walk(CanvasNode& node, const std::function<bool(const CanvasNode&)>& visit, bool isHidden) {
    SceneObject& object = *node.object;
    if (const auto* group = FindEnabled<CanvasGroup>(object)) {
        if (!isHidden) node.opacity *= Clamp01(group->Alpha());
        node.isInteractable &= group->IsInteractable();
        node.blocksRaycasts &= group->BlocksRaycasts();
        node.isPrepared |= group->IsPreparedWhileHidden();
    }
    if (!visit(node) || object.Children().empty()) return;

    if (!isHidden && object.AsRect() && FindEnabled<RectMask>(object)) {
        const Rectangle mask = RectangleAround(object.AsRect()->LocalRect(), node.matrix);
        // The outermost mask is intersected with itself and so stays as it is; each deeper one can
        // only shrink the clip.
        const Rectangle outer = node.clip.value_or(mask);
        node.clip = Rectangle{glm::max(mask.min, outer.min), glm::min(mask.max, outer.max)};
        if (node.clip->Width() <= 0 || node.clip->Height() <= 0) return;
    }

    for (auto* child : object.Children()) {
        if (!child->IsActive() && !isHidden) continue;
        // Each child gets its own copy, so nothing that one branch gathers leaks into its
        // siblings.
        CanvasNode next = node;
        next.object = child;
        Descend(next.matrix, *child);
        Walk(next, visit, isHidden);
    }
}

}  // namespace

void WalkCanvas(const Canvas& canvas, const std::function<bool(const CanvasNode&)>& visit) {
    CanvasNode root{&canvas.Object()};
    Walk(root, visit, false);
}

void WalkHidden(SceneObject& object, const Canvas& canvas, const std::function<bool(const CanvasNode&)>& visit) {
    // The matrix still starts from the canvas, but opacity and flags start afresh, so groups above
    // the object have no effect.
    CanvasNode root{&object, MatrixToCanvas(object, canvas)};
    Walk(root, visit, true);
}

Matrix MatrixToCanvas(const SceneObject& object, const Canvas& canvas) {
    if (&object == &canvas.Object() || !object.Parent()) return Matrix(1);
    Matrix matrix = MatrixToCanvas(*object.Parent(), canvas);
    Descend(matrix, object);
    return matrix;
}

std::optional<Vector2> InversePoint(const Matrix& matrix, Vector2 point) {
    // Keeps only the x and y parts of the first two axes, which is what leaves depth aside.
    const glm::mat2 plane(matrix);
    if (std::abs(glm::determinant(plane)) < 1e-12f) return std::nullopt;
    return glm::inverse(plane) * (point - Vector2(matrix[3]));
}

Rectangle RectangleAround(const Rectangle& rect, const Matrix& matrix) {
    const Vector2 center = matrix * Vector4(rect.Center(), 0, 1);
    // Adding the absolute extents of both sides gives the box around a turned rectangle. One of 4
    // by 2 turned by 90 degrees gives half sizes of 1 and 2, so a box of 2 by 4.
    const Vector2 half = (glm::abs(matrix[0] * rect.Width()) + glm::abs(matrix[1] * rect.Height())) / 2.0f;
    return {center - half, center + half};
}

}  // namespace engine
