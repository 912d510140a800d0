#include "farm/crops/crop_prediction.h"

#include <algorithm>

#include "core/game_app.h"
#include "core/time_util.h"
#include "engine/base/text.h"
#include "farm/crops/farm_event.h"
#include "farm/predicted_reply.h"
#include "protos/farm.h"
#include "tables/Crop.h"
#include "util/assets_entry.h"

namespace thornvale {
namespace {

// An undo that gives these plots back the crops that they have now, or none. Without the plots'
// records there is nothing to give back.
Callback<> RestorePlots(const std::vector<std::string>& sids) {
  const auto crops = GameApp::Resolve<IPlantDataModule>();
  if (!crops) return {};
  std::vector<Ref<protos::PlantCrop>> before;
  for (const std::string& sid : sids) {
    if (const auto crop = crops->GetData(sid)) before.push_back(crop->ToPlantCrop());
  }
  return {kNoOwner, [sids, before] {
            const auto crops = GameApp::Resolve<IPlantDataModule>();
            if (!crops) return;
            crops->LocalRemoveData(sids);
            crops->LocalUpdateData(before);
            for (const std::string& sid : sids) {
              if (const auto plot = FarmEvent::BySid(sid)) plot->ShowRecord();
            }
          }};
}

// A speed-up or a reap of plots whose records cannot be reached fails, with no reason to show.
Ref<IPlantDataModule> ReachPlots(PredictedReply& reply) {
  const auto crops = GameApp::Resolve<IPlantDataModule>();
  if (!crops) reply.Fail("");
  return crops;
}

// Every plot is charged at the price of the first.
int SeedCost(const std::vector<Ref<protos::PlantCrop>>& plants) {
  const auto crop = plants.empty() ? nullptr : Crop_Crop::Get(plants.front()->CropCid);
  return crop ? crop->Price * static_cast<int>(plants.size()) : 0;
}

// Each ripe plot once, and one unit of its crop for it.
void TakeRipePlots(const Ref<IPlantDataModule>& crops, const std::vector<std::string>& sids,
                   PredictedReply& reply) {
  const int now = TimeUtil::GetNowTimeStamp();
  std::vector<std::string>& reaped = reply.removes().plantcrop;
  if (!crops) return;
  OrderedMap<int, int> harvest;
  for (const std::string& sid : sids) {
    const auto crop = crops->GetData(sid);
    if (!crop || crop->endTime == 0 || now < crop->endTime) continue;
    if (std::ranges::count(reaped, sid) > 0) continue;
    reaped.push_back(sid);
    ++harvest[crop->cropCid];
  }
  for (const auto& [cropId, count] : harvest) reply.ChangeItem(cropId, count);
}

}  // namespace

Prediction PassBy501Farm(const protos::Plant_Plant_C& request) {
  PredictedReply reply;
  reply.Pay(request.payAssets);
  reply.Gain(request.getAssets);
  if (const int cost = SeedCost(request.plants); cost > 0)
    reply.ChangeCurrency(static_cast<int>(CurrencyType::Co), -cost);
  reply.updates().plantcrop = request.plants;

  std::vector<std::string> sids;
  for (const auto& plant : request.plants) sids.push_back(plant->sid);
  return reply.Finish(request.kId, protos::Plant_Plant_S(), RestorePlots(sids));
}

Prediction PassBy503Farm(const protos::Plant_SpeedUp_C& request) {
  PredictedReply reply;
  for (const auto& asset : request.payAssets)
    reply.ChangeCurrency(asset->AssetsCid, -asset->AssetsNum);
  if (!Trim(request.sid).empty()) ReachPlots(reply);
  return reply.Finish(request.kId, protos::Plant_SpeedUp_S(),
                      RestorePlots(Split(request.sid, '|')));
}

Prediction PassBy505Farm(const protos::Plant_Reap_C& request) {
  PredictedReply reply;
  const auto crops = request.sids.empty() ? nullptr : ReachPlots(reply);
  TakeRipePlots(crops, request.sids, reply);
  return reply.Finish(request.kId, protos::Plant_Reap_S(), RestorePlots(request.sids));
}

}  // namespace thornvale
