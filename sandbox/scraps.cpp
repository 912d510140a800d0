// The scraps papers: on each duplicate island whose activity names a plain scraps group, a chain of
// gifts exchanged in order for the theme's scraps, and milestones opened by the number exchanged.
// The group's multiplier is bought once in the store.
#include <algorithm>
#include <map>
#include <vector>

#include "protos/activity_records.h"
#include "protos/login_data.h"
#include "protos/scraps_paper.h"
#include "sandbox/activities.h"
#include "sandbox/purchases.h"
#include "sandbox/rules/assets.h"
#include "sandbox/server/feature.h"
#include "tables/ScrapsPaper.h"

namespace sandbox {
namespace {

using thornvale::ScrapsPaper_Config;
using thornvale::ScrapsPaper_ScoreData;
using thornvale::ScrapsPaper_ScoreReward;
using thornvale::ScrapsPaper_ThemeConfig;

constexpr int kDuplicate = 2;

struct Paper {
  int term = 0;  // The batch of the activity that these exchanges belong to.
  // 0 until the term's first exchange; after that the chain goes on from this gift's NextID.
  int lastGiftId = 0;
  // Milestones compare with this count and never spend it.
  int exchangeCnt = 0;
  // 1 while the multiplier is not bought; anything above 1 counts as bought and refuses a second
  // sale.
  int rewardTriple = 1;
  std::vector<int> received;

  void Fields(auto& visit) {
    visit("term", term);
    visit("lastGiftId", lastGiftId);
    visit("exchangeCnt", exchangeCnt);
    visit("rewardTriple", rewardTriple);
    visit("received", received);
  }
};

// A group's entry from an ended term stays here until PaperOf next touches it, so read papers
// through PaperOf and not from the map.
struct Papers {
  static constexpr char kName[] = "scraps";
  std::map<int, Paper> byGroup;

