/*
 * Keeps the server's latest state of the seven-day ad gift and answers questions about it by
 * joining that state with the gift tables. State comes in through the synced update, the info
 * reply and the reply to a claim; all three go through Store, which also raises the red point
 * event. Until a state has arrived, the queries give an empty, null or false result. Claims and
 * reports of watched ads are sent after the unlock check, and the synced update may also queue the
 * page and drop a ranking score.
 */
#include "sdk/ads/ad_gift_info_bean_module.h"

#include <algorithm>

#include "activities/limit_time_activity.h"
#include "activities/operating/operating_center_view_data.h"
#include "activities/ranking/ranking_center_module.h"
#include "core/event_system.h"
#include "core/game.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "net/net_manager.h"
#include "net/net_response_package.h"
#include "player/assets_extension.h"
#include "player/utility.h"
#include "protos/ads.h"
#include "protos/offer_records.h"
#include "sdk/ads/ad_sign_reward_data_module.h"
#include "tables/AdGift.h"
#include "tables/LimitTimeActivity.h"
#include "ui/common/rewards/fly_reward_view.h"
#include "ui/common/rewards/reward_module.h"
#include "ui/drop_setting.h"
#include "ui/sequence/chunk_settings.h"
#include "ui/sequence/sequence_line_service.h"
#include "ui/ui_service.h"
#include "util/string_extension.h"
#include "util/ui_coordinates.h"

