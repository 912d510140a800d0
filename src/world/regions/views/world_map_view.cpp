#include "world/regions/views/world_map_view.h"

#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "buildings/building_utils.h"
#include "core/constants/c_const_enums.h"
#include "engine/assets/template.h"
#include "engine/base/parse.h"
#include "engine/widgets/image.h"
#include "instances/instance_data_module.h"
#include "navigation/skip_moves.h"
#include "tables/GroundLock.h"
#include "ui/view_kit.h"
#include "util/world_util.h"
#include "world/camera/perspective_camera.h"
#include "world/regions/region_data_module.h"

namespace thornvale {
namespace {

// The islands on the ninth layer, far from every map, that the view's camera looks at.
constexpr char kSea[] = "Prefab/World/WorldMapSea";
constexpr int kHomeIsland = 100000;

// Where the camera looks for a pin: the cottage for home, a region's sign for a shore.
std::optional<Vec3> PlaceOf(const std::string& pin) {
  const std::optional<int> bigRegion = TryParseInt(pin);
  for (const Ref<GroundLock_tile>& row : GroundLock_tile::All()) {
    if (!bigRegion || row->InstanceId != kHomeIsland || row->BigRegionId != *bigRegion) continue;
    const std::vector<std::string> parts = Split(row->coolDownTagPos, '_');
    const auto x = parts.size() == 2 ? TryParseInt(parts[0]) : std::nullopt;
    const auto y = parts.size() == 2 ? TryParseInt(parts[1]) : std::nullopt;
    if (x && y) return WorldUtil::CellPos2WorldPos({*x, *y, 0});
  }
  const int cottage = static_cast<int>(CConst::BuildingIds::GrandpaCottage);
  const Ref<BuildingData> home = Injected<IBuildingDataModule>()->GetBuildingByCid(cottage);
  if (!home) return std::nullopt;
  return BuildingUtils::GetBuildingCenterWorldPos(home->Cell(), cottage);
}

}  // namespace

void WorldMapView::InitUI() {
  _iconRoot = Find("Icon");
  if (!_iconRoot) return;
  for (const Handle<Node>& icon : _iconRoot->Children()) {
    const std::string pin = icon->name;
    OnClick(pin, {this, [this, pin] { Visit(pin); }});
  }
}

// A tap on a pin closes the map over the place that it stands for. Every pin stands on the home
// island: from another island the tap sails home, where the camera stood over that island instead.
void WorldMapView::Visit(const std::string& pin) {
  CloseView();
  const Injected<IInstanceDataModule> islands;
  if (islands->InstanceId() != kHomeIsland) return islands->TrySwitchInstance(kHomeIsland);
  if (const std::optional<Vec3> place = PlaceOf(pin)) skip_moves::GlideTo(*place);
}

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