  void Fields(auto& visit) { visit("byGroup", byGroup); }
};

// An activity paired with the config row that its giftGroupId names. The activity gives the term,
// the theme and the replacement rows; the config gives the group, its own replacement and the
// multiplier.
struct Running {
  Ref<protos::ActivityInfo> activity;
  Ref<ScrapsPaper_Config> config;
};

// The islands whose duplicate activity runs a plain scraps group.
std::vector<Running> RunningPapers(Player& player) {
  std::vector<Running> running;
  for (const auto& activity : ScheduledActivities(player)) {
    if (activity->activityType != kDuplicate || !RunsNow(player, *activity)) continue;
    const auto config = player.FindRow<ScrapsPaper_Config>(activity->giftGroupId);
    if (config && config->BpGroupId == 0) running.push_back({activity, config});
  }
  return running;
}

// Even a read starts the paper afresh when the batch differs: with term 7 kept and icon 8 running,
// the chain, the count, the milestones and the bought multiplier all go back to their defaults.
Paper& PaperOf(Player& player, const Running& run) {
  Paper& paper = player.Part<Papers>().byGroup[run.config->GroupID];
  if (paper.term != run.activity->icon) paper = Paper{.term = run.activity->icon};
  return paper;
}

Running RequireRunning(Player& player, int groupId) {
  for (const Running& run : RunningPapers(player)) {
    if (run.config->GroupID == groupId) return run;
  }
  Refuse(kNotFound, "no scraps collection of that group runs");
}

Ref<protos::ScrapsPaperDataBean> Bean(Player& player, const Running& run) {
  const Paper& paper = PaperOf(player, run);
  auto bean = MakeRef<protos::ScrapsPaperDataBean>();
  bean->lastGiftId = paper.lastGiftId;
  bean->receivedRewardIdList = paper.received;
  bean->exchangeCnt = paper.exchangeCnt;
  bean->rewardTriple = paper.rewardTriple;
  bean->groupId = run.config->GroupID;
  return bean;
}

// The gifts after the last exchanged: the first of the group's chain, or the last one's next.
int NextGift(Player& player, const Running& run) {
  const Paper& paper = PaperOf(player, run);
  if (paper.lastGiftId != 0) return player.Row<ScrapsPaper_ScoreData>(paper.lastGiftId)->NextID;
  // The chain begins at the group's first row in table order, so its opening gift must stand
  // before the group's other rows. A group with no rows gives -1.
  for (const auto& row : player.Rows<ScrapsPaper_ScoreData>()) {
    if (row->Gid == run.config->GroupID) return row->ID;
  }
  return -1;
}

// What the client shows of a reward: its placeholder replaced, by the activity's rows and then by
// the group's own.
Assets Replaced(Player& player, const std::string& text, const Running& run) {
  Assets assets = ParseAssets(text);
  // Matches by cid alone and changes the assets in place, so replacements chain: 5 of item 900,
  // with a row 900 to 901 by 2 and a later one 901 to 902 by 3, end as 30 of 902.
  const auto replace = [&](int itemId, int kind, int id, int coe) {
    for (Asset& asset : assets) {
      if (asset.cid == itemId) asset = {kind, id, asset.num * coe};
    }
  };
  for (const auto& row : player.Rows<thornvale::ScrapsPaper_RewardReplaceConfig>()) {
    if (row->GroupID == run.activity->scReplaceTbGroupId)
      replace(row->ItemId, row->ReplaceType, row->ReplaceId, row->ReplaceCoe);
  }
  // Runs last, so it also catches a placeholder that the activity's rows have just put in. An
  // ItemId of 0 means that the group has no replacement of its own.
  const auto& config = *run.config;
  if (config.ItemId != 0)
    replace(config.ItemId, config.ReplaceType, config.ReplaceId, config.ReplaceCoe);
  return assets;
}

void GetData(Player& player, const protos::TryGetScrapsPaperData_C&,
             protos::TryGetScrapsPaperData_S& reply) {
  for (const Running& run : RunningPapers(player)) reply.dataList.push_back(Bean(player, run));
}

void Exchange(Player& player, const protos::TryGetScrapsPaperGift_C& request,
              protos::TryGetScrapsPaperGift_S& reply) {
  const auto gift = player.Row<ScrapsPaper_ScoreData>(request.getGiftId);
  const Running run = RequireRunning(player, gift->Gid);
  // After gift 11, whose NextID is 12, only 12 passes: a repeated ask for 11 is refused, not paid
  // twice.
  Require(NextGift(player, run) == gift->ID, kBadRequest, "not the gift whose turn it is");
  const auto theme = player.Row<ScrapsPaper_ThemeConfig>(run.activity->show);
  // The price goes first: if Pay refuses, nothing is granted and the gift is still the next one.
  Pay(player, Items(theme->PointID, gift->Score));
  Grant(player, Replaced(player, gift->Item, run));
  Paper& paper = PaperOf(player, run);
  paper.lastGiftId = gift->ID;
  ++paper.exchangeCnt;
  reply.getGiftId = gift->ID;
}

void ClaimMilestone(Player& player, const protos::TryGetScrapsPaperReward_C& request,
                    protos::TryGetScrapsPaperReward_S& reply) {
  const auto milestone = player.Row<ScrapsPaper_ScoreReward>(request.GiftId);
  const Running run = RequireRunning(player, milestone->GroupID);
  Paper& paper = PaperOf(player, run);
  // The count is a total, so with milestones at 5 and 10, a player with 10 exchanges may take
  // both, in either order.
  Require(paper.exchangeCnt >= milestone->UnlockCount, kBadRequest, "the milestone is not reached");
  Require(std::ranges::find(paper.received, milestone->ID) == paper.received.end(), kLimitReached,
          "the milestone is taken already");
  paper.received.push_back(milestone->ID);
  Grant(player, Replaced(player, milestone->Reward, run));
  reply.GiftId = milestone->ID;
}

// The result points into `running`, so the caller must keep that vector alive while using it; null
// when no running group sells this purchase.
const Running* MultiplierOf(const std::vector<Running>& running, int purchaseId) {
  const auto found = std::ranges::find_if(
      running, [purchaseId](const Running& run) { return run.config->PurchaseId == purchaseId; });
  return found == running.end() ? nullptr : &*found;
}

// Looks at every group's row, running or not, so that the multiplier of a group that does not run
// is still known as one and can be refused.
bool IsMultiplierRow(Player& player, int purchaseId) {
  return std::ranges::any_of(player.Rows<ScrapsPaper_Config>(), [purchaseId](const auto& row) {
    return row->PurchaseId == purchaseId;
  });
}

void RefuseWhenNotOnSale(Player& player, OfferAsked& asked) {
  // Other features' offers pass untouched. Purchase id 0 is let through before the table is
  // searched, so a config row holding 0 cannot catch it.
  if (asked.purchaseId == 0 || !IsMultiplierRow(player, asked.purchaseId)) return;
  const auto running = RunningPapers(player);
  const Running* run = MultiplierOf(running, asked.purchaseId);
  Require(run != nullptr, kBadRequest, "that collection does not run");
  Require(PaperOf(player, *run).rewardTriple <= 1, kLimitReached,
          "the multiplier is bought already");
}

// Sets the multiplier and does not multiply it, so the same order told twice leaves the same
// value. A purchase that belongs to no running group changes nothing here.
void RecordTheMultiplier(Player& player, OrderPaid& paid) {
  const auto running = RunningPapers(player);
  if (const Running* run = MultiplierOf(running, paid.purchaseId))
    PaperOf(player, *run).rewardTriple = run->config->RewardTriple;
}

// Builds the same answer as the client's own request by calling its handler with an empty one; the
// batch's field is left alone when no paper runs.
void SendInTheBatch(Player& player, LoginData& login) {
  auto data = MakeRef<protos::TryGetScrapsPaperData_S>();
  GetData(player, {}, *data);
  if (!data->dataList.empty()) login.batch.activityDataBean->tryGetScrapsPaperData = data;
}

const Feature kScraps("scraps", [](Registry& registry) {
  registry.Route(GetData);
  registry.Route(Exchange);
  registry.Route(ClaimMilestone);
  registry.On(RefuseWhenNotOnSale);
  registry.On(RecordTheMultiplier);
  registry.On(SendInTheBatch);
});

}  // namespace
}  // namespace sandbox
