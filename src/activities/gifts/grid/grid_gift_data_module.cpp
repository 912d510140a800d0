/*
 * Keeps the grid offers in a map by grid key and answers whether a grid is open, shows a red dot
 * or may pop up. Level-ups and activity refreshes lead to one request for the grids that
 * NeedsRequest picks, and each record in the reply replaces its stored grid whole. Replies about a
 * single step or box change the stored grid in place. When a grid's own timer ends, the grid is
 * dropped and asked for again. Red dots are refreshed only after the grid has changed, because
 * their count is read back from the map.
 */
#include "activities/gifts/grid/grid_gift_data_module.h"

#include <algorithm>

#include "activities/limit_time_activity.h"
#include "activities/limit_time_activity_mag.h"
#include "activities/operating/operating_center_view_data.h"
#include "buildings/red/red_manager.h"
#include "core/event_object.h"
#include "core/time_util.h"
#include "engine/base/parse.h"
#include "net/net_manager.h"
#include "net/net_response_package.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/activity_records.h"
#include "protos/elf_gift.h"
#include "protos/gift_grid.h"
#include "tables/EnterGame.h"
#include "tables/GiftGrid.h"
#include "tables/LimitTimeActivity.h"

namespace thornvale {
namespace {

// The grids' red dots, each under its grid's activity type.
constexpr const char* Main_ui_GridGift_rednum = "Main.GridGift.Center";
constexpr int kDefaultTheme = 1;
constexpr int kLastThree = 3;
constexpr int kLastSix = 6;
constexpr int kBuyOnceGrid = static_cast<int>(ActivityType::Buy2or3DiscountsGift);
constexpr int kOverlayGrid = static_cast<int>(ActivityType::Overlay);

// Handed over before the game starts.
constinit RunLocal<std::vector<const char*>> redsFollowingGrids;

// Gives null when the event carries no response package; the handlers then leave the grids
// untouched.
template <class Reply>
Ref<Reply> ReplyOf(const EventObject& event) {
  if (!event.m_eventData.Is<NetResponsePackage>()) return nullptr;
  return event.Data<NetResponsePackage>().GetData<Reply>();
}

// A delayed activity still counts as running.
bool Runs(ActivityState state) {
  return state == ActivityState::Starting || state == ActivityState::Delaying;
}

ActivityState StateOf(int type, int instanceId) {
  return Injected<ILimitTimeActivityImp>()->GetActivityState(static_cast<ActivityType>(type),
                                                             instanceId);
}

// The ladder of an activity type, in the order of its steps.
std::vector<Ref<GiftGrid_Data>> LadderOf(int activityType) {
  // Reads the table's rows for the type, not the steps the server sent for one grid, so it works
  // without a stored grid.
  std::vector<Ref<GiftGrid_Data>> ladder;
  for (const auto& row : GiftGrid_Data::All()) {
    if (row->ActivityType == activityType) ladder.push_back(row);
  }
  std::ranges::stable_sort(ladder, {}, &GiftGrid_Data::UnlockIndex);
  return ladder;
}

// Whether the step is among the last `count` of a ladder of at least `least` steps.
bool IsAmongLast(const Ref<GiftGrid_Data>& step, int count, int least) {
  if (!step) return false;
  const auto ladder = LadderOf(step->ActivityType);
  // With `least` at 3, a ladder of two steps gives false even for its last step.
  if (std::ssize(ladder) < least) return false;
  const auto found = std::ranges::find(ladder, step->ID, &GiftGrid_Data::ID);
  // The distance to the end includes the step itself: in a ladder of nine, the seventh step has
  // distance 3 and is among the last three, while the sixth has 4 and is not.
  return found != ladder.end() && ladder.end() - found <= count;
}

}  // namespace

void GridGiftDataModule::SetUp() {
  allActivityId.clear();
  for (const auto& row : GiftGrid_Config::All()) {
    // A type can have several config rows, one for each group, but is listed once and so gets one
    // red dot.
    if (row->Enabled == 1 &&
        std::ranges::find(allActivityId, row->ActivityType) == allActivityId.end())
      allActivityId.push_back(row->ActivityType);
  }
  for (const int type : allActivityId) {
    RedManager::Instance().RegisterRedType(
        Main_ui_GridGift_rednum, {this, [this](const std::string& sid) { return GetRedNum(sid); }},
        std::to_string(type));
  }
}

void GridGiftDataModule::subscribeEvents(EventSystem&) {
  using enum LocalMessageType;
  // Any of these events may mean that a grid has become due; NeedsRequest then decides which ones
  // are asked for.
  for (const LocalMessageType id :
       {EVENT_ACCOUNT_LEVEL_UP, GetAllActivity_C_Refresh, RefreshActivityStart}) {
    BindEvent(id, {this, [this] { RequestActivityGiftData(); }});
  }
  // Replies arrive under the id of their request, so the _C id is bound here while the handler
  // reads the _S message.
  BindEvent(protos::TryGetAllGridsData_C::kId, {this, &GridGiftDataModule::OnAllGrids});
  BindEvent(protos::TryGetGridGift_C::kId, {this, &GridGiftDataModule::OnGridGift});
  BindEvent(protos::TryGetGridBox_C::kId, {this, &GridGiftDataModule::OnGridBox});
  BindEvent(GridGiftData_GiftEndTime, {this, &GridGiftDataModule::OnGiftEndTime});
}

void GridGiftDataModule::ClearAllData(bool) {
  // Goes through Drop so that the grids' end timers are stopped too; erasing the entries alone
  // would leave them running.
  for (const auto& key : allActivityDatas.Keys()) Drop(key);
}

Ref<ActivityGridData> GridGiftDataModule::GetActivityGridDataByType(int key) const {
  return allActivityDatas.GetOr(key);
}

bool GridGiftDataModule::IsOpen(int key) const {
  const auto grid = GetActivityGridDataByType(key);
  if (!grid || !grid->localConfigData) return false;
  const auto& config = *grid->localConfigData;
  if (grid->kindtype == GridKindType::GiftType)
    return SelfLevel() >= config.unlockLevel && !grid->IsMax();
  // This grid closes as soon as one step has been taken, even while its activity runs.
  if (key == kBuyOnceGrid && !grid->severgiftdata->receivedGiftIdList.empty()) return false;
  const bool runs =
      Runs(StateOf(grid->severgiftdata->activityType, grid->severgiftdata->instanceId));
  if (!grid->IsMax() && runs) return true;
  // Past the test above, the grid is used up or its activity is not running. An Overlay grid with
  // its boxes all open is then closed, whatever its ShowType.
  if (key == kOverlayGrid && grid->getrewardIdList.size() == grid->rewardDataList.size())
    return false;
  if (config.GetOrder != 1) {
    // ShowType 1 keeps such a grid open even when it is used up or its activity no longer runs.
    if (config.ShowType == 1) return true;
    if (grid->IsMax()) return false;
    // Without its activity record a grid has no end to wait for, and counts as ended.
    const auto activity = grid->ActivityRecord();
    return activity && activity->endTime > TimeUtil::GetServerSeconds();
  }
  // With GetOrder 1 the activity must be running. The grid is used up if it gets this far while
  // running, so it stays open only with ShowType 1.
  if (!runs) return false;
  return config.ShowType == 1 || !grid->IsMax();
}

bool GridGiftDataModule::HaveRed(int key) const {
  const auto grid = GetActivityGridDataByType(key);
  return grid && grid->isRed();
}

int GridGiftDataModule::GetRedNum(const std::string& sid) const {
  const auto key = engine::TryParseInt(sid);
  // A sid that is not a number gives 0, and the count is at most 1 however many boxes are waiting.
  return key && HaveRed(*key) ? 1 : 0;
}

bool GridGiftDataModule::IsPopup(const Ref<EnterGame_Popup>& row) {
  // data_params is text holding a grid key; GetPopupParam reads data_param, a different column
  // that holds the operating centre's item type.
  const auto key = engine::TryParseInt(row->data_params);
  return key && IsOpen(*key);
}

Payload GridGiftDataModule::GetPopupParam(const Ref<EnterGame_Popup>& row) {
  return static_cast<OperatingItemType>(row->data_param);
}

Ref<GiftGrid_ThemeConfig> GridGiftDataModule::GetThemeConfig(
    const Ref<ActivityInfo>& activity, const Ref<GiftGrid_Config>& config) const {
  const int skin = activity ? activity->ActivityData().showSkinId : 0;
  if (skin > 0) {
    // A skin id without a row is passed over, so the order is the activity's skin, the config's
    // theme, then the default theme.
    if (const auto row = GiftGrid_ThemeConfig::Get(skin)) return row;
  }
  if (config) {
    if (const auto row = GiftGrid_ThemeConfig::Get(config->Themeid)) return row;
  }
  return GiftGrid_ThemeConfig::Get(kDefaultTheme);
}

bool GridGiftDataModule::CheckIsLastGift(const Ref<GiftGrid_Data>& step) const {
  return IsAmongLast(step, kLastThree, kLastThree);
}

bool GridGiftDataModule::CheckIsSixLastGift(const Ref<GiftGrid_Data>& step) const {
  return IsAmongLast(step, kLastSix, kLastSix);
}

bool GridGiftDataModule::CheckIsLastThreeGift(const Ref<GiftGrid_Data>& step) const {
  // A count of 1 accepts the very last step only, and the ladder must still have at least three.
  return IsAmongLast(step, 1, kLastThree);
}

bool GridGiftDataModule::HasActivity22Open() const {
  // Stricter than Runs: a Delaying activity gives false here.
  return StateOf(static_cast<int>(ActivityType::Holiday), 0) == ActivityState::Starting;
}

bool GridGiftDataModule::HasActivity22Tips() const {
  if (!HasActivity22Open()) return false;
  const auto grid = GetActivityGridDataByType(ActivityType::Holiday);
  // A grid that is not loaded counts as not used up.
  return !grid || !grid->IsMax();
}

// Although const, this can change a stored grid: when the activity is still the same run, the
// stored grid is given the fresh activity info.
bool GridGiftDataModule::NeedsRequest(int key) const {
  const auto row = LimitTimeActivity_LimitTime::Get(key);
  if (!row) return false;
  const auto type = static_cast<ActivityType>(row->tpye);
  const int instance = type == ActivityType::Duplicate ? key : 0;
  if (!Injected<ILimitTimeActivityMag>()->LimitTimeActivityIsOpen(type, 0)) return false;
  const auto stored = GetActivityGridDataByType(key);
  // A grid not yet loaded is worth asking for only while its activity runs.
  if (!stored) return Runs(StateOf(row->tpye, instance));
  const auto fresh = Injected<ILimitTimeActivityImp>()->GetActivityInfo(type, instance);
  if (!stored->activityinfo) return true;
  if (!fresh) return false;
  const auto& was = stored->activityinfo->activityDataInfo;
  const auto& now = fresh->activityDataInfo;
  // A changed icon is taken as a new run of the activity, so the grid has to be loaded again. If
  // either record is null, no change can be seen and the grid is kept.
  if (was && now && was->icon != now->icon) return true;
  // The same run of the activity: only its record is renewed.
  stored->activityinfo = fresh;
  return false;
}

void GridGiftDataModule::RequestActivityGiftData() {
  protos::TryGetAllGridsData_C request;
  for (const int key : allActivityId) {
    // Keys below 1 are not asked for, and a key goes into the request once.
    if (key < 1 || std::ranges::find(request.activityType, key) != request.activityType.end())
      continue;
    if (NeedsRequest(key)) request.activityType.push_back(key);
  }
  // Nothing is posted when no grid is due.
  if (!request.activityType.empty()) NetManager::Post(request);
}

void GridGiftDataModule::GetGift() {
  protos::TryGetElvesGiftReward_C request;
  NetManager::Post(request);
}

void GridGiftDataModule::AddRedFollowingGrids(const char* path) {
  // Only the pointer is kept, so the path must outlive the list, as a string literal does. A path
  // added twice is refreshed twice.
  redsFollowingGrids->push_back(path);
}

void GridGiftDataModule::RefreshGridRed(int key) {
  const std::string sid = std::to_string(key);
  RedManager::Instance().Refresh(Main_ui_GridGift_rednum, sid);
  for (const char* path : *redsFollowingGrids) RedManager::Instance().Refresh(path, sid);
}

void GridGiftDataModule::Store(const Ref<protos::GiftGridData>& record) {
  const int key = GridKeyOf(*record);
  // Dropping first stops the old grid's end timer, which would otherwise still fire for a grid
  // that is no longer stored.
  Drop(key);
  allActivityDatas.insert_or_assign(key, MakeRef<ActivityGridData>(record));
  RefreshGridRed(key);
}

void GridGiftDataModule::Drop(int key) {
  if (const auto grid = GetActivityGridDataByType(key)) grid->Dispose();
  allActivityDatas.erase(key);
}

void GridGiftDataModule::OnAllGrids(const EventObject& event) {
  const auto reply = ReplyOf<protos::TryGetAllGridsData_S>(event);
  if (!reply) return;
  // Grids that are not in the reply stay stored as they are.
  for (const auto& record : reply->giftGridList) Store(record);
}

void GridGiftDataModule::OnGridGift(const EventObject& event) {
  const auto reply = ReplyOf<protos::TryGetGridGift_S>(event);
  if (!reply) return;
  const int key = GridKeyOf(reply->activityType, reply->instanceId);
  const auto grid = GetActivityGridDataByType(key);
  const auto step = grid ? grid->GetGiftGridDataBygiftId(reply->getGiftId) : nullptr;
  // A missing grid or an id outside its ladder ends here, before anything is marked or announced.
  if (!step) return;
  grid->TakeStepLocally(step);
  RefreshGridRed(key);
}

void GridGiftDataModule::RefreshGridGiftData(int key, const Ref<GiftGrid_Data>& step) {
  const auto grid = GetActivityGridDataByType(key);
  if (!grid || !step) return;
  grid->TakeStepLocally(step);
  RefreshGridRed(key);
}

void GridGiftDataModule::OnGridBox(const EventObject& event) {
  const auto reply = ReplyOf<protos::TryGetGridBox_S>(event);
  if (!reply) return;
  const int key = GridKeyOf(reply->activityType, reply->instanceId);
  const auto grid = GetActivityGridDataByType(key);
  if (!grid) return;
  // For a box already open this does nothing, but the red dots and the refresh broadcast still
  // follow.
  grid->RefreshGetReward(reply->rewardId);
  RefreshGridRed(key);
  Broadcast(LocalMessageType::ActivityGift_Refresh);
}

// An ended grid goes under its own key, which for an island's grid is the instance id, and the
// server is asked for it again.
void GridGiftDataModule::OnGiftEndTime(const EventObject& event) {
  const auto grid = event.Data<Ref<ActivityGridData>>();
  if (!grid) return;
  const int key = grid->GridKey();
  // Another grid may be stored under the key by now; only the one that ended is dropped.
  if (GetActivityGridDataByType(key) == grid) Drop(key);
  RefreshGridRed(key);
  protos::TryGetAllGridsData_C request;
  request.activityType.push_back(key);
  NetManager::Post(request);
}

}  // namespace thornvale
