#include <algorithm>

#include "activities/limit_time_activity_mag.h"
#include "activities/ranking/ranking_center_module.h"
#include "buildings/building_model.h"
#include "core/game.h"
#include "core/game_app.h"
#include "engine/anim/tween.h"
#include "engine/assets/template.h"
#include "engine/base/parse.h"
#include "farm/crops/crop_batches.h"
#include "farm/crops/crop_buffs.h"
#include "farm/crops/farm_event.h"
#include "farm/warehouse/warehouse_space.h"
#include "net/net_manager.h"
#include "services/guide/guide_service.h"
#include "services/platform/sdk_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/ActivityIntegral.h"
#include "tables/Crop.h"
#include "tables/Item.h"
#include "ui/common/drops/drop_helper.h"

namespace thornvale {
namespace {

constexpr float kReapEffectSeconds = 1;

// The warehouse room that one plot's harvest takes.
int HarvestRoom(int cropId) {
  if (Item_items::Get(cropId)->isWareHouseCount < 1) return 0;
  return std::max(ParseInt(Crop_Crop::Get(cropId)->ReapProduce), 0);
}

// What the plots that are reaped and not yet sent will take.
int RoomPromised() {
  int room = 0;
  for (const auto* batch : {&TempReapData::ListTemp(), &DoubleClickTempReapData::ListTemp()}) {
    for (const TempReapCls& plot : *batch) room += HarvestRoom(plot.cropId);
  }
  return room;
}

void ScoreHarvestDay(int cropId) {
  constexpr ActivityType kType = ActivityType::HarvestDay;
  if (!GameApp::Resolve<ILimitTimeActivityMag>()->LimitTimeActivityIsOpen(kType, 0)) return;
  const auto& rows = ActivityIntegral_Integral::All();
  const auto score = std::ranges::find_if(rows, [&](const auto& row) {
    return row->ActivityId == static_cast<int>(kType) && row->ItemId == cropId;
  });
  if (score == rows.end()) return;
  GameApp::Resolve<IRankingCenterModule>()->DropScore(kType, (*score)->IntegralItemId,
                                                      (*score)->Integral, Vec2(0), PosType::Screen);
}

// A guide that waits for this harvest could wait for ever while it holds the screen and the HUD:
// it lets go, so that what the full warehouse opened can be used and closed.
void LetGoOfTheGuideForAFullWarehouse() {
  if (Game::Guide()->HasGoingGuide()) Game::Guide()->StopCurRunningGuide();
}

}  // namespace

void FarmEvent::Reap(bool isDoubleClick) {
  if (AwaitsReaping()) return;
  if (!WarehouseTakesHarvest()) return LetGoOfTheGuideForAFullWarehouse();
  if (NetManager::IsInLevel()) Game::Sdk()->OpenPlantViewEvent("4农田收割");
  HideCrop();
  PlayReapEffect();
  // The state stays until the record is removed, which keeps the tick from showing the crop again.
  hasCrop = false;
  ShowHarvestDrops();
  ScoreHarvestDay(cropCfg->ID);

  const TempReapCls plot{model->sid, Item_items::Get(cropCfg->ID)->exp, {}, cellPos, cropCfg->ID};
  if (isDoubleClick && !Game::Guide()->HasGoingGuide()) {
    DoubleClickTempReapData::Add(plot);
  } else {
    TempReapData::Add(plot);
  }
  Game::Event().Dispatch(LocalMessageType::OnReapForGuideEvent, cellPos);
  itemCfg = nullptr;
}

// The harvest must fit beside what the gesture has reaped so far, by drag or by double click.
bool FarmEvent::WarehouseTakesHarvest() const {
  const int yield = HarvestRoom(cropCfg->ID);
  return yield < 1 || !WareHouseSpace::WareHouseIsFullByCount(RoomPromised() + yield);
}

void FarmEvent::PlayReapEffect() {
  PlayUISound("1012");
  const Handle<Node> chaff = Instantiate(eff, eff->Parent());
  chaff->SetActive(true);
  DelayedCall(kReapEffectSeconds, {chaff, [chaff] { chaff->Destroy(); }});
}

void FarmEvent::ShowHarvestDrops() const {
  const Vec2 origin = GetNode()->Position();
  DropSetting harvest(cropCfg->ID, BuffedHarvestCount(model->sid, ParseInt(cropCfg->ReapProduce)));
  harvest.IsDisplayPriorityThanLogic = true;
  DropHelper::Drop(harvest.From(origin, PosType::World));

  DropSetting experience(CurrencyType::Ex, Item_items::Get(cropCfg->ID)->exp);
  experience.IsOnlyShow = true;
  DropHelper::Drop(experience.From(origin, PosType::World));
}

}  // namespace thornvale
