// Taps on the buildings of activities, and the ways to the elf temple.

#include <algorithm>

#include "activities/activity_info.h"
#include "activities/festival/christmas_data_module.h"
#include "activities/festival/festival_activity_data_module.h"
#include "activities/gifts/grid/grid_gift_data_module.h"
#include "activities/limit_time_activity.h"
#include "activities/lucky_oar/lucky_oar_data_impl.h"
#include "activities/operating/operating_center_view_data.h"
#include "activities/ranking/ranking_center_module.h"
#include "activities/shop_mall/shop_mall_data_module.h"
#include "activities/wheels/turn_table_data_module2.h"
#include "buildings/building_event.h"
#include "buildings/building_manager.h"
#include "buildings/taps/tap_steps.h"
#include "core/game.h"
#include "guide/arrow_helper.h"
#include "heroes/character_data_module.h"
#include "instances/instance_data_module.h"
#include "player/user_data_module.h"
#include "protos/activity_records.h"
#include "tables/BuildUpdate.h"
#include "tables/FestivalActivity.h"
#include "tables/Ground.h"
#include "ui/common/tip.h"
#include "ui/ui_service.h"
#include "world/world.h"

namespace thornvale {
namespace {

using Behaviour = CConst::BuildingTapBehaviour;

constexpr int kElfTemple = static_cast<int>(CConst::BuildingIds::GenieWish);
constexpr const char* kWishView = "GenieWishView_0";
constexpr int kCalendarLevel = 3;

void OpenOrToast(bool isOpen, const std::string& view, Payload param, std::string_view closedKey) {
  if (!isOpen) return Tip::T(Game::Localize(closedKey));
  OpenView(view, std::move(param));
}

void ElvesBuildingEvent(const Ground_tile& row) {
  if (Injected<ICharacterDataModule>()->GetPlayerDataByCidNotLevel(row.InstanceBuildingCharacterId))
    return;
  OpenView("OperatingCenterView",
           OperatingCenterViewData{.itemtype = OperatingItemType::BlindBoxActivity_Hero});
  Game::Event().Dispatch(LocalMessageType::BuyElvesEvent, {}, &BuildingManager::Instance());
}

void MagicPotEvent() {
  const Injected<IRankingCenterModule> ranking;
  if (ranking->IsOpen() && ranking->GetBuildingPopupState() >= 1) OpenView("ScoreExchangeView");
}

void ChristmasEvent(const BuildingModel& model) {
  const Injected<ChristmasDataModule> christmas;
  const bool finished = BuildUpdate_data::Get(model.UpgradeRowId())->NextId == 0;
  if (christmas->GetActivityEndTime() <= 0) {
    Tip::T(Game::Localize(finished ? "christmas_piaozi_manji" : "christmas_piaozi_qitadengji"));
  } else if (!finished && !christmas->HasFestivalSeverData()) {
    christmas->TryRequestFestivalData([] { OpenView("ChristmasView"); });
  } else {
    OpenView(finished && christmas->IsCanGetBigReward() ? "ChristmasRewardView" : "ChristmasView");
  }
}

// A festival's record lets go of its tower when the festival closes, and the tower stands on until
// a later run of the group; its table row still names the group then.
int FestivalGroupOfTower(const BuildingModel& model) {
  const auto& rows = FestivalActivity_Config_Stage::All();
  const auto row = std::ranges::find(rows, model.cid, &FestivalActivity_Config_Stage::BuildingId);
  return row == rows.end() ? 0 : (*row)->GroupId;
}

void ValentineEvent(const BuildingModel& model) {
  const std::string& sid = model.sid;
  const Injected<IFestivalActivityDataModule> festivals;
  const auto own = festivals->GetFestivalBeanBySid(sid);
  const int towerGroup = own ? own->groupId : FestivalGroupOfTower(model);
  if (towerGroup == 0) return Log::Error("get Festival Bean  sid  is null{0}", sid);
  const auto activity =
      Injected<ILimitTimeActivityImp>()->GetActivityInfoForThemeByGroundId(towerGroup);
  if (!activity || activity->GetActivityState() != ActivityState::Starting)
    return Tip::T(Game::Localize("qingrenjieguanbi_1"));

  const int group = activity->activityDataInfo->tbGroupId;
  const auto openIfCurrent = [sid, group] {
    const auto current = Injected<IFestivalActivityDataModule>()->FestivalBean(group);
    if (current && current->curSid == sid) OpenView("FestivalActivityView", sid);
  };
  if (festivals->FestivalBean(group)) return openIfCurrent();
  festivals->RequestFestivalData({kNoOwner, openIfCurrent});
}

void GlideToTemple(Vec3i cell, Callback<> arrived) {
  RememberZoom();
  BuildingManager::CameraToBuildingCenter(cell, Handle<Node>(), std::move(arrived));
}

}  // namespace

bool ActivityBuildingEvent(Handle<BuildingEvent> building) {
  const Ref<Ground_tile> row = building->GetTabGroundTitle();
  switch (Behaviour{row->TapBehviour}) {
    case Behaviour::ActivityCenter:
      if (Injected<IUserDataModule>()->GetSelfUser()->Level >= kCalendarLevel)
        OpenView("ActivityCalendarView");
      break;
    case Behaviour::TurnTable:
      Injected<ITurnTableDataModule2>()->OpenTurnTableView(TurnTableEnterType::BuildingClickType);
      break;
    case Behaviour::ElvesBuilding:
      ElvesBuildingEvent(*row);
      break;
    case Behaviour::HolidayBuilding:
      OpenOrToast(Injected<GridGiftDataModule>()->HasActivity22Open(), "OperatingCenterView",
                  OperatingCenterViewData{.itemtype = OperatingItemType::NewYearGridActivity},
                  "ACTIVITY_IS_CLOSE");
      break;
    case Behaviour::ChristmasBuilding:
      ChristmasEvent(*building->model);
      break;
    case Behaviour::MagicPotBuilding:
      MagicPotEvent();
      break;
    case Behaviour::BusinessShop:
      Injected<IShopMallDataModule>()->OpenInstanceGiftByClick(row->ID, 0);
      break;
    case Behaviour::GathererCamp:
      OpenView("GathererCampView");
      break;
    case Behaviour::TreasureGift:
      OpenView("TreasureGiftView");
      break;
    case Behaviour::ElfPalace:
      Log::Debug("点击了 精灵圣殿");
      GlideToTemple(building->cellPos, [] { OpenView(kWishView); });
      break;
    case Behaviour::ValentineBuilding:
      ValentineEvent(*building->model);
      break;
    case Behaviour::LuckyOarBuilding:
      Log::Debug("点击了 船桨活动");
      OpenOrToast(Injected<ILuckyOarDataImpl>()->IsActivityOpenAndLevelEnough(), "LuckyOarView", {},
                  "Oar_chengxu_5");
      break;
    case Behaviour::FrogBuilding:
    case Behaviour::FrogBuildingNpc:
    case Behaviour::Adventure:
      OpenView(row->TapBehaviourParam);
      break;
    default:
      return false;
  }
  return true;
}

void BuildingManager::OpenElfView(Payload param) {
  if (!Injected<IInstanceDataModule>()->ExistMajorCity())
    return Tip::T(Game::Localize("Tips_fuben_xuyuanbi"));
  const Handle<Node> temple = World::Current()->GetBuildingGameObject(kElfTemple);
  if (temple)
    GlideToTemple(temple->Get<BuildingEvent>()->cellPos,
                  {kNoOwner, [param] { OpenView(kWishView, param); }});
}

void BuildingManager::Handle_To_UI_OpenElfView(Handle<Node> uiObject, const ArrowSetting& setting) {
  const Handle<Node> temple = World::Current()->GetBuildingGameObject(kElfTemple);
  if (!temple) return Log::Debug("Handle_To_UI_OpenElfView gameobject is null{0}", kElfTemple);
  GlideToTemple(temple->Get<BuildingEvent>()->cellPos, {kNoOwner, [uiObject, setting] {
                                                          ArrowHelper::Handle_To_UI_Only(
                                                              uiObject, setting, kWishView);
                                                        }});
}

}  // namespace thornvale
