/*
 * Keeps the help requests of a visited island, keyed by the sid of the building that shows them.
 * The server's reply fills the map anew, finishing a request takes it out, and both then refresh
 * the bubbles. The visit's own parameters come by a separate local event and are kept for readers
 * of otherFarmParam.
 */
#include "characters/mutual/airport_mutual_data_module_impl.h"

#include <algorithm>
#include <array>

#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "buildings/red/red_const.h"
#include "buildings/red/red_manager.h"
#include "net/net_response_package.h"
#include "protos/mutual_help.h"
#include "tables/AirportMutual.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

constexpr std::array kBubbleFactories{
    803101, 804101, 805101,   807101,   808101,   809101,   810101,   811101,   812101,   814101,
    815101, 817101, 43050012, 43050205, 43050211, 43050216, 43050220, 43060002, 43060005, 43060008};

Ref<AirportBubbleData> MakeBubble(const protos::MutualBubbleDate& date,
                                  const Ref<BuildingData>& building) {
  auto bubble = MakeRef<AirportBubbleData>();
  bubble->bubbleId = date.bubbleId;
  bubble->needItemNum = date.itemNum;
  bubble->buildingdata = building;
  bubble->localbubbledata = AirportMutual_BubbleData::Get(date.bubbleId);
  // An id without a table row still gives a bubble, with item 0 and no reward, so it keeps its
  // place and its building.
  if (!bubble->localbubbledata) return bubble;
  bubble->needItemId = bubble->localbubbledata->NeedItemId;
  const auto rewards = CoverToMultassetsT(bubble->localbubbledata->Rewards);
  // Only the first reward is kept; an empty list leaves the default entry.
  if (!rewards.empty()) bubble->rewardAssets = rewards.front();
  return bubble;
}

void RefreshBubbles() { RedManager::Instance().Refresh(RedConst::farm_AirportMutual); }

}  // namespace

bool AirportMutualDataModuleImpl::IsBubbleBuild(int Cid) {
  return std::ranges::find(kBubbleFactories, Cid) != kBubbleFactories.end();
}

void AirportMutualDataModuleImpl::subscribeEvents(EventSystem&) {
  BindEvent(protos::GetMutualBubbleDates_C::kId, {this, &AirportMutualDataModuleImpl::OnBubbles});
  BindEvent(LocalMessageType::CC_SKIPOTHERFARM, {this, &AirportMutualDataModuleImpl::OnVisit});
}

// The list is matched to the bubble factories by place, not by building.
void AirportMutualDataModuleImpl::OnBubbles(const EventObject& event) {
  AirportMutualBubbleData.clear();
  const auto reply =
      event.m_eventData.Is<NetResponsePackage>()
          ? event.Data<NetResponsePackage>().GetData<protos::GetMutualBubbleDates_S>()
          : nullptr;
  if (!reply) return;
  size_t index = 0;
  for (const auto& building : Injected<IBuildingDataModule>()->GetFactoryBuildings()) {
    // Other factories are passed over without using up an entry: if the second of three factories
    // may not ask, entries 0 and 1 go to the first and the third.
    if (!IsBubbleBuild(building->cid)) continue;
    // A reply shorter than the list of factories leaves the remaining ones without a request.
    if (index >= reply->bubbleDataList.size()) break;
    AirportMutualBubbleData[building->sid] = MakeBubble(*reply->bubbleDataList[index++], building);
  }
  RefreshBubbles();
}

void AirportMutualDataModuleImpl::OnVisit(const EventObject& event) {
  if (event.m_eventData.Is<OtherBuildFarmStateParam>())
    _otherbuildfarmParam = event.Data<OtherBuildFarmStateParam>();
}

void AirportMutualDataModuleImpl::CompleteBubbleDeleteData(int bubbleId) {
  for (const auto& [sid, bubble] : AirportMutualBubbleData) {
    if (bubble->bubbleId != bubbleId) continue;
    // The sid is copied because the loop's name refers to the key inside the entry being erased.
    // The break is needed too, as the loop must not go on after the erase.
    const std::string done = sid;
    AirportMutualBubbleData.erase(done);
    break;
  }
  RefreshBubbles();
}

}  // namespace thornvale
