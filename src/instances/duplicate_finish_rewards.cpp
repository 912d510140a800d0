// The finish rewards of the islands: which row pays for a map, whether it was received, the
// rewards just granted whose chests wait to be shown, the progress marks of the entry view, the
// card packs that a reward brought, and the drop of a score gift that turned received.

#include <algorithm>
#include <iterator>

#include "activities/activity_info.h"
#include "activities/limit_time_activity.h"
#include "core/game.h"
#include "core/game_app.h"
#include "core/log.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "heroes/photos/jounery_photos_shop_data_module.h"
#include "hud/drop_targets.h"
#include "instances/instance_data_module.h"
#include "instances/table_extension.h"
#include "instances/time_limit_duplicate_data_module.h"
#include "net/net_manager.h"
#include "net/request_failure.h"
#include "protos/activity_records.h"
#include "protos/duplicate.h"
#include "services/resources/ui_util_keys.h"
#include "tables/Instance.h"
#include "tables/Item.h"
#include "tables/TimeLimitDuplicate.h"
#include "tasks/main_task_module.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/common/rewards/get_custom_or_building_view.h"
#include "ui/drop_setting.h"
#include "ui/ui_service.h"
#include "util/json.h"
#include "util/log_texts.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

using CConst::InstanceType;

constexpr char kName[] = "TimeLimitDuplicateDataModule";

// Both records whole, so that the log shows what the second one changed.
template <typename Bean>
void LogTwice(const Bean& earlier, const Bean& later) {
  // The earlier record is printed as bean2 and the later one as bean.
  Log::Error("{0}.UpdateFinishData() bean2={1}, bean={2}", kName, ToLog(earlier), ToLog(later));
}

// The main line belongs to no run, so its received record is looked up under activity 0 and
// duplicate 0.
constexpr int kMainLineActivity = 0;
// Activities with another activityType are passed over when the reward groups are read.
constexpr int kDuplicateActivity = 2;
// The member of a run's termIds that names its reward group.
constexpr char kRewardGroupMember[] = "1";
constexpr int kFullProgress = 100;
// Zero means received here, so it must not be read as "no state yet".
constexpr int kGiftReceived = 0;
constexpr int kBuildingItemType = 5;

Ref<IInstanceDataModule> Islands() { return GameApp::Resolve<IInstanceDataModule>(); }

bool IsType(const Instance_Data& row, InstanceType type) {
  return row.InstanceType == static_cast<int>(type);
}

// The island's row, or, for a child of a duplicate, its head's.
Ref<Instance_Data> HeadOf(const Instance_Data& row) {
  // A head may carry 0 or its own id as MainInstance; both give its own row. A row 203 with
  // MainInstance 201 gives row 201.
  if (row.MainInstance > 0 && row.MainInstance != row.Id)
    return Instance_Data::Get(row.MainInstance);
  return Instance_Data::Get(row.Id);
}

// The head comes first, then the children in the order of the ChildInstance text. Parts that are
// no number and ids without a row are left out: "12|x|13" adds 12 and 13, if both have rows.
std::vector<Ref<Instance_Data>> GroupOf(const Instance_Data& head) {
  std::vector<Ref<Instance_Data>> group = {Instance_Data::Get(head.Id)};
  for (const std::string& part : Split(head.ChildInstance, '|')) {
    if (const std::optional<int> id = TryParseInt(part)) {
      if (const auto child = Instance_Data::Get(*id)) group.push_back(child);
    }
  }
  return group;
}

// The maps whose chests the entry of an island stands for: its duplicate's group, or the whole
// main line.
std::vector<Ref<Instance_Data>> LineOf(int instanceId) {
  const auto row = Instance_Data::Get(instanceId);
  // An unknown island gives an empty list, as do other island types below, so the questions asked
  // over the line answer false.
  if (!row) return {};
  if (IsType(*row, InstanceType::DuplicateInstance)) {
    const auto head = HeadOf(*row);
    return head ? GroupOf(*head) : std::vector<Ref<Instance_Data>>{};
  }
  if (IsType(*row, InstanceType::NormalInstance)) return Islands()->MainInstances();
  return {};
}

