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

// An undo that gives these plots back the crops that they have now, or none.
Callback<> RestorePlots(const std::vector<std::string>& sids) {
  std::vector<Ref<protos::PlantCrop>> before;
  for (const std::string& sid : sids) {
    if (const auto crop = GameApp::Resolve<IPlantDataModule>()->GetData(sid))
      before.push_back(crop->ToPlantCrop());
  }
  return {kNoOwner, [sids, before] {
            const auto crops = GameApp::Resolve<IPlantDataModule>();
            crops->LocalRemoveData(sids);
            crops->LocalUpdateData(before);
            for (const std::string& sid : sids) {
              if (const auto plot = FarmEvent::BySid(sid)) plot->ShowRecord();
            }
          }};
}

// Every plot is charged at the price of the first.
int SeedCost(const std::vector<Ref<protos::PlantCrop>>& plants) {
  const auto crop = plants.empty() ? nullptr : Crop_Crop::Get(plants.front()->CropCid);
  return crop ? crop->Price * static_cast<int>(plants.size()) : 0;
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
  return reply.Finish(request.kId, protos::Plant_SpeedUp_S(),
                      RestorePlots(Split(request.sid, '|')));
}

Prediction PassBy505Farm(const protos::Plant_Reap_C& request) {
  const int now = TimeUtil::GetNowTimeStamp();
  PredictedReply reply;
  std::vector<std::string>& reaped = reply.removes().plantcrop;
  OrderedMap<int, int> harvest;
  for (const std::string& sid : request.sids) {
    const auto crop = GameApp::Resolve<IPlantDataModule>()->GetData(sid);
    if (!crop || crop->endTime == 0 || now < crop->endTime) continue;
    if (std::ranges::count(reaped, sid) > 0) continue;
    reaped.push_back(sid);
    ++harvest[crop->cropCid];
  }
  for (const auto& [cropId, count] : harvest) reply.ChangeItem(cropId, count);
  return reply.Finish(request.kId, protos::Plant_Reap_S(), RestorePlots(request.sids));
}

}  // namespace thornvale
