#include "world/regions/views/world_map_view.h"

#include "engine/assets/template.h"
#include "engine/base/parse.h"
#include "engine/widgets/image.h"
#include "ui/view_kit.h"
#include "world/camera/perspective_camera.h"
#include "world/regions/region_data_module.h"

namespace thornvale {
namespace {

// The islands on the ninth layer, far from every map, that the view's camera looks at.
constexpr char kSea[] = "Prefab/World/WorldMapSea";

}  // namespace

void WorldMapView::InitUI() { _iconRoot = Find("Icon"); }

void WorldMapView::onOpen(const Payload&) {
  InitIcon();
  ShowTheSea();
}

void WorldMapView::onClose() {
  if (_camera) _camera->clearAUse();
  BaseDialog::onClose();
}

// An icon named by a big region's id shows while that region is open; the others keep their state.
void WorldMapView::InitIcon() {
  if (!_iconRoot) return;
  for (const Handle<Node>& icon : _iconRoot->Children()) {
    if (const std::optional<int> id = TryParseInt(icon->name)) {
      icon->SetActive(BigRegionDataModule->IsUnlock(*id));
    }
  }
}

void WorldMapView::ShowTheSea() {
  const auto& cameras = PerspectiveCamera::dressObjects();
  if (!cameras.contains(kCamera)) Spawn(kSea);
  _camera = cameras.contains(kCamera) ? cameras.at(kCamera) : nullptr;
  if (!_camera) return;
  _camera->addAUse();
  if (const Handle<RawImage> preview = Find<RawImage>("Preview"))
    preview->texture = _camera->texture();
}

}  // namespace thornvale
