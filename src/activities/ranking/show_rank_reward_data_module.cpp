/*
 * Turns the reward lists that the server sends into one popup at a time. A list comes by data sync
 * or as the reply to a get-all request and replaces the queue. PopupRewardView then takes the
 * front reward and either inserts its step on the sequence line or, while the enter-game popups
 * are due, keeps the step for IsPopup and GetPopupParam to hand over. DequeueReward serves callers
 * that take the next reward without a step.
 */
#include "activities/ranking/show_rank_reward_data_module.h"

#include <utility>

#include "activities/ranking/champion_ranking.h"
#include "core/constants/build_up_gain.h"
#include "core/game.h"
#include "core/log.h"
#include "instances/instance_data_module.h"
#include "net/net_manager.h"
#include "net/net_response_package.h"
#include "player/utility.h"
#include "protos/activity_records.h"
#include "protos/ranking.h"
#include "services/guide/guide_service.h"
#include "ui/sequence/chunk_settings.h"
#include "ui/sequence/sequence_line_service.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

constexpr char kView[] = "ShowRankRewardView";
constexpr char kTag[] = "show rankreward plant";

// The island championships are shown after every other reward.
bool GoesLast(const protos::ActivityReward& reward) {
  return reward.activity_type == static_cast<int>(ActivityType::IslandMaster) ||
         reward.activity_type == static_cast<int>(ActivityType::ElfGuardian);
}

bool IslandLoading() { return Injected<IInstanceDataModule>()->IsLoadingMap; }

}  // namespace

void ShowRankRewardDataModule::subscribeEvents(EventSystem&) {
  BindEvent(protos::getAllReward_C::kId, {this, &ShowRankRewardDataModule::OnAllReward});
}

void ShowRankRewardDataModule::ClearAllData(bool) {
  _allRewardLst.clear();
  _delayList.clear();
  _heldReward = nullptr;
}

void ShowRankRewardDataModule::ShutDown() { ClearAllData(true); }

void ShowRankRewardDataModule::UpdateData(const std::vector<Ref<protos::ActivityReward>>& list,
                                          bool) {
  // Outside the major city the synced list is ignored, and the queue keeps what it had.
  if (!Utility::IsMajorCityScene()) return;
  _allRewardLst.clear();
  _delayList.clear();
  _heldReward = nullptr;  // The server's list holds it again.
  // The split keeps the server's order within each part: a plain reward A, a championship and a
  // plain reward B come out as A, B, championship.
  for (const auto& reward : list)
    (GoesLast(*reward) ? _delayList : _allRewardLst).push_back(reward);
  _allRewardLst.insert(_allRewardLst.end(), _delayList.begin(), _delayList.end());
  _delayList.clear();
  // While the island map loads, the list only waits in the queue; a later call such as IsPopup
  // prepares its first step.
  if (!IslandLoading()) PopupRewardView();
}

void ShowRankRewardDataModule::OnAllReward(const EventObject& event) {
  if (event.m_eventData.Is<NetResponsePackage>()) {
    if (const auto reply = event.Data<NetResponsePackage>().GetData<protos::getAllReward_S>()) {
      _allRewardLst.assign(reply->activityReward.begin(), reply->activityReward.end());
      // A held reward put back before the fresh list could be shown twice.
      _heldReward = nullptr;
      PopupRewardView();
    }
  }
  // Sent for every event, even one without a readable reply, so it does not tell listeners that
  // rewards came.
  Broadcast(LocalMessageType::AllReward_Response);
}

// A step held for the queue and not yet handed over is made again for the same reward: the
// reward it held goes back to the front, so that it is not hidden behind the next one.
void ShowRankRewardDataModule::PopupRewardView() {
  // Leaving here keeps a step that is already held: with one reward held and none queued, IsPopup
  // still answers true.
  if (Game::UI()->IsOpened("RewardView") || _allRewardLst.empty()) return;
  // A running guide drops the waiting rewards instead of delaying them; the queue fills again when
  // the server sends another list.
  if (Game::Guide()->HasGoingGuide()) {
    _allRewardLst.clear();
    return;
  }
  _chunkSetting = nullptr;
  // With A held and B, C queued, the queue becomes A, B, C, and A is taken again below.
  if (_heldReward) _allRewardLst.push_front(std::exchange(_heldReward, nullptr));
  const Ref<protos::ActivityReward> reward = _allRewardLst.front();
  _allRewardLst.pop_front();
  const auto group =
      IslandLoading() ? SequenceLineChunkGroupType::FarmState : SequenceLineChunkGroupType::Other;
  const auto step = MakeRef<ShowUIFormChunkSetting>(group, kView, reward);
  step->Tagged(kTag).Forced();
  // A step that goes straight to the sequence line leaves _chunkSetting null, so IsPopup then
  // answers false.
  if (Injected<IEnterGamePopupImpl>()->NeedPopup()) {
    _chunkSetting = step;
    _heldReward = reward;
  } else {
    Game::Sequence()->Insert(*step);
  }
}

// The queue is not touched: a reward on show has already been taken out of it.
void ShowRankRewardDataModule::RequestReward(const Ref<protos::ActivityReward>& reward) {
  protos::addReward_C request;
  request.type = reward->batch;
  request.isGroup = reward->is_group;
  NetManager::Post(request);
}

// A reward held for the enter-game popups is not in the queue, so it cannot be returned here.
Ref<protos::ActivityReward> ShowRankRewardDataModule::DequeueReward() {
  if (_allRewardLst.empty()) return nullptr;
  const auto reward = _allRewardLst.front();
  _allRewardLst.pop_front();
  return reward;
}

bool ShowRankRewardDataModule::IsPopup(const Ref<EnterGame_Popup>&) {
  PopupRewardView();
  return static_cast<bool>(_chunkSetting);
}

Payload ShowRankRewardDataModule::GetPopupParam(const Ref<EnterGame_Popup>&) {
  _heldReward = nullptr;  // Handed over: the queue shows it now.
  return _chunkSetting;
}

}  // namespace thornvale