// A building won from a score gift is announced in place of the duplicate's award view.
void AnnounceBuilding(int itemId) {
  const auto item = Item_items::Get(itemId);
  // Items that are unknown or no building are passed over without a log, since SetDrop hands over
  // every item of the reward.
  if (!item || item->type != kBuildingItemType) return;
  GetCustomOrBuildingViewData data;
  data.funtype = GetFunType::GetBuilding;
  data.buildingcid = itemId;
  OpenView("GetCustomOrBuildingView", std::move(data));
  Game::UI()->CloseView("TimeLimitDuplicateAwardView");
}

}  // namespace

void TimeLimitDuplicateDataModule::LoadFinishRewards() {
  // Built aside and moved in at the end, so _finishRewards is either unset or complete.
  std::map<int, Group> rows;
  for (const auto& row : TimeLimitDuplicate_FinishReward::All()) {
    // insert_or_assign reports false when it overwrote a row, so of two rows for the same group
    // and island the later one counts.
    if (!rows[row->GroupId].insert_or_assign(row->InstanceId, row).second) {
      Log::Error("{0} repeats the finish reward of group {1} and island {2}", kName, row->GroupId,
                 row->InstanceId);
    }
  }
  _finishRewards = std::move(rows);
}

// A login list replaces everything held, while any other list is merged into it. The loop over
// seen just logs repeats within the login list; the storing happens below for both cases.
void TimeLimitDuplicateDataModule::UpdateFinishData(
    const std::vector<Ref<protos::InstanceFinishRewardBean>>& rewards, bool isLogin) {
  if (isLogin) {
    _receivedRewardBeans.clear();
    std::map<std::pair<int64_t, int>, Ref<protos::InstanceFinishRewardBean>> seen;
    for (const auto& bean : rewards) {
      // try_emplace keeps the first record of a pair, so a third one is also logged against the
      // first. What is stored in the end is the last.
      const auto [earlier, isNew] = seen.try_emplace({bean->activityId, bean->duplicateId}, bean);
      if (!isNew) LogTwice(*earlier->second, *bean);
    }
  }
  for (const auto& bean : rewards) UpdateFinishData(bean);
}

void TimeLimitDuplicateDataModule::UpdateFinishData(
    const Ref<protos::InstanceFinishRewardBean>& bean) {
  // A later record for the same run and duplicate replaces the earlier one as a whole; nothing is
  // merged within it.
  if (bean) GetReceiveRewardBeanDict(bean->activityId)[bean->duplicateId] = bean;
}

void TimeLimitDuplicateDataModule::UpdateFinishData(const protos::TrySendReward_S& response) {
  // The received record is stored first, then each grant is held as a waiting chest. While a chest
  // waits, IsFinishRewardReceived stays false for its island even if the record lists it. The
  // event goes out last, so that its listeners read the finished state.
  UpdateFinishData(response.instanceRewardBean);
  for (const auto& granted : response.rewardBeanList) {
    Ref<protos::FinishRewardBean>& held = _finishRewardBeans[granted->instanceId];
    if (held) LogTwice(*held, *granted);
    // A second grant for an island replaces the first one, whose chest is then no longer shown;
    // the log line keeps both.
    held = granted;
    HoldOnTheBar(*granted);
  }
  Game::Event().Dispatch(LocalMessageType::RefreshDuplicateFinishReward);
}

