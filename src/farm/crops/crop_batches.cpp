/*
 * Collects planted and reaped plots and turns each batch into one request. Dragged and clicked
 * plots have separate batches in one shared state, while the sending code is common to both.
 * Clicked batches can also wait for a pause, which every further call starts anew. Depending on
 * the guide's CheckLocalTaskInfo, a batch is either posted to the server, with the callback run by
 * the reply, or applied to the guide's local data, with the callback run at once.
 */
#include "farm/crops/crop_batches.h"

#include <utility>

#include "buildings/building_data_module.h"
#include "characters/planting/farm_plant_elf_manager.h"
#include "core/data_manager.h"
#include "core/game.h"
#include "core/game_app.h"
#include "core/time_util.h"
#include "core/timer.h"
#include "engine/base/run_local.h"
#include "farm/asset_messages.h"
#include "farm/crops/crop_buffs.h"
#include "farm/farm_analytics.h"
#include "guide/guide_data_manager.h"
#include "net/net_manager.h"
#include "player/expend_discount_data.h"
#include "player/history_data_module.h"
#include "player/item_data.h"
#include "protos/farm.h"
#include "services/platform/sdk_service.h"
#include "tables/Crop.h"
#include "tables/Item.h"

namespace thornvale {
namespace {

// A player's first crops are ripe at once.
constexpr int kInstantPlantings = 6;
constexpr float kDoubleClickPause = 0.8f;
// Passed once for a batch, however many plots it holds.
constexpr int kLocalReapExperience = 6;

struct Batches {
  std::string tappedEmptyPlot;
  std::string tappedRipePlot;
  std::vector<TempPlantCls> dragPlanted;
  std::vector<TempPlantCls> clickPlanted;
  std::vector<TempReapCls> dragReaped;
  std::vector<TempReapCls> clickReaped;
  int plantTimer = 0;
  int reapTimer = 0;
};

constinit RunLocal<Batches> batches;

// Ids without a row in the item table are not reported.
void ReportCropAction(std::string action, Vec3i cell, int cropId) {
  if (!Item_items::Get(cropId)) return;
  Game::Sdk()->AnalyticsTrigger(
      AE_CropAction{std::move(action), Format("x:{0}_y:{1}", cell.x, cell.y), IdAndName(cropId)});
}

// The old timer is closed first, so only the last call sends: calls at 0 and 0.5 seconds lead to
// one request at 1.3. The id is kept by reference for the next call to close.
void RestartPause(int& timer, Timer::Handler send) {
  Timer::CloseOneTimer(timer);
  timer = Timer::OpenOneTimerWithSecond(kDoubleClickPause, std::move(send));
}

// A sid without building data is skipped, so the batch can hold fewer plots than were added.
void AddPlanting(std::vector<TempPlantCls>& batch, const std::string& sid, int cropId) {
  const Ref<BuildingData> plot = BuildingDataModule()->GetBuilding(sid);
  if (!plot) return;
  batch.push_back({sid, cropId, {plot->x, plot->y, 0}});
  ReportCropAction("plant_种植", batch.back().cellPos, cropId);
}

// The discount is taken from the time that the buffs have already changed.
int GrowingSeconds(const TempPlantCls& plot) {
  return Game::Data().ExpendDiscount->GetDiscountAfter(
      ExpendDiscountType::FarmBuff, BuffedGrowingSeconds(plot.sid, *Crop_Crop::Get(plot.cropId)));
}

void SendPlantings(std::vector<TempPlantCls>& batch, protos::Plant_Plant_C request,
                   const Callback<>& callBack) {
  if (batch.empty()) return;
  // Read now, because the batch is emptied before the guide needs it.
  const int firstCrop = batch.front().cropId;
  int plantedBefore = TempPlantData::getPlantNum();
  AE_PlantSuccess record;
  for (const TempPlantCls& plot : batch) {
    const auto crop = request.plants.emplace_back(MakeRef<protos::PlantCrop>());
    crop->sid = plot.sid;
    crop->CropCid = plot.cropId;
    crop->st = TimeUtil::GetNowTimeStamp();
    // Ripeness is decided plot by plot, counting on from the plantings already on record. With 4
    // before and a batch of 3, the first two (counts 4 and 5) end when they start, and the third
    // (count 6) takes its full growing time.
    crop->et = crop->st + (plantedBefore++ < kInstantPlantings ? 0 : GrowingSeconds(plot));
    record.plantItems.push_back(Format("{0}_{1}", plot.sid, IdAndName(plot.cropId)));
  }
  // The exchange leaves the batch empty before anything is sent, so plots added while the reply is
  // awaited form a new batch and none is sent twice.
  FarmPlantElfManager::Instance().AddPlantFarm(std::exchange(batch, {}));

  // Holds copies, as the reply can arrive after this function has returned. The success is
  // reported only then, after the caller's callback.
  const auto planted = [callBack, record] {
    callBack();
    Game::Sdk()->AnalyticsTrigger(record);
  };
  GuideDataManager& guide = GuideDataManager::Instance();
  if (guide.CheckLocalTaskInfo()) {
    NetManager::Post(request, {kNoOwner, planted});
    return;
  }
  guide.CreateFarm(request.plants);
  guide.checkMainTaskStatus(firstCrop, 0);
  planted();
}

void AddReaping(std::vector<TempReapCls>& batch, TempReapCls plot) {
  ReportCropAction("reap_收割", plot.CellPos, plot.cropId);
  batch.push_back(std::move(plot));
}

std::vector<std::string> Sids(const std::vector<TempReapCls>& plots) {
  std::vector<std::string> sids;
  for (const TempReapCls& plot : plots) sids.push_back(plot.sid);
  return sids;
}

// Needs at least one plot, as it reads the first; SendReapings has returned by then for an empty
// batch.
void ReapInLocalGuide(const std::vector<TempReapCls>& plots) {
  GuideDataManager& guide = GuideDataManager::Instance();
  guide.UpdateUserData(kLocalReapExperience, true);
  guide.checkMainTaskStatus(plots.front().cropId, 0);
  // One call for each plot: two plots of crop 7 pass "1_7_1" twice.
  for (const TempReapCls& plot : plots)
    guide.UpdateItemData(Format("{0}_{1}_{2}", 1, plot.cropId, 1), true, true);
  guide.RemoveFarm(Sids(plots));
}

// Works on its own copy of the plots, so the callback is free to clear the batch they came from.
void SendReapings(const std::vector<TempReapCls> plots, const Callback<>& callBack) {
  if (plots.empty()) return;
  protos::Plant_Reap_C request;
  int experience = 0;
  for (const TempReapCls& plot : plots) {
    // Extra drops are listed plot by plot and not merged: two plots that both drop item 5 give two
    // entries.
    for (const auto& [itemId, count] : plot.extraDropItems)
      request.extraDropItems.push_back(MakeItem(itemId, count));
    request.sids.push_back(plot.sid);
    experience += plot.expNum;
  }

  // The summed experience is announced after the callback: plots worth 3 and 4 dispatch a single
  // 7.
  const auto reaped = [callBack, experience] {
    callBack();
    Game::Event().Dispatch(LocalMessageType::EVENT_UPDATE_EXP, experience);
  };
  if (GuideDataManager::Instance().CheckLocalTaskInfo()) {
    NetManager::Post(request, {kNoOwner, reaped});
    return;
  }
  ReapInLocalGuide(plots);
  reaped();
}

}  // namespace

std::string& TempPlantData::FirstPlantSid() { return batches->tappedEmptyPlot; }
const std::vector<TempPlantCls>& TempPlantData::ListTemp() { return batches->dragPlanted; }
void TempPlantData::Clear() { batches->dragPlanted.clear(); }
int TempPlantData::GetCount() { return static_cast<int>(ListTemp().size()); }

void TempPlantData::Add(const std::string& sid, int cropId) {
  AddPlanting(batches->dragPlanted, sid, cropId);
}

int TempPlantData::getPlantNum() {
  return GameApp::Resolve<IHistoryDataModule>()->GetNumber(HistoryType::Plant);
}

void TempPlantData::ToServer(Callback<> callBack, std::vector<Ref<protos::Assets>> payassets,
                             std::vector<Ref<protos::Assets>> getassets) {
  protos::Plant_Plant_C request;
  request.payAssets = std::move(payassets);
  request.getAssets = std::move(getassets);
  SendPlantings(batches->dragPlanted, std::move(request), callBack);
}

// The diamonds go in as what is paid and the coins as what is got, in the same request as the
// plantings.
void TempPlantData::ToServerBuyingCoins(int coins, int diamonds) {
  ToServer({}, {CurrencyAssets(CurrencyType::Di, diamonds)},
           {CurrencyAssets(CurrencyType::Co, coins)});
}

const std::vector<TempPlantCls>& DoubleClickTempPlantData::ListTemp() {
  return batches->clickPlanted;
}
void DoubleClickTempPlantData::Clear() { batches->clickPlanted.clear(); }
int DoubleClickTempPlantData::GetCount() { return static_cast<int>(ListTemp().size()); }

void DoubleClickTempPlantData::Add(const std::string& sid, int cropId) {
  AddPlanting(batches->clickPlanted, sid, cropId);
}

void DoubleClickTempPlantData::ToServer(Callback<> callBack) {
  SendPlantings(batches->clickPlanted, {}, callBack);
}

// The batch is read when the timer fires, so plots added during the pause go along. If it was sent
// or cleared meanwhile, the late call finds it empty and does nothing.
void DoubleClickTempPlantData::ToServerAfterPause() {
  RestartPause(batches->plantTimer, [] { ToServer(); });
}

std::string& TempReapData::FirstPlantSid() { return batches->tappedRipePlot; }
const std::vector<TempReapCls>& TempReapData::ListTemp() { return batches->dragReaped; }
void TempReapData::Clear() { batches->dragReaped.clear(); }
int TempReapData::GetCount() { return static_cast<int>(ListTemp().size()); }
void TempReapData::Add(TempReapCls plot) { AddReaping(batches->dragReaped, std::move(plot)); }

void TempReapData::ToServer(Callback<> callBack) {
  // The caller's callback comes before Clear, so it can still read the plots through ListTemp.
  SendReapings(batches->dragReaped, {kNoOwner, [callBack] {
                                       callBack();
                                       Clear();
                                     }});
}

const std::vector<TempReapCls>& DoubleClickTempReapData::ListTemp() { return batches->clickReaped; }
void DoubleClickTempReapData::Clear() { batches->clickReaped.clear(); }
int DoubleClickTempReapData::GetCount() { return static_cast<int>(ListTemp().size()); }

void DoubleClickTempReapData::Add(TempReapCls plot) {
  AddReaping(batches->clickReaped, std::move(plot));
}

void DoubleClickTempReapData::ToServer(Callback<> callBack) {
  // Emptied before sending, so that clicks made during the request start a new batch.
  SendReapings(std::exchange(batches->clickReaped, {}), callBack);
}

void DoubleClickTempReapData::ToServerAfterPause() {
  RestartPause(batches->reapTimer, [] { ToServer(); });
}

}  // namespace thornvale
