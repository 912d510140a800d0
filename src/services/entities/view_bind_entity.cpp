/*
 * Finds the map point that an interface node should follow and turns it into a canvas position.
 * Bind chooses the source when the entity is shown, and Place then reads either a live node or the
 * point that Bind stored.
 */
#include "services/entities/view_bind_entity.h"

#include "services/buildings/building_records.h"
#include "ui/ui_service.h"
#include "util/ui_coordinates.h"

namespace thornvale {
namespace {

// Zero stands for no point found. A length below 0.00001 counts as zero, as its square is below
// 1e-10.
bool IsZero(Vec3 point) { return glm::dot(point, point) < 1e-10f; }

Vec3 MountPointOf(const Handle<Node>& building) {
  const Handle<Node> point = building ? building->FindDeep("MountPoint") : nullptr;
  return point ? point->Position() : Vec3(0);
}

}  // namespace

void ViewBinding::Bind(const Handle<Node>& follower, const ViewBindEntityData& data) {
  const Injected<IUIService> ui;
  SetTarget(data.Target);
  follower->SetParent(ui->GetLayerNode(data.ViewLayer), Keep::Local);
  follower->SetLocalScale(1);
  _mainCanvas = ui->GetCanvas();
  // The child's position is read live in Place, so no fixed point is needed.
  if (_bindTarget) return;
  _bindTargetWorldPosition = MountPointOf(_target);
  if (IsZero(_bindTargetWorldPosition) && data.IsBuildingBind()) {
    _bindTargetWorldPosition =
        Injected<IBuildingRecords>()->GetBuildingCenterWorldPos(data.CellPos, data.BuildingID);
  }
}

void ViewBinding::SetTarget(const Handle<Node>& target) {
  _target = target;
  _bindTarget = target ? target->Find("locktip") : nullptr;
}

void ViewBinding::Place(const Handle<Node>& follower, Vec3 offset) const {
  if (_bindTarget) {
    follower->SetLocalPosition(UIUtil::WorldPos2CanvasPos(_bindTarget->Position(), _mainCanvas));
    return;
  }
  // Needs a target that still exists, which RefreshPos checks before it calls Place.
  const Vec3 point =
      IsZero(_bindTargetWorldPosition) ? _target->Position() : _bindTargetWorldPosition;
  follower->SetLocalPosition(UIUtil::WorldPos2CanvasPos(point, _mainCanvas) + offset);
}

}  // namespace thornvale