// A run's termIds is a JSON object whose member "1" is the run's reward group.
void TimeLimitDuplicateDataModule::UpdateFinishData(
    const std::vector<Ref<protos::ActivityInfo>>& activityInfos) {
  // The list is taken as the full set of runs: groups of runs that it no longer names are dropped.
  _finishRewardGroupIds.clear();
  for (const auto& info : activityInfos) {
    if (info->activityType != kDuplicateActivity || info->termIds.empty()) continue;
    JsonValue terms;
    try {
      terms = json::Parse(info->termIds);
    } catch (const std::exception&) {
      // Unreadable text becomes null, so the object check below logs it together with text that is
      // valid JSON but no object.
      terms = nullptr;
    }
    if (!terms.is_object()) {
      Log::Error("{0} cannot read the terms '{1}' of run {2}", kName, info->termIds, info->icon);
      continue;
    }
    // Terms without an integer reward group are skipped without a log; a later lookup for that run
    // then logs and gives 0.
    if (!terms.contains(kRewardGroupMember) || !terms[kRewardGroupMember].is_number_integer())
      continue;
    const int group = terms[kRewardGroupMember].get<int>();
    // The run is keyed by icon, the same field that RunningActivityOf returns. With the terms
    // {"1": 7}, icon 90 and island 12, group 7 is stored under 90 and 12. emplace keeps the first
    // group, so a repeat is logged and ignored.
    if (!GetFinishRewardGroupDict(info->icon).emplace(info->instanceId, group).second) {
      Log::Warning("{0} has the reward group of run {1}, island {2} already", kName, info->icon,
                   info->instanceId);
    }
  }
}

std::map<int, Ref<TimeLimitDuplicate_FinishReward>>&
TimeLimitDuplicateDataModule::GetFinishRewardDataDict(int groupId) {
  // The table is read on first use. An unknown group is added as an empty map, which
  // GetFinishRewardData then finds as an existing group.
  if (!_finishRewards) LoadFinishRewards();
  return (*_finishRewards)[groupId];
}

std::map<int, int>& TimeLimitDuplicateDataModule::GetFinishRewardGroupDict(int64_t activityId) {
  // Asking for an unknown run adds an empty map for it, so the returned reference can be written
  // to straight away.
  return _finishRewardGroupIds[activityId];
}

std::map<int, Ref<protos::InstanceFinishRewardBean>>&
TimeLimitDuplicateDataModule::GetReceiveRewardBeanDict(int64_t activityId) {
  // As with the groups, the entry is made on demand; UpdateFinishData writes through this
  // reference and GetReceivedRewardBean reads through it.
  return _receivedRewardBeans[activityId];
}

// Gives 0 and logs when the run or the island is unknown, so a caller can't tell this from the 0
// of the main line by the value alone.
int TimeLimitDuplicateDataModule::GetFinishRewardGroupId(int64_t activityId, int instanceId) {
  const auto& groups = GetFinishRewardGroupDict(activityId);
  if (const auto found = groups.find(instanceId); found != groups.end()) return found->second;
  Log::Error("{0} knows no reward group of run {1}, island {2}", kName, activityId, instanceId);
  return 0;
}

std::optional<int64_t> TimeLimitDuplicateDataModule::RunningActivityOf(
    const Instance_Data& instanceData) const {
  // Looked up by MainInstance, so that every map of a duplicate finds the same run. A closed run
  // counts as none, and so does one without its data.
  const auto info = GameApp::Resolve<ILimitTimeActivityImp>()->GetActivityInfo(
      ActivityType::Duplicate, instanceData.MainInstance);
  if (!info || info->GetActivityState() == ActivityState::Close || !info->activityDataInfo)
    return std::nullopt;
  return info->activityDataInfo->icon;
}

int TimeLimitDuplicateDataModule::GetFinishRewardGroupId(const Instance_Data& instanceData) {
  // The main line is answered first, as it has group 0 and needs no running activity.
  if (IsType(instanceData, InstanceType::NormalInstance)) return 0;
  if (const std::optional<int64_t> run = RunningActivityOf(instanceData))
    return GetFinishRewardGroupId(*run, instanceData.MainInstance);
  // Just a duplicate's island is expected to have a run; other types get 0 without a log.
  if (IsType(instanceData, InstanceType::DuplicateInstance))
    Log::Error("{0} finds no running duplicate for island {1}", kName, instanceData.Id);
  return 0;
}

