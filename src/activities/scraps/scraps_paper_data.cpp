/*
 * Turns one island's server bean and the table rows into its scraps state: the gift on offer, a
 * window of up to three gifts, the items still ahead and the milestones. InitSeverData derives
 * this from the bean, and the Refresh methods write later changes into the bean as well, so
 * deriving again from the same bean does not lose them. Gifts form a chain through NextID, which
 * ends at -1.
 */
#include <algorithm>

#include "activities/activity_info.h"
#include "activities/scraps/scraps_data.h"
#include "core/container.h"
#include "core/log.h"
#include "protos/activity_records.h"
#include "protos/scraps_paper.h"

namespace thornvale {
namespace {

constexpr int kLastGift = -1;
// The chain is walked no further than this, whatever its rows say.
constexpr int kMostGiftsWalked = 101;
constexpr int kWindow = 3;

std::vector<Ref<ScrapsPaper_ScoreData>> GiftsOf(int groupId) {
  std::vector<Ref<ScrapsPaper_ScoreData>> gifts;
  for (const auto& row : ScrapsPaper_ScoreData::All()) {
    if (row->Gid == groupId) gifts.push_back(row);
  }
  return gifts;
}

}  // namespace

ScrapsPaperData::ScrapsPaperData(int id, Ref<protos::ScrapsPaperDataBean> bean)
    : instanceId(id), paperBean(std::move(bean)) {
  // The steps after this read paperBean, so it must exist before InitSeverData runs.
  if (!paperBean) {
    paperBean = MakeRef<protos::ScrapsPaperDataBean>();
    paperBean->rewardTriple = 1;
  }
  InitSeverData();
}

std::vector<int>& ScrapsPaperData::getrewardIdList() { return paperBean->receivedRewardIdList; }
const std::vector<int>& ScrapsPaperData::getrewardIdList() const {
  return paperBean->receivedRewardIdList;
}

// Must run again whenever the bean is replaced. A missing config or theme row stops the work
// there, and the fields set further down keep the values they had.
void ScrapsPaperData::InitSeverData() {
  const auto scraps = Injected<IScrapsDataImpl>();
  activityInfo = scraps->GetActivityInfo(instanceId, true);
  if (!activityInfo)
    Log::Error("{0}.InitSeverData() _activityInfo is null! instanceId={1}", "ScrapsPaperData",
               instanceId);
  const int groupId = scraps->GetGroupIdByInstanceId(instanceId);
  configData = ScrapsPaper_Config::Get(groupId);
  if (!configData) {
    Log::Error("{0}.InitSeverData() _configData is null! {1}, groupId={2}", "ScrapsPaperData",
               instanceId, groupId);
    return;
  }
  const int themeId = scraps->GetThemeIdByInstanceId(instanceId);
  themeData = ScrapsPaper_ThemeConfig::Get(themeId);
  if (!themeData) {
    Log::Error("{0}.InitSeverData() _themeData is null! {1}, themeId={2}", "ScrapsPaperData",
               instanceId, themeId);
    return;
  }
  scrapsItemId = themeData->PointID;
  InitCurGiftData(paperBean->lastGiftId);
  getMaxGiftIndex = paperBean->exchangeCnt;
  rewardTriple = std::max(paperBean->rewardTriple, 1);
  scoreRewardDataList.clear();
  for (const auto& row : ScrapsPaper_ScoreReward::All()) {
    if (row->GroupID == configData->GroupID) scoreRewardDataList.push_back(row);
  }
}

// The window: the gift after the last one exchanged, and the two after it.
// A group without its config row keeps the window it had: it cannot be built again.
void ScrapsPaperData::InitCurGiftData(int lastGiftId) {
  if (!configData) return;
  curGiftData = nullptr;
  uigiftDataList.clear();
  const auto gifts = GiftsOf(configData->GroupID);
  int from = lastGiftId;
  int steps = kWindow;
  // Last gift 0 means none exchanged yet, so the group's first table row opens the window and two
  // steps remain. In a chain 1, 2, 3, -1 that gives 1, 2, 3, while last gift 2 gives 3 and then a
  // null entry for the end.
  if (lastGiftId == 0 && !gifts.empty()) {
    curGiftData = gifts.front();
    uigiftDataList.push_back(curGiftData);
    from = curGiftData->ID;
    steps = kWindow - 1;
  }
  for (int i = 0; i < steps && from != 0; ++i) from = Step(from);

  mAllRewardItemList.clear();
  int id = lastGiftId != 0 ? lastGiftId : (gifts.empty() ? kLastGift : gifts.front()->ID);
  for (int walked = 0; id >= 0 && walked < kMostGiftsWalked; ++walked) {
    const auto row = ScrapsPaper_ScoreData::Get(id);
    if (!row) {
      Log::Error("GetScrapsPaper_ScoreDataModelInstance failed {0}", id);
      break;
    }
    // The walk starts at the last exchanged gift only to find its successor; that gift's own item
    // is no longer ahead and is left out.
    if (id != lastGiftId) mAllRewardItemList.push_back(row->Item);
    id = row->NextID;
  }
}

// Appends the gift after that one, which may be none past the chain's end; 0 ends the window.
int ScrapsPaperData::Step(int fromId) {
  const auto row = ScrapsPaper_ScoreData::Get(fromId);
  if (!row || row->NextID == 0) return 0;
  const auto next = ScrapsPaper_ScoreData::Get(row->NextID);
  uigiftDataList.push_back(next);
  if (!curGiftData) curGiftData = next;
  return next ? row->NextID : 0;
}

// With the chain used up, the paper still counts as unfinished until the received milestones match
// the list in number.
bool ScrapsPaperData::IsNotMax() const {
  return curGiftData || getrewardIdList().size() != scoreRewardDataList.size();
}

// With 5 exchanges a milestone with UnlockCount 5 qualifies and one with 6 does not; it stops
// counting once its id is in the received list.
bool ScrapsPaperData::IsPlayEffect() const {
  return std::ranges::any_of(scoreRewardDataList, [this](const auto& milestone) {
    return milestone->UnlockCount <= getMaxGiftIndex &&
           std::ranges::find(getrewardIdList(), milestone->ID) == getrewardIdList().end();
  });
}

void ScrapsPaperData::RefreshRewardTriple(int triple) {
  rewardTriple = triple;
  paperBean->rewardTriple = triple;
}

void ScrapsPaperData::RefreshCurGiftData(int getGiftId) {
  InitCurGiftData(getGiftId);
  // One reply stands for one exchange, so the count grows by one and goes into the bean together
  // with the gift id.
  ++getMaxGiftIndex;
  paperBean->exchangeCnt = getMaxGiftIndex;
  paperBean->lastGiftId = getGiftId;
}

bool ScrapsPaperData::RefreshRewardId(int rewardId) {
  auto& received = getrewardIdList();
  if (std::ranges::find(received, rewardId) != received.end()) return false;
  received.push_back(rewardId);
  return true;
}

}  // namespace thornvale
