/*
 * Builds a boss as two procedural meshes, a body and a separate mouth, and animates them by code
 * instead of stored clips. One index picks both the colour and the recipe that adds the features,
 * so the colour table and the recipe list must keep the same order. Features are placed on the
 * round body through one helper, with the front towards negative z.
 */
#include "content/models/Bosses.h"

#include "content/kit/Palette.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace content {
namespace {

using engine::MeshBuilder;

constexpr float BodyRadius = 2.3f;
constexpr std::array Sides{-1.0f, 1.0f};
constexpr std::array<Color, BossModelCount> BodyColors{palette::Red, palette::Purple, Color::Hex(0x35C9A5)};

/// The point of the body's front at (x, y), sunk into it by `depth`.
Vector3 OnFace(float x, float y, float depth = 0) {
    // The root is the sphere's depth at (x, y), so that point must lie within BodyRadius of the
    // axis or the result is NaN. A negative `depth` lifts the point off the surface, as the brows
    // need.
    return {x, y, depth - std::sqrt(BodyRadius * BodyRadius - x * x - y * y)};
}

void AddEye(MeshBuilder& mesh, float x, float y, float radius) {
    const Vector3 center = OnFace(x, y, radius * 0.2f);
    mesh.Sphere(radius, 16).Scale({1, 1.1f, 0.6f}).Move(center);
    // For a radius of 0.6 the pupil's front reaches 0.288 + 0.144 = 0.432 ahead of the centre,
    // past the eyeball's 0.36, so it shows.
    mesh.Sphere(radius * 0.48f, 12)
        .Scale({1, 1.1f, 0.5f})
        .Move(center + Vector3(-x * 0.1f, -radius * 0.2f, -radius * 0.48f))
        .Paint(palette::Ink);
}

void AddAngryEyes(MeshBuilder& mesh) {
    for (const float side : Sides) {
        AddEye(mesh, side * 0.82f, 0.5f, 0.6f);
        // The inner end sits lower than the outer one, 0.9 against 1.35, which makes the frown.
        mesh.Tube({OnFace(side * 0.25f, 0.9f, -0.3f), OnFace(side * 1.4f, 1.35f, -0.2f)}, 0.16f).Paint(palette::Ink);
    }
}

void Imp(MeshBuilder& mesh) {
    AddAngryEyes(mesh);
    for (const float side : Sides) {
        mesh.Tube({{side * 1.2f, 1.6f, 0}, {side * 1.8f, 2.2f, 0}, {side * 1.95f, 2.8f, 0}, {side * 1.7f, 3.3f, 0}},
                  {0.5f, 0.4f, 0.25f, 0.03f})
            .Paint(palette::Cream);
        // Drawn for the right side and moved out first, so that the negative scale mirrors its
        // position as well as its shape.
        mesh.Extrude({{0, 0.2f}, {1.2f, 1.3f}, {1.9f, -0.3f}, {1.3f, 0}, {0.95f, -0.7f}, {0.6f, -0.3f}, {0, -0.7f}},
                     0.15f)
            .Move({2, 0.2f, 0.3f})
            .Scale({side, 1, 1})
            .Paint(Color::Hex(0xB52A55));
    }
}

void OctopusKing(MeshBuilder& mesh) {
    AddAngryEyes(mesh);
    mesh.Cylinder(0.95f, 0.5f, 0.08f).Move({0, 2.3f, 0}).Paint(palette::Gold);
    for (int i = 0; i < 6; ++i) {
        const Vector3 turn(0, 60.0f * static_cast<float>(i), 0);
        mesh.Cone(0.3f, 0.7f, 8).Move({0.7f, 2.85f, 0}).Rotate(turn).Paint(palette::Gold);
        // The turns are 0, -25 and -50 degrees, then 180, 205 and 230: three arms on one side and
        // their mirror images on the other.
        mesh.Tube({{1.3f, -1.2f, 0}, {2.1f, -2, 0}, {2.8f, -2.1f, 0}, {3.3f, -1.6f, 0}, {3.2f, -1, 0}},
                  {0.55f, 0.46f, 0.36f, 0.24f, 0.08f})
            .Rotate({0, i < 3 ? -25.0f * static_cast<float>(i) : 105.0f + 25.0f * static_cast<float>(i), 0})
            .Paint(BodyColors[1]);
    }
}

void Cyclops(MeshBuilder& mesh) {
    AddEye(mesh, 0, 0.6f, 0.95f);
    mesh.Tube({OnFace(-1.1f, 1.6f, -0.2f), OnFace(0, 1.4f, -0.55f), OnFace(1.1f, 1.6f, -0.2f)}, 0.18f)
        .Paint(palette::Ink);
    for (int i = -4; i <= 4; ++i) {
        mesh.Cone(0.45f, 1.1f, 10)
            .Move({0, 2.65f, 0})
            .Rotate({0, 0, 28.0f * static_cast<float>(i)})
            .Paint(palette::Orange);
    }
}

engine::MeshPtr BodyMesh(int index) {
    return engine::Mesh::Build([index](MeshBuilder& mesh) {
        const Color color = BodyColors.at(index);
        // The cream share grows downward from the middle, to 2.3 * 0.16 = 0.37 at the lowest
        // point.
        mesh.Sphere(BodyRadius, 32).Paint([=](Vector3 p) { return engine::Lerp(color, palette::Cream, -p.y * 0.16f); });
        std::array{Imp, OctopusKing, Cyclops}.at(index)(mesh);
    });
}

void Mouth(MeshBuilder& mesh) {
    mesh.Sphere(0.85f, 16).Scale({1, 0.6f, 0.35f}).Paint(palette::Ink);
    mesh.Sphere(0.45f, 10).Scale({1, 0.45f, 0.4f}).Move({0, -0.24f, -0.16f}).Paint(Color::Hex(0xFF8FA8));
    for (const float side : Sides) mesh.Cone(0.16f, 0.4f, 8).Rotate({180, 0, 0}).Move({side * 0.4f, 0.2f, -0.27f});
}

}  // namespace