// A group without a row for the map gives its first row, as every map of a run pays alike.
Ref<TimeLimitDuplicate_FinishReward> TimeLimitDuplicateDataModule::GetFinishRewardData(
    int groupId, int instanceId) {
  if (!_finishRewards) LoadFinishRewards();
  const auto group = _finishRewards->find(groupId);
  if (group == _finishRewards->end()) {
    Log::Error("{0} has no finish reward group {1}", kName, groupId);
    return nullptr;
  }
  if (const auto row = group->second.find(instanceId); row != group->second.end())
    return row->second;
  // The first row is meant in table order. The group's map is sorted by island id and could give
  // another: with rows for 30 and then 10, this finds 30, the map would begin with 10.
  for (const auto& row : TimeLimitDuplicate_FinishReward::All()) {
    if (row->GroupId == groupId) return row;
  }
  // Reached when the group's map is empty, as after GetFinishRewardDataDict was asked for an
  // unknown group. The caller gets a blank row here, but null for a group that was never entered.
  return MakeRef<TimeLimitDuplicate_FinishReward>();
}

Ref<TimeLimitDuplicate_FinishReward> TimeLimitDuplicateDataModule::GetFinishRewardData(
    const Instance_Data& instanceData) {
  // The row is sought under the island's own id, while the group is found through its
  // MainInstance.
  return GetFinishRewardData(GetFinishRewardGroupId(instanceData), instanceData.Id);
}

Ref<protos::InstanceFinishRewardBean> TimeLimitDuplicateDataModule::GetReceivedRewardBean(
    int64_t activityId, int instanceId) {
  const auto& beans = GetReceiveRewardBeanDict(activityId);
  const auto found = beans.find(instanceId);
  // Null means that no record has come for this pair; IsFinishRewardReceived takes that as not
  // received.
  return found == beans.end() ? nullptr : found->second;
}

bool TimeLimitDuplicateDataModule::IsFinishRewardReceived(const Instance_Data& instance) {
  Ref<protos::InstanceFinishRewardBean> bean;
  if (IsType(instance, InstanceType::NormalInstance)) {
    bean = GetReceivedRewardBean(kMainLineActivity, 0);
  } else if (const std::optional<int64_t> run = RunningActivityOf(instance)) {
    bean = GetReceivedRewardBean(*run, instance.MainInstance);
  } else {
    if (IsType(instance, InstanceType::DuplicateInstance))
      Log::Error("{0} finds no running duplicate for island {1}", kName, instance.Id);
    // Without a running duplicate nothing can be claimed, so the reward counts as received and
    // FinishedButUnpaid raises no mark.
    return true;
  }
  if (!bean) return false;
  // Being listed by the server isn't enough: the reward counts as received once its chest has also
  // been taken out by RemoveFinishRewardBean.
  return std::ranges::count(bean->receivedInstanceId, instance.Id) > 0 &&
         !_finishRewardBeans.contains(instance.Id);
}

Ref<protos::FinishRewardBean> TimeLimitDuplicateDataModule::GetFinishRewardBean(
    int instanceId) const {
  const auto found = _finishRewardBeans.find(instanceId);
  return found == _finishRewardBeans.end() ? nullptr : found->second;
}

void TimeLimitDuplicateDataModule::RemoveFinishRewardBean(int instanceId) {
  // The chest and its hold go together; if just the bean were erased, the bar would keep the
  // currencies back.
  _finishRewardBeans.erase(instanceId);
  ReleaseFromTheBar(instanceId);
}

