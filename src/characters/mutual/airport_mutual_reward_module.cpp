/*
 * Holds the rewards that the player earned by helping and the number of helps left. Synced data
 * rebuilds the list, and opening a reward posts a request whose answer shows the contents and
 * takes the reward out. The remaining number is asked for separately and comes back through an
 * event. Changes to either refresh their red marks.
 */
#include <algorithm>

#include "buildings/red/red_const.h"
#include "buildings/red/red_manager.h"
#include "characters/mutual/airport_mutual.h"
#include "core/game_app.h"
#include "net/net_manager.h"
#include "net/net_response_package.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/mutual_help.h"
#include "protos/order_records.h"
#include "tables/AirportMutual.h"
#include "tables/Unlock.h"
#include "ui/common/rewards/open_chest_box_extension.h"
#include "util/string_extension.h"
#include "world/regions/unlock_const.h"

namespace thornvale {
namespace {

void RefreshRewards() { RedManager::Instance().Refresh(RedConst::farm_AirportMutualReward); }

// Missing data counts as closed: no unlock row, no user module or no user yet. With an unlock
// level of 10, level 10 is enough and level 9 is not.
bool VisitsOpen() {
  const auto unlock = Unlock_Data::Get(static_cast<int>(UnlockConst::UnlockID::VISIT));
  const auto users = GameApp::Resolve<IUserDataModule>();
  const Ref<UserData> self = users ? users->GetSelfUser() : nullptr;
  return unlock && self && self->Level >= unlock->Level;
}

}  // namespace

void AirportMutualRewardModule::subscribeEvents(EventSystem&) {
  BindEvent(protos::RequestRemainMutualNum_C::kId, {this, &AirportMutualRewardModule::OnRemainNum});
}

void AirportMutualRewardModule::UpdateData(
    const std::vector<Ref<protos::AirportMutualReward>>& achievementDates, bool) {
  // The synced list replaces the old one as a whole, so reward objects held from before are no
  // longer those in the list.
  rewardDatas.clear();
  for (const auto& reward : achievementDates) {
    auto data = MakeRef<AirportMutualRewardData>();
    data->rewardId = reward->rewardId;
    data->owlreward = AirportMutual_OwlReward::Get(reward->rewardId);
    rewardDatas.push_back(data);
  }
  RefreshRewards();
}

void AirportMutualRewardModule::RemoveAirportReward(
    const Ref<AirportMutualRewardData>& rewarddata) {
  const auto found = std::ranges::find(rewardDatas, rewarddata);
  if (found == rewardDatas.end()) return;
  rewardDatas.erase(found);
  RefreshRewards();
}

void AirportMutualRewardModule::ReceiveReward(const Ref<AirportMutualRewardData>& rewarddata,
                                              Callback<> received) {
  if (!rewarddata || !rewarddata->owlreward) return;
  const int id = rewarddata->rewardId;
  // The insert both tests and marks: it fails when the id is already waiting for an answer.
  if (!_receiving.insert(id).second) return;
  protos::MutualRewardReceive_C request;
  request.rewardId = id;
  NetManager::Post(request,
                   {this,
                    [this, rewarddata, received = std::move(received)](
                        const Ref<protos::MutualRewardReceive_S>& reply) {
                      // The mark is lifted before the reply is looked at, and in the failure
                      // handler too, so a reward that was not received can be asked for again.
                      _receiving.erase(rewarddata->rewardId);
                      if (!reply) return;
                      OpenChestBoxExtension::OpenChestBoxView(
                          {0, 0}, CoverToMultassetsT(rewarddata->owlreward->Reward));
                      if (received) received();
                      RemoveAirportReward(rewarddata);
                    }},
                   {this, [this, id](int) { _receiving.erase(id); }});
}

// Bound to the request's id in subscribeEvents, which is why RequestMutualRemainNum posts without
// a callback of its own.
void AirportMutualRewardModule::OnRemainNum(const EventObject& event) {
  if (!event.m_eventData.Is<NetResponsePackage>()) return;
  const auto reply = event.Data<NetResponsePackage>().GetData<protos::RequestRemainMutualNum_S>();
  if (!reply) return;
  mutualRemainNum = reply->remainNum;
  RedManager::Instance().Refresh(RedConst::farm_AirportMutualRemainNum);
}

void AirportMutualRewardModule::RequestMutualRemainNum() {
  if (VisitsOpen()) NetManager::Post(protos::RequestRemainMutualNum_C());
}

}  // namespace thornvale
