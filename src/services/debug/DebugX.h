// Debug shapes made of lines. They show only while the developer menu is open.
#pragma once

#include "foundation/Vocabulary.h"

namespace DebugX {

/// Three axes inside an octahedron.
void DrawPoint(Vector3 pos, Color col, float scale, float duration);
/// These last for one frame. A rectangle stands at the far side of the box that `scale` spans.
void DrawRect(Vector3 pos, Color col, Vector3 scale);
void DrawRect(const engine::Rectangle& rect, Color col);
void DrawCube(Vector3 pos, Color col, Vector3 scale);

}  // namespace DebugX