// The server pays at once, but the player sees the reward only when its chest has opened: until
// then the top bar keeps its coins, diamonds and energy back, lest its re-sync count them first.
// Only the islands' page opens a chest, so a reward paid with the page closed is counted at once.
void TimeLimitDuplicateDataModule::HoldOnTheBar(const protos::FinishRewardBean& granted) {
  // Released before the page check and before new holds are added, so a repeated grant neither
  // piles onto the old holds nor leaves them behind when the page is closed.
  ReleaseFromTheBar(granted.instanceId);
  if (!Game::UI()->IsOpened(UiUtilKeys::KeyInstanceEntryView)) return;
  std::vector<int>& holds = _heldOnTheBar[granted.instanceId];
  const auto hold = [&holds](const std::vector<Ref<protos::Assets>>& assets) {
    // The returned handles are gathered in one list per island, so that a single release covers
    // the plain assets and those of all blind boxes.
    std::ranges::copy(HoldCurrenciesOnTheBar(assets), std::back_inserter(holds));
  };
  hold(granted.assets);
  for (const auto& box : granted.blindBoxAssets) hold(box->assets);
}

void TimeLimitDuplicateDataModule::ReleaseFromTheBar(int instanceId) {
  const auto found = _heldOnTheBar.find(instanceId);
  // An island without holds is normal, for instance when its reward came with the page closed, so
  // repeated calls do nothing.
  if (found == _heldOnTheBar.end()) return;
  ReleaseHeldCurrencies(found->second);
  _heldOnTheBar.erase(found);
}

// The chests still wait for the page's next opening; their prizes fly then onto counters that
// show them already, and add nothing.
void TimeLimitDuplicateDataModule::ReleaseWaitingChestsFromTheBar() {
  while (!_heldOnTheBar.empty()) ReleaseFromTheBar(_heldOnTheBar.begin()->first);
}

bool TimeLimitDuplicateDataModule::ChestWaitsIn(const Instance_Data& island) const {
  return _finishRewardBeans.contains(island.Id);
}

bool TimeLimitDuplicateDataModule::FinishedButUnpaid(const Instance_Data& island) {
  // A waiting chest also makes a complete island count as unpaid, since IsFinishRewardReceived is
  // false for it.
  return TableExtension::IsComplete(island) && !IsFinishRewardReceived(island);
}

bool TimeLimitDuplicateDataModule::HasFinishRewardBean(int instanceId) const {
  return std::ranges::any_of(
      LineOf(instanceId), [&](const Ref<Instance_Data>& island) { return ChestWaitsIn(*island); });
}

bool TimeLimitDuplicateDataModule::HasFinishRewardUnreceived(int instanceId) {
  for (const Ref<Instance_Data>& island : LineOf(instanceId)) {
    // One such island is enough to mark the whole duplicate or main line.
    if (FinishedButUnpaid(*island)) return true;
  }
  return false;
}

void TimeLimitDuplicateDataModule::RequestFinishReward(int instanceId) {
  const auto row = Instance_Data::Get(instanceId);
  protos::TrySendReward_C request;
  // The claim names the duplicate's head and not the island; an island without a row sends 0.
  request.duplicateId = row ? row->MainInstance : 0;
  // The module's own handler of the reply takes it in.
  NetManager::Post(request, {}, {this, [instanceId](int code) {
                                   LogRequestFailure(
                                       code, "{0} could not claim the finish reward of {1}: {2}",
                                       kName, instanceId, code);
                                 }});
}

std::optional<int> TimeLimitDuplicateDataModule::ProgressKey(
    const Instance_Data& instanceData) const {
  // The main line keeps its marks by island, a duplicate by its run, so a new run of the same
  // islands starts without the marks of the last one.
  if (IsType(instanceData, InstanceType::NormalInstance)) return instanceData.Id;
  if (const std::optional<int64_t> run = RunningActivityOf(instanceData)) return *run;
  Log::Error("{0} keeps no progress for island {1} without its duplicate", kName, instanceData.Id);
  return std::nullopt;
}

