/*
 * Puts a character's figure in front of a camera set apart for it and shows the result in an
 * interface picture. Show finds or makes the camera by name, spawns the figure under the same root
 * and hands the camera's texture to the picture; Release undoes the figure and the camera's use.
 */
#include "characters/reward/role_dress.h"

#include "characters/mc_avatar.h"
#include "core/game.h"
#include "engine/widgets/image.h"
#include "services/resources/resources_service.h"
#include "util/node_extensions.h"
#include "world/camera/perspective_camera.h"

namespace thornvale {
namespace {

constexpr char kRolePath[] = "Prefab/Role/";
// Far from the island, where only the dresses' cameras look; each dress has a spot of its own.
constexpr Vec3 kFirstDress{5000, 5000, 0};
// With two dresses known already, the next root stands at (5200, 5000, 0), clear of the others'
// figures.
constexpr Vec3 kDressStep{100, 0, 0};

Handle<ExclusiveCamera> DressNamed(const std::string& name) {
  const auto& known = ExclusiveCamera::dressObjects();
  if (known.contains(name)) return known.at(name);
  const Handle<Node> root = Node::Create(name + " Root");
  root->SetPosition(kFirstDress + kDressStep * static_cast<float>(known.size()));
  return Node::Create(name, root)->Add<ExclusiveCamera>();
}

}  // namespace

Handle<Node> RoleDress::Show(const std::string& dressName, const std::string& modelId,
                             Handle<engine::RawImage> picture, Vec3 offset, float scale) {
  // Drops the figure of an earlier Show, which would otherwise stay in front of the camera, and
  // ends that use before a new one is added.
  Release();
  _camera = DressNamed(dressName);
  _camera->addAUse();
  // Spawned under the camera's parent, the dress's root, so `offset` is measured from that root.
  _figure =
      Injected<IResourcesService>()->SpawnAsset(kRolePath + modelId, _camera->GetNode()->Parent());
  _figure->SetLocalPosition(offset);
  _figure->SetLocalScale(Vec3(scale));
  SetLayer(_figure, DressCamera::kLayer);
  _figure->GetOrAdd<McAvatar>();
  // The picture may be null; the figure is then still made and returned.
  if (picture) picture->texture = _camera->texture();
  return _figure;
}

// Both handles are emptied, so a second call in a row does nothing.
void RoleDress::Release() {
  if (_figure) _figure->Destroy();
  _figure = {};
  if (_camera) _camera->clearAUse();
  _camera = {};
}

}  // namespace thornvale
