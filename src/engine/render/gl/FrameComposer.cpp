/*
 * Draws a frame of the running scene in a fixed order and also paints single sprites off screen.
 * Compose gathers what the camera sees into the mesh queue and the canvas lists, turns the flat
 * parts into quads, uploads everything, and then draws from back to front, with the interface
 * last, over the resolved picture. The mesh pass and the quad pass each hold one set of data at a
 * time and are shared by Compose, Blit, Paint and the pictures of models, so filling one again
 * discards what it has not drawn yet.
 */
#include "engine/render/gl/FrameComposer.h"

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/Input.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SkyView.h"

namespace engine::gl {
namespace {

/// Per unit of distance from the eye: about two pixels.
constexpr float DebugLineWidth = 0.002f;

// Takes screen pixels, counted from the bottom left, to clip space and flattens their depth: on a
// screen of 1920 by 1080, (960, 540) becomes (0, 0) and (1920, 1080) becomes (1, 1).
Matrix ScreenToClip() {
    return glm::scale(glm::translate(Matrix(1), {-1, -1, 0}), {2.0f / Input::ScreenSize(), 0});
}

// Such meshes are kept out of the world's queue; the models in the screen's draw list go through
// AddModel instead.
bool StandsInWindow(const Drawable& drawable) {
    if (!dynamic_cast<const MeshRenderer*>(&drawable)) return false;
    const auto* canvas = Canvas::Of(drawable.Object());
    return canvas && canvas->IsOnScreen();
}

}  // namespace

FrameComposer::FrameComposer() {
    glFrontFace(GL_CW);
    glDepthFunc(GL_LEQUAL);
    // Colours come premultiplied by their alpha, as QuadPass writes them, so the source is added
    // whole.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

void FrameComposer::Compose(Vector2Int size, bool intoWindow) {
    count = {};
    meshes.DropUnused();
    sprites.DropUnused();
    // Both surfaces depend on the size and on the kind of target, so they are replaced together,
    // and only when one of these changes.
    if (picture.Size() != size || picture.IsWindow() != intoWindow) {
        scene = Surface(size, intoWindow ? Surface::SceneForWindow().value() : Surface::Kind::Scene);
        picture = intoWindow ? Surface::Window(size) : Surface(size);
    }

    const auto* camera = Camera::FindMain();
    if (!camera) return picture.Clear(colors::Black);
    Gather(*camera);

    // A full atlas first loses what earlier frames left in it; only when this frame alone fills it does it grow.
    auto runs = AddQuads(*camera);
    // A quad carries the atlas coordinates that it got when it was added, so each time room is
    // made all quads are added anew.
    for (const bool grow : {false, true}) {
        if (!sprites.IsFull()) break;
        sprites.MakeRoom(grow);
        runs = AddQuads(*camera);
    }
    quads.Upload();
    // Must follow AddQuads, which may photograph models with this same mesh pass and so replace
    // its batches.
    meshes.Prepare(queue, RenderSettings::Current().light, RenderSettings::Current().fog);

    // The sky paints every pixel that the meshes leave, the cheapest way: first, without blending or a depth test.
    if (runs.sky) {
        scene.ClearDepth();
        quads.Draw(*runs.sky, {.isDepthTested = false, .isBlended = false});
    } else {
        scene.Clear(camera->backgroundColor.WithAlpha(1));
    }
    // Opaque meshes go first because they alone write depth; all that follows is tested against it
    // and blended over what is there.
    meshes.DrawOpaque();
    quads.Draw(runs.behindGlass, {.isDepthTested = true});
    meshes.DrawTransparent();
    quads.Draw(runs.effects, {.isDepthTested = true});

    // From here on there is no depth test: the interface covers the world in the order in which
    // its quads were added.
    scene.CopyTo(picture, size);
    picture.Bind();
    quads.Draw(runs.interface, {});
}

void FrameComposer::Gather(const Camera& camera) {
    queue.Begin({camera.ViewMatrix(), camera.ProjectionMatrix()});
    RenderSystem::Current().Drawables().Cull(queue.GetView().frustum, visible);
    for (const auto* drawable : visible) {
        if (!StandsInWindow(*drawable)) drawable->Submit(queue);
    }
    // Has to stand after Begin, since the lines are turned towards the position of the queue's
    // view.
    if (DebugLines::Current().isVisible) AddDebugLines();
    queue.End(RenderSettings::Current().shadowColor);

    for (auto* list : {&canvases.world, &canvases.overlay, &canvases.screen}) list->Clear();
    CanvasSystem::Current().Collect(camera, canvases);
}

void FrameComposer::AddDebugLines() {
    for (const auto& line : DebugLines::Lines()) {
        const auto center = (line.from + line.to) / 2.0f;
        const auto sight = center - queue.GetView().position;
        const auto side = Normalized(glm::cross(sight, line.to - center)) * (glm::length(sight) * DebugLineWidth / 2);
        queue.AddQuad(QuadAround(center, line.to - center, side, nullptr, line.color), QuadLayer::Overlay);
    }
}

// Fills the quad pass from scratch, in painting order; each EndRun closes a group that Compose
// draws at its own moment.
FrameComposer::Runs FrameComposer::AddQuads(const Camera& camera) {
    const auto& world = queue.GetView().viewProjection;
    Runs runs;
    quads.Begin(picture.Size());

    if (const auto& settings = RenderSettings::Current().sky; settings.isEnabled) {
        const SkyView sky(camera, settings);
        quads.AddGradient(sky.backdrop, Matrix(1), sky.zenith);
        // An empty run leaves the sky unset, and Compose then clears to the background colour
        // instead.
        if (const auto backdrop = quads.EndRun(); backdrop.endBatch > backdrop.firstBatch) runs.sky = backdrop;
        // The clouds come after the backdrop's run has ended, so they are blended with the next
        // run rather than drawn opaque.
        quads.Add(sky.clouds, Matrix(1));
    }
    quads.Add(queue.Quads(QuadLayer::Shadows), world);
    quads.Add(queue.Quads(QuadLayer::Surfaces), world);
    quads.Add(canvases.world.quads, world);
    runs.behindGlass = quads.EndRun();

    quads.Add(queue.Quads(QuadLayer::Effects), world);
    runs.effects = quads.EndRun();

    quads.Add(queue.Quads(QuadLayer::Overlay), world);
    quads.Add(canvases.overlay.quads, world);
    AddScreen(canvases.screen);
    quads.Add(queue.Quads(QuadLayer::OverInterface), world);
    runs.interface = quads.EndRun();

    // After all that shows, which comes first if the atlas is short of room.
    quads.Prepare(canvases.world.prepared, world);
    quads.Prepare(canvases.overlay.prepared, world);
    quads.Prepare(canvases.screen.prepared, ScreenToClip());
    return runs;
}

// Weaves the models in between the quads. With 10 quads and models that have 4 and 7 quads behind
// them, it adds quads 0 to 3, a model, 4 to 6, a model, then 7 to 9. The models must be sorted by
// that number, or the subtraction wraps around.
void FrameComposer::AddScreen(const DrawList& list) {
    const auto toClip = ScreenToClip();
    // The pictures are sampled only when the interface is drawn, so models of one frame cannot
    // share a surface. The list never shrinks, which lets later frames reuse them.
    if (modelPictures.size() < list.models.size()) modelPictures.resize(list.models.size());

    std::size_t added = 0;
    for (auto surface = modelPictures.begin(); const auto& model : list.models) {
        quads.Add(std::span(list.quads).subspan(added, model.quadsBehind - added), toClip);
        added = model.quadsBehind;
        AddModel(model, *surface++, toClip);
    }
    quads.Add(std::span(list.quads).subspan(added), toClip);
}

void FrameComposer::AddModel(const CanvasModel& model, Surface& surface, const Matrix& toClip) {
    // Its own picture gives the model a depth buffer and smooth edges, and lets it fade as a whole.
    const auto& mesh = *model.renderer->GetMesh();
    const auto bounds = mesh.GetBounds().Transformed(model.matrix);
    // Whole pixels around the model, cut to the screen: a span from -3.2 to 40.6 becomes 0 to 41.
    const auto min = glm::max(glm::floor(Vector2(bounds.min)), 0.0f);
    const auto max = glm::min(glm::ceil(Vector2(bounds.max)), Input::ScreenSize());
    // Written as a negation so that bounds that are not numbers are turned away too, along with
    // models off the screen.
    if (!(max.x > min.x && max.y > min.y)) return;

    const auto area = max - min;
    ModelStudio::Reserve(surface, area, Surface::Kind::Flat);
    // The shift by the corner of the box puts the visible part at the origin of the picture.
    studio.Shoot(mesh, model.renderer->Materials(), model.renderer->tint,
                 glm::translate(Matrix(1), {-min, 0}) * model.matrix, surface, area);

    auto quad = QuadAround({(min + max) / 2.0f, 0}, axis::Right * (area.x / 2), axis::Up * (area.y / 2), nullptr,
                           colors::White.WithAlpha(model.alpha));
    quad.clip = model.clip;
    // The surface may be larger than the model's area, so only that share is shown: 200 by 100
    // pixels of a 256 by 128 surface end at about 0.78 on both axes.
    quads.Add(quad, toClip, {surface.TextureName(), {{}, area / Vector2(surface.Size())}});
}

void FrameComposer::Blit(const Material& material, const Sprite& target) {
    // With the identity matrix this quad spans clip space from -1 to 1, and so the whole target.
    auto quad = QuadAround({}, axis::Right, axis::Up, material.texture.get(), material.color);
    quad.SetUvs({{}, material.textureScale});
    quad.textureOffset = material.textureOffset;

    const auto& surface = sprites.Alone(target);
    quads.Begin(surface.Size());
    if (material.texture) {
        // Naming the texture directly goes round the atlas, so the scale and the offset may run
        // past its edges and repeat.
        quads.Add(quad, Matrix(1), {sprites.Alone(*material.texture).TextureName()});
    } else {
        quads.Add(quad, Matrix(1));
    }
    quads.Upload();

    surface.Clear(colors::Clear);
    quads.Draw(quads.EndRun(), {});
}

// Unlike Blit it does not clear the target first. The quads may need the atlas, hence the same two
// attempts to make room as in Compose.
void FrameComposer::Paint(std::span<const Quad> list, const Matrix& toClip, const Sprite& target) {
    const auto& surface = sprites.Alone(target);
    const auto add = [&] {
        quads.Begin(surface.Size());
        quads.Add(list, toClip);
    };
    add();
    for (const bool grow : {false, true}) {
        if (!sprites.IsFull()) break;
        sprites.MakeRoom(grow);
        add();
    }
    quads.Upload();

    surface.Bind();
    quads.Draw(quads.EndRun(), {});
}

}  // namespace engine::gl