engine::Animator& AddBossModel(SceneObject& parent, int index) {
    auto& model = parent.AddChild("Model");
    auto& body = model.AddChild("Body");
    body.Add<engine::MeshRenderer>(BodyMesh(index));
    // The body slopes by about 21.7 degrees at this height, so the tilt of 20 lays the mouth
    // almost flat on it.
    auto& mouth = body.AddChild("Mouth", OnFace(0, -0.85f, 0.05f));
    mouth.SetLocalEuler({-20, 0, 0});
    mouth.Add<engine::MeshRenderer>(engine::Mesh::Build(Mouth));

    // The cameras look down on the boss, so it leans back to meet them.
    auto& animator = model.Add<engine::Animator>();
    // Both states set the same four properties, so neither leaves a trace of its pose when the
    // other takes over; a property added to one belongs in both. The lambdas hold references, so
    // Body and Mouth must live as long as the animator.
    animator.AddState("Idle", [&body, &mouth](float seconds) {
        body.SetLocalPosition({0, 0.22f * std::sin(seconds * 2.2f), 0});
        body.SetLocalEuler({22, 9 * std::sin(seconds * 1.1f), 4 * std::sin(seconds * 1.7f)});
        body.SetLocalScale(1);
        mouth.SetLocalScale({1, 0.75f + 0.12f * std::sin(seconds * 3), 1});
    });
    animator.AddState("Spit", [&body, &mouth](float seconds) {
        // Full effort comes at 0.25 seconds, when the body is upright and the mouth 1.5 times as
        // high.
        const float effort = engine::Clamp01(seconds * 4);
        const float puff = 0.045f * std::sin(seconds * 16);
        body.SetLocalPosition({0.05f * std::sin(seconds * 40), 0, 0});
        body.SetLocalEuler({22 - 22 * effort, 0, 0});
        body.SetLocalScale({1 + puff, 1 - puff, 1 + puff});
        mouth.SetLocalScale({1, 1 + 0.5f * effort, 1});
    });
    return animator;
}

Color BossColor(int index) {
    return BodyColors.at(index);
}

}  // namespace content
