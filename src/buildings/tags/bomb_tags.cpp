/*
 * Runs the two tags that hang over a bomb: a number that counts down to the explosion, and a price
 * for mending the bomb. The repair tag finds the building's lock row when it is shown, draws the
 * cost from it and lights the buildings around the bomb. A click starts two repair requests, the
 * second sent when the first succeeds. The lit buildings sit in a list that either OnHide darkens
 * or Repair hands over to its failure callback.
 */
#include "buildings/tags/bomb_tags.h"

#include "buildings/building_data_module.h"
#include "buildings/building_event.h"
#include "buildings/building_lock_cfg.h"
#include "buildings/building_utils.h"
#include "buildings/repair/repari_building_net_helper.h"
#include "buildings/tags/tag_tools.h"
#include "core/data_manager.h"
#include "core/serializable_data.h"
#include "core/timer.h"
#include "engine/anim/tween.h"
#include "player/assets_extension.h"
#include "player/expend_discount_data.h"
#include "tables/BuildingBoom.h"
#include "ui/common/asset_icons.h"
#include "ui/common/tip.h"
#include "ui/view_kit.h"
#include "util/string_extension.h"
#include "world/objects/boom_utility.h"

namespace thornvale {
namespace {

constexpr float kSecondsPerNumber = 0.5f;
constexpr float kRiseSeconds = 1;
constexpr float ShowTagTime = 5;
constexpr int kDiamondShop = 3;

void SwitchLightsOff(const std::vector<Handle<BuildingEvent>>& buildings) {
  for (const Handle<BuildingEvent>& building : buildings) {
    if (building) building->ShowBombLight(false);
  }
}

}  // namespace

// Taken once, before Count first moves the number; reading it in a later show could catch the
// number partway through its rise.
void BombCountDownTagLogic::OnInitComponent() { _restPosition = Find("Time")->LocalPosition(); }

void BombCountDownTagLogic::OnShow(const Ref<BombCountDownTagData>& data) {
  ViewBindEntityLogic::OnShow(data);
  if (!Timer::IsTimerOpen(data->Timer)) return HideEntity();
  if (!data->BuildingEvent) throw NullReference("Building Event is null");
  _buildingHeight = BuildingUtils::GetBuildingHeight(data->BuildingEvent->GetNode());
  StartRoutine(Count(data->MaxTime));
}

Task<> BombCountDownTagLogic::Count(int from) {
  const float distance = SerializableData::GetFloat(GetNode(), "Distance", 0.5f);
  const Vec3 minScale = SerializableData::GetVector(GetNode(), "MinScale", {0.3f, 0.3f, 1});
  const Handle<Node> number = Find("Time");
  // Zero is shown too: a MaxTime of 3 gives 3, 2, 1, 0, four numbers at half a second apiece,
  // about 2 seconds in all.
  for (int left = from; left >= 0; --left) {
    // The rise takes 1 second but the next number comes after 0.5, so the old tweens are still
    // running and would fight the reset of position and scale.
    KillTweens(number);
    number->SetLocalPosition(_restPosition - Vec3(0, distance, 0));
    number->SetLocalScale(minScale);
    SetContent(number->Get<Text>(), left);
    TweenLocalMoveY(number, _restPosition.y, kRiseSeconds);
    TweenScale(number, 1.f, kRiseSeconds);
    co_await DelayReal(kSecondsPerNumber);
  }
}

void BombRepairTagLogic::OnShow(const Ref<BombRepairTagData>& data) {
  ViewBindEntityLogic::OnShow(data);
  if (!data->BuildingEvent) throw NullReference("Building event is null.");
  _buildingLockTile = BuildingLockCfg::Instance().GetById(data->BuildingEvent->Cid);
  if (!_buildingLockTile) throw NullReference("Building lock tile is null");
  TagTools::PopIn(GetNode());
  ShowCost();
  SetOnClick(Find<Button>("repair/Btn"), {this, &BombRepairTagLogic::OnClickedBtn});
  _showTime.Start(ShowTagTime);
  _bindHeight = BuildingUtils::GetBuildingHeight(data->BuildingEvent->GetNode());
  LightSurroundings();
}

void BombRepairTagLogic::ShowCost() {
  const auto cost = CoverToMultassetsT(_buildingLockTile->OnSceneBuildingRepairExpend);
  if (cost.empty()) return TagTools::ShowOnly(Find("repair"), {"normalBg", "NoExpendIcon", "Btn"});
  const char* background = GetNotEnoughAssets(cost).empty() ? "normalBg" : "notEnoughBg";
  TagTools::ShowOnly(Find("repair"), {background, "icon", "addNum", "Btn"});
  LoadSprite(Find<Image>("repair/icon"), cost.front().type, cost.front().id);
  Game::Data().ExpendDiscount->currencyDiamondDiscount(Find<Text>("repair/addNum"),
                                                       cost.front().count, "x{0}");
}

void BombRepairTagLogic::LightSurroundings() {
  const auto bomb = BuildingBoom_Data::Get(_buildingLockTile->repairBuild);
  if (!bomb)
    throw std::runtime_error(Format("Bomb '{0}' is not a bomb.", _buildingLockTile->repairBuild));
  const Vec3i cell = Data()->BuildingEvent->GetModel()->cellPos;
  for (const std::string& sid : BoomUtility::GetAroundBuildings(bomb, cell)) {
    const Handle<BuildingEvent> building = BuildingUtils::GetBuildingEventBySid(sid);
    if (!building) continue;
    building->ShowBombLight(true);
    _aroundBuildings.push_back(building);
  }
}

void BombRepairTagLogic::OnUpdate(float elapseSeconds, float) {
  if (_showTime.RunsOut(GetNode(), elapseSeconds, {"repair"})) HideEntity();
}

void BombRepairTagLogic::OnClickedBtn() {
  const auto cost = CoverToMultassetsT(_buildingLockTile->OnSceneBuildingRepairExpend);
  if (cost.empty()) return Repair();
  // A cost has to be exactly one asset, in the Di currency, to be paid here; a click on another
  // cost does nothing and leaves the tag up.
  if (cost.size() != 1 || !cost.front().Is(CurrencyType::Di)) return;
  if (IsEnough(cost.front())) return Repair();
  Tip::ItemNotEnough(CurrencyType::Di, kDiamondShop);
  HideTag(true);
}

// The lights stay on until the mended bomb goes off, or the repair fails.
void BombRepairTagLogic::Repair() {
  const Ref<BuildingModel> model = Data()->BuildingEvent->GetModel();
  // Copies the list, so it must be made before HideTag(false) empties it. No owner is bound,
  // because the tag is hidden before the requests are answered and the lights must still go off if
  // either of them fails.
  const Callback<void(int)> failed{kNoOwner, [lit = _aroundBuildings] { SwitchLightsOff(lit); }};
  const auto complete = [model, failed] {
    RepariBuildingNetHelper::ComplateRepair(
        model, [] { Game::Event().Dispatch(LocalMessageType::ClearAllWork); }, failed);
  };
  HideTag(false);
  RepariBuildingNetHelper::RepairTime(model, {kNoOwner, complete}, failed);
}

void BombRepairTagLogic::HideTag(bool lightsOff) {
  // An emptied list leaves OnHide nothing to switch off; with true the list is kept and OnHide
  // darkens it.
  if (!lightsOff) _aroundBuildings.clear();
  HideEntity();
}

void BombRepairTagLogic::OnHide(bool isShutdown, const Payload& userData) {
  ViewBindEntityLogic::OnHide(isShutdown, userData);
  _showTime.Stop();
  // The exchange also empties the list, so a later show of this tag does not start with the
  // buildings of the last one.
  SwitchLightsOff(std::exchange(_aroundBuildings, {}));
}

Vec3 BombRepairTagLogic::GetOffset() { return {0, _bindHeight + TagTools::kRoofGap, 0}; }

}  // namespace thornvale