// Within 1..99 until every task of the island is done, so that a started island shows a start
// and an unfinished one never looks done.
int TimeLimitDuplicateDataModule::GetProgressId(int instanceId, bool current) {
  if (current) {
    int completed = 0;
    int all = 0;
    GameApp::Resolve<IMainTaskModule>()->GetInstanceTask(instanceId, completed, all);
    // No finished task gives 0, and the check on all also keeps the division below from dividing
    // by zero.
    if (completed == 0 || all <= 0) return 0;
    // Integer division rounds down: 3 of 8 tasks give 37, while 1 of 250 would give 0 and is
    // raised to 1.
    const int share = std::max(1, completed * kFullProgress / all);
    return completed < all ? std::min(share, kFullProgress - 1) : share;
  }
  const auto row = Instance_Data::Get(instanceId);
  const std::optional<int> key = row ? ProgressKey(*row) : std::nullopt;
  // From here on the answer is the mark left by SetProgressId, not the live task count; it is 0
  // when none was set or no key is found.
  if (!key) return 0;
  const auto& marks = _finishProgressIds[*key];
  const auto found = marks.find(instanceId);
  return found == marks.end() ? 0 : found->second;
}

void TimeLimitDuplicateDataModule::SetProgressId(int instanceId, int progressId) {
  const auto row = Instance_Data::Get(instanceId);
  // Without a row or a key the mark is dropped; ProgressKey has then logged the missing duplicate.
  if (const std::optional<int> key = row ? ProgressKey(*row) : std::nullopt)
    _finishProgressIds[*key][instanceId] = progressId;
}

void TimeLimitDuplicateDataModule::SetCardPackBeans(
    const std::vector<Ref<protos::PhotoCardPackBean>>& beans) {
  // Packs are added to those still waiting; PlayOpenCardPack takes them out one at a time.
  severDataCatch.insert(severDataCatch.end(), beans.begin(), beans.end());
}

void TimeLimitDuplicateDataModule::PlayOpenCardPack(int cardPackId) {
  if (!severDataCatch.empty()) {
    const auto pack =
        std::ranges::find(severDataCatch, cardPackId, &protos::PhotoCardPackBean::cardPackId);
    if (pack != severDataCatch.end()) {
      // The reference is copied first, because erase invalidates the iterator. The pack leaves the
      // list before it is shown, so it can't be found a second time.
      const Ref<protos::PhotoCardPackBean> shown = *pack;
      severDataCatch.erase(pack);
      GameApp::Resolve<JouneryPhotosShopDataModule>()->ShowReward(shown);
      // _onComplete isn't called on this path, as the pack is still being shown; OnNextCardPack
      // calls it.
      return;
    }
    Log::Error("{0} holds no card pack {1}", kName, cardPackId);
  }
  // With no pack waiting, or not this one, the completion runs at once so that whoever waits for
  // it goes on.
  if (_onComplete) _onComplete();
}

void TimeLimitDuplicateDataModule::SetDrop(const std::vector<Ref<protos::DuplicateGiftItem>>& data,
                                           int instanceId) {
  Ref<protos::DuplicateGiftItem> taken;
  // Finds the gift by comparing the new states with the stored ones, so this must run before the
  // stored list takes in the new data; afterwards both would be equal and nothing would drop. If
  // several gifts turned received, the last in stored order is used.
  for (const auto& stored : GetInstanceGiftList(instanceId)) {
    const auto now = std::ranges::find(data, stored->giftID, &protos::DuplicateGiftItem::giftID);
    if (now != data.end() && (*now)->giftState == kGiftReceived &&
        stored->giftState != kGiftReceived)
      taken = stored;
  }
  const auto row = taken ? TimeLimitDuplicate_ProgressReward::Get(taken->giftID) : nullptr;
  // No newly received gift, or one without a table row, drops nothing.
  if (!row) return;
  // Currencies, items and specials fly; other kinds do not.
  for (const AssetsEntry& asset : CovertToMultAssets(row->Reward)) {
    if (asset.type != AssetsType::Currency && asset.type != AssetsType::Item &&
        asset.type != AssetsType::Special)
      continue;
    DropHelper::DropSync(DropSetting(asset.type, asset.id, asset.count));
    if (asset.type == AssetsType::Item) AnnounceBuilding(asset.id);
  }
}

void TimeLimitDuplicateDataModule::OnNextCardPack() {
  if (_onComplete) _onComplete();
}

}  // namespace thornvale
