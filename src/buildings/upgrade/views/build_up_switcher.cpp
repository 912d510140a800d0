// The upgrade popup's arrows to the other buildings that can go up now.

#include "buildings/building_data.h"
#include "buildings/building_event.h"
#include "buildings/building_feeds.h"
#include "buildings/building_manager.h"
#include "buildings/building_model.h"
#include "buildings/building_picture.h"
#include "buildings/building_utils.h"
#include "buildings/skins/skin_list_view_call_btn.h"
#include "buildings/upgrade/building_updata_data_module.h"
#include "buildings/upgrade/views/build_up.h"
#include "farm/factory/factory_build_data.h"
#include "farm/warehouse/warehouse_room.h"
#include "modes/merge/merge_game_data_module.h"
#include "services/sound/sound_service_extension.h"
#include "ui/view_kit.h"
#include "world/world.h"

namespace thornvale {
namespace {

bool FollowsItsKind(int cid) {
  // A merge cid of 0 counts as no such building; without that test a cid of 0 would match it.
  const int merge = Injected<IMergeGameDataModule>()->MergeGameBuldingCid();
  return (merge != 0 && cid == merge) || cid == kPaidWarehouseCid || cid == kFreeWarehouseCid;
}

// The list is taken when the popup opens; a building on it may have been put away, sold or left
// behind on another island since, and the camera has nothing to glide to.
Handle<Node> NodeOnTheMap(const std::string& sid) {
  const Handle<BuildingEvent> building = BuildingUtils::GetBuildingEventBySid(sid);
  // The event found must carry a model with the very sid asked for; otherwise the result is an
  // empty handle, which callers take as not on the map.
  return building && building->model && building->model->sid == sid ? building->GetNode()
                                                                    : Handle<Node>();
}

}  // namespace

// Finds where the shown building stands in `list` and sets the points, arrows and picture to
// match. `position` must be set before the points and arrows, which are drawn from it.
void BuildUp::InitSwitchFactory() {
  processPointList.clear();
  const auto points = Find("processPointParent");
  const int count = std::ssize(list);
  SelfSetActive(points, count > 1);
  if (points && count > 1) {
    for (int i = 0; i < points->ChildCount(); ++i) {
      const auto point = points->Child(i);
      point->SetActive(i < count);
      // Only points in use are collected. If the list is longer than the row of points, a position
      // beyond them lights none.
      if (i < count) processPointList.push_back(point);
    }
  }
  const auto found =
      std::ranges::find_if(list, [this](const auto& b) { return b->sid == modelData->sid; });
  // A building that is not on the list gets -1: no point is lit and the left arrow is hidden,
  // while with a list that is not empty the right arrow leads to index 0.
  position = found == list.end() ? -1 : static_cast<int>(found - list.begin());
  if (const auto icon = Find("buildingNextIcon")) {
    // Shows the building as it will look one level up, or as it is when there is no next row.
    LoadBuildingInRectTran(icon, modelData->cid,
                           NextRow() ? modelData->level + 1 : modelData->level);
  }
  RefreshSelectPoint(position);
  const auto left = Find<Button>("leftBtn");
  const auto right = Find<Button>("rightBtn");
  // `position` is read at the press and not captured, so the same handler keeps working after each
  // switch.
  SetOnClick(left, {this, [this] {
                      PlayNormalUIBtnSound();
                      nextBtnHandler(position - 1, true);
                    }});
  SetOnClick(right, {this, [this] {
                       PlayNormalUIBtnSound();
                       nextBtnHandler(position + 1, false);
                     }});
  ShowArrows(position);
}

// Goes by the ends of the list alone. With three buildings, index 0 shows the right arrow, 1 both
// and 2 the left.
void BuildUp::ShowArrows(int index) {
  SetActive(Find<Button>("leftBtn"), index > 0);
  SetActive(Find<Button>("rightBtn"), index < std::ssize(list) - 1);
}

void BuildUp::RefreshSelectPoint(int index) {
  for (int i = 0; i < std::ssize(processPointList); ++i) {
    const auto& point = processPointList[i];
    // The selected point shows its own image and hides the inner one; the others are the reverse,
    // their own image being fully transparent.
    if (const auto image = point->Get<Image>())
      image->color = Color(1, 1, 1, i == index ? 1.f : 0.f);
    if (point->ChildCount() == 0) continue;
    if (const auto inner = point->Child(0)->Get<Image>()) inner->SetEnabled(i != index);
  }
}

// The position moves only to a building that is switched to: a press that finds none on its side
// leaves the next press where this one started.
void BuildUp::nextBtnHandler(int index, bool leftward) {
  // Buildings already in upgrade or no longer on the map are stepped over in the direction of the
  // press. From position 1 a right press starts at 2, and if that one is in upgrade, 3 is tried.
  const int step = leftward ? -1 : 1;
  const auto upgrades = Injected<BuildingUpdataDataModuleImp>();
  const auto passedOver = [&](int at) {
    return upgrades->IsInUpgrade(list[at]->sid) || !NodeOnTheMap(list[at]->sid);
  };
  while (index >= 0 && index < std::ssize(list) && passedOver(index)) index += step;
  if (index < 0 || index >= std::ssize(list)) return;
  position = index;
  RefreshSelectPoint(index);
  // Held by its own reference, and its sid copied into the callback, so a later change of `list`
  // does not affect the answer on its way.
  const Ref<BuildingData> building = list[index];
  const std::string sid = building->sid;
  const int cid = building->cid;
  // A building that feeds needs its factory record before it can be shown, so the glide starts
  // when the answer arrives. The points and arrows do not wait for it.
  if (!FollowsItsKind(cid) && BuildingFeeds::Instance().Feeds(cid)) {
    BuildingManager::Instance().RequestBuilding(
        sid, cid, {this, [this, sid](Ref<FactoryBuildData> factory) {
                     SmoothMoveBuilding(sid,
                                        {this, [this, factory] { Init(factory->buildingmodel); }});
                   }});
  } else {
    const auto model = BuildingUtils::GetModelPosByCid(cid);
    SmoothMoveBuilding(sid, {this, [this, model] { Init(model); }});
  }
  if (const auto skins = Find<SkinListViewCallBtn>("SkinListViewCallBtn")) {
    skins->InitCallBtn(SkinUseType::Building, transform, cid, sid);
  }
  ShowArrows(index);
}

// A building gone by the time its factory record came is not shown either.
void BuildUp::SmoothMoveBuilding(const std::string& sid, Callback<> callback) {
  const Handle<Node> building = NodeOnTheMap(sid);
  if (!building) return;
  const Vec3i cell = World::Current()->GetCellPosByBuildingId(sid);
  // The callback, which fills the popup through Init, is handed to the camera move and not run
  // here.
  BuildingManager::CameraToBuildingCenter(cell, building, {this, [callback] {
                                                             if (callback) callback();
                                                           }});
}

}  // namespace thornvale
