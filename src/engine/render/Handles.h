// The shared handles to meshes, materials and sprites, for headers that only pass them on. Null means none.
#pragma once

#include <memory>

namespace engine {

class Mesh;
class Sprite;
struct Material;

using MeshPtr = std::shared_ptr<const Mesh>;
using SpritePtr = std::shared_ptr<Sprite>;
using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