namespace thornvale {
namespace {

constexpr char kHub[] = "OperatingCenterView";
constexpr char kAdGiftView[] = "AdGiftView";

bool ReachesTheUnlock() { return Injected<AdSignRewardDataModule>()->IsAdGiftUnlock(); }

OperatingCenterViewData AdGiftPage() {
  return {.uitype = OperatingUIType::OperatingUI,
          .itemtype = OperatingItemType::ADGiftView,
          .uiData = std::string(kAdGiftView)};
}

// The table has one column for each day, so the day picks a field; a day outside 1 to 7 gives an
// empty text.
std::string DayReward(const AdGift_GroupData& group, int day) {
  switch (day) {
    case 1:
      return group.Day1Reward;
    case 2:
      return group.Day2Reward;
    case 3:
      return group.Day3Reward;
    case 4:
      return group.Day4Reward;
    case 5:
      return group.Day5Reward;
    case 6:
      return group.Day6Reward;
    case 7:
      return group.Day7Reward;
    default:
      return {};
  }
}

void ShowClaimed(const protos::GetAdGiftReward_S& reply, Vec3 starPos,
                 const Ref<engine::Sprite>& icon) {
  // Ordinary assets and those from blind boxes arrive in two lists; they are joined and merged so
  // that the popup gets one list.
  std::vector<AssetsEntry> gained = ProtoToAssets(reply.assets);
  for (const AssetsEntry& entry : ProtoToAssets(reply.blindBoxAssets)) gained.push_back(entry);
  RewardModule rewards(AdGiftInfoBeanModule::MergeAllAssets(gained), Callback<>(), true);
  if (reply.type != AdGiftInfoBeanModule::kFinal) {
    OpenView("RewardView", rewards);
    return;
  }
  if (!icon) return;
  const Vec3 start(UIUtil::WorldPos2CanvasPosWithCamera(starPos), 0);
  // The popup of the final reward opens from the callback of the flying icon. The lambda holds its
  // own copy of `rewards`, since this function has returned by the time a later callback runs.
  OpenView("FlyRewardView",
           FlyRewardViewData(icon, start, FlyRewardViewData::EffectType::ShowType,
                             {kNoOwner, [rewards] { OpenView("RewardView", rewards); }}));
}

}  // namespace

// The ad gift's state comes with the login and with the server's updates, so a level-up, below the
// unlock or past it, asks the server for nothing.
void AdGiftInfoBeanModule::RequestAllInfo() {}

void AdGiftInfoBeanModule::RequestAd() {
  if (ReachesTheUnlock()) NetManager::Post(protos::AdGiftWatchAd_C{});
}

bool AdGiftInfoBeanModule::IsCanShowAdGift() const { return _updateData && ReachesTheUnlock(); }

bool AdGiftInfoBeanModule::HasRedNum() const {
  const protos::AdGiftStageBean* today = _updateData ? StageOfDay(_updateData->curDay) : nullptr;
  if (!today) return false;
  // Today counts as claimable through its chest or through a single stage reward; null entries in
  // the server's list are skipped.
  return today->dayRewardState == kClaimable ||
         std::ranges::any_of(today->adGiftRewardBean, [](const auto& reward) {
           return reward && reward->rewardState == kClaimable;
         });
}

void AdGiftInfoBeanModule::OpenAdView() { OpenView(kHub, AdGiftPage()); }

// Returns the first stage listed for the day, or null. The pointer leads into _updateData, so it
// must not be kept across Store or ClearAllData, which may release that state.
const protos::AdGiftStageBean* AdGiftInfoBeanModule::StageOfDay(int day) const {
  if (!_updateData) return nullptr;
  for (const auto& stage : _updateData->adGiftStageBean) {
    if (stage && stage->day == day) return stage.get();
  }
  return nullptr;
}

std::vector<Ref<AdGift_EveryDayData>> AdGiftInfoBeanModule::GetCurrentStageConfigs() const {
  std::vector<Ref<AdGift_EveryDayData>> stages;
  if (!_updateData) return stages;
  for (const auto& row : AdGift_EveryDayData::All()) {
    // Both keys must match, because the table holds the rows of several groups and days together.
    if (row->GroupId == _updateData->groupId && row->Day == _updateData->curDay)
      stages.push_back(row);
  }
  return stages;
}

const std::vector<Ref<protos::AdGiftRewardBean>>* AdGiftInfoBeanModule::GetCurrentStageRewards()
    const {
  const protos::AdGiftStageBean* today = _updateData ? StageOfDay(_updateData->curDay) : nullptr;
  return today ? &today->adGiftRewardBean : nullptr;
}

// The state tells which group the player is in, and the group's row holds the chest of the day;
// without a state or a row the list is empty.
std::vector<AssetsEntry> AdGiftInfoBeanModule::GetAdGiftRewardOnlyDay(int day) const {
  const auto group = _updateData ? AdGift_GroupData::Get(_updateData->groupId) : nullptr;
  return group ? CovertToMultAssets(DayReward(*group, day)) : std::vector<AssetsEntry>{};
}

std::vector<AssetsEntry> AdGiftInfoBeanModule::GetAdGiftRewardBeanByDay(int day) const {
  std::vector<AssetsEntry> rewards = GetAdGiftRewardOnlyDay(day);
  const protos::AdGiftStageBean* stage = StageOfDay(day);
  if (!stage) return rewards;
  for (const auto& reward : stage->adGiftRewardBean) {
    // Just the missed rewards are added: with states 2, -1 and 1, the second one's table row joins
    // the chest. A reward whose giftId has no row is passed over. Equal assets stay as separate
    // entries here.
    const auto row = reward && reward->rewardState == kMissed
                         ? AdGift_EveryDayData::Get(reward->giftId)
                         : nullptr;
    if (!row) continue;
    for (const AssetsEntry& entry : CovertToMultAssets(row->Reward)) rewards.push_back(entry);
  }
  return rewards;
}

std::vector<AssetsEntry> AdGiftInfoBeanModule::MergeAllAssets(
    const std::vector<AssetsEntry>& values) {
  // The qualified name reaches the free function; without it the call would find this member and
  // recurse without end.
  return thornvale::MergeAllAssets(values);
}

void AdGiftInfoBeanModule::RequestReward(int gtype, int giftid, Vec3 starPos,
                                         Ref<engine::Sprite> icon) {
  if (!ReachesTheUnlock()) return;
  protos::GetAdGiftReward_C request;
  request.type = gtype;
  request.giftId = giftid;
  // The reply comes later, so starPos and icon are captured by value. The new state is stored
  // before the reward is shown, so whatever reads it from then on sees the claim applied. A failed
  // request leaves the state as it was.
  NetManager::Post(request,
                   {this,
                    [this, starPos, icon](const auto& reply) {
                      Store(reply->adGiftInfoBean);
                      ShowClaimed(*reply, starPos, icon);
                    }},
                   {this, [](const auto&) {}});
}

void AdGiftInfoBeanModule::Store(const Ref<protos::AdGiftInfoBean>& state) {
  // A null state keeps the previous one, yet the event below is still raised.
  if (state) _updateData = state;
  Game::Event().Dispatch(LocalMessageType::EVENT_ADGIFT_RED_POINT);
}

void AdGiftInfoBeanModule::UpdateData(const Ref<protos::AdGiftInfoBean>& updateData, bool) {
  // Storing comes first because HasRedNum reads the stored state and not the argument.
  Store(updateData);
  if (HasRedNum() && Utility::IsSelfCityScene()) QueueThePage();
  if (_updateData->rankScore >= 1) DropRankScore();
}

void AdGiftInfoBeanModule::QueueThePage() {
  // The page goes to the sequence line with the same hub and page data that OpenAdView uses.
  Game::Sequence()->Insert(
      ShowUIFormChunkSetting(SequenceLineChunkGroupType::Other, kHub, AdGiftPage()));
}

bool AdGiftInfoBeanModule::CountsAds(ActivityType type) {
  const auto common = AdGift_Common::Get(1);
  // Types below 2 are refused before the list is read, so listing them in the table has no effect.
  if (static_cast<int>(type) < 2 || !common) return false;
  // The list is split at '|' and compared as numbers: "3|7" accepts type 7 and rejects type 5. A
  // part that is not a number matches nothing.
  return std::ranges::any_of(engine::Split(common->RankScoreActivity, '|'),
                             [type](const std::string& part) {
                               return engine::TryParseInt(part) == static_cast<int>(type);
                             });
}

void AdGiftInfoBeanModule::DropRankScore() {
  const auto ranking = Injected<IRankingCenterModule>();
  const ActivityType type = ranking->GetRunningActivityType();
  if (!CountsAds(type)) return;
  // The score shown comes from the table row for the number of ads watched, not from the rankScore
  // that led here; a count without a row drops nothing.
  const auto score = AdGift_RankScore::Get(_updateData->adCnt);
  const auto activity = Injected<ILimitTimeActivityImp>()->GetLimitTimeActivityTableData(type, 0);
  if (!score || !activity) return;
  ranking->DropScore(type, activity->dressID, score->RankScore, Vec2(0, 0), PosType::Screen);
}

// With the state gone, IsCanShowAdGift turns false and the queries come back empty until the next
// state is stored.
void AdGiftInfoBeanModule::ClearAllData(bool) { _updateData = nullptr; }

void AdGiftInfoBeanModule::subscribeEvents(EventSystem&) {
  BindEvent(protos::GetAdGiftInfo_C::kId, {this, &AdGiftInfoBeanModule::OnInfo});
}

void AdGiftInfoBeanModule::OnInfo(const EventObject& event) {
  const auto reply = event.Data<NetResponsePackage>().GetData<protos::GetAdGiftInfo_S>();
  // Unlike UpdateData, this path neither queues the page nor drops a score; a reply without a
  // state is ignored and raises no event.
  if (reply && reply->adGiftInfoBean) Store(reply->adGiftInfoBean);
}

}  // namespace thornvale
