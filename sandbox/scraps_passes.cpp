// The scraps passes: beside the scraps collection of some duplicate islands, a pass climbed with
// the theme's points item, each level with a free and a paid reward, its paid row bought once in
// the store at the price of the pass's variant. Each reward is claimed once. A group's first run
// is its plain variant; from its second run on it is the dearer one, and the points that the
// player still holds when a run begins are told as carried over from the run before.
#include <algorithm>
#include <map>

#include "engine/base/parse.h"
#include "protos/activity_records.h"
#include "protos/battle_pass.h"
#include "protos/login_data.h"
#include "sandbox/activities.h"
#include "sandbox/purchases.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/pass_claims.h"
#include "sandbox/server/feature.h"
#include "tables/ActivityBlindbox.h"
#include "tables/ScrapsPaper.h"

namespace sandbox {
namespace {

using thornvale::ScrapsPaper_BpConfig;
using thornvale::ScrapsPaper_BpData;
using thornvale::ScrapsPaper_Config;

constexpr int kCopyBp = 46;
constexpr int kFirstVariant = 1;
constexpr int kSecondVariant = 2;
enum RewardType : int { kSmall = 0, kPaid = 1, kFree = 2, kFinal = 3 };

// The runs of one group that the player has met, and what the latest began with.
struct Runs {
  int64_t term = 0;  // The batch of the latest run.
  int count = 0;
  int carried = 0;  // The points held when the latest run began, after an earlier run.

  void Fields(auto& visit) {
    visit("term", term);
    visit("count", count);
    visit("carried", carried);
  }
};

struct Passes {
  static constexpr char kName[] = "scraps_passes";
  std::map<int, PassClaims> byGroup;
  std::map<int, Runs> runs;

  void Fields(auto& visit) {
    visit("byGroup", byGroup);
    visit("runs", runs);
  }
};

struct Running {
  Ref<protos::ActivityInfo> activity;
  Ref<ScrapsPaper_BpConfig> config;
  int theme = 0;
};

std::vector<Running> RunningPasses(Player& player) {
  std::vector<Running> running;
  for (const auto& activity : ScheduledActivities(player)) {
    if (activity->activityType != kCopyBp || !RunsNow(player, *activity)) continue;
    const auto group = player.FindRow<ScrapsPaper_Config>(activity->giftGroupId);
    const auto config = player.FindRow<ScrapsPaper_BpConfig>(activity->giftGroupId);
    if (!group || group->BpGroupId == 0 || !config) continue;
    running.push_back(
        {activity, config, activity->show > 0 ? activity->show : group->DefaultTheme});
  }
  return running;
}

PassClaims& PassOf(Player& player, const Running& run) {
  return player.Part<Passes>().byGroup[run.config->ID].Of(run.activity->icon);
}

int Score(Player& player, const Running& run) {
  const auto theme = player.FindRow<thornvale::ScrapsPaper_ThemeConfig>(run.theme);
  return theme ? Stock(player, theme->PointID) : 0;
}

const Runs& RunsOf(Player& player, const Running& run) {
  Runs& runs = player.Part<Passes>().runs[run.config->ID];
  if (runs.term != run.activity->icon) {
    runs.term = run.activity->icon;
    ++runs.count;
    runs.carried = runs.count > 1 ? Score(player, run) : 0;
  }
  return runs;
}

bool IsSecondVariant(Player& player, const Running& run) { return RunsOf(player, run).count > 1; }

int PurchaseOf(Player& player, const Running& run) {
  return IsSecondVariant(player, run) ? run.config->PurchaseId_2 : run.config->PurchaseId_1;
}

std::vector<Ref<ScrapsPaper_BpData>> Levels(Player& player, const Running& run) {
  std::vector<Ref<ScrapsPaper_BpData>> levels;
  for (const auto& row : player.Rows<ScrapsPaper_BpData>()) {
    if (row->Gid == run.config->ID) levels.push_back(row);
  }
  return levels;
}

void Replace(Assets& assets, int itemId, int kind, int id, int coe) {
  for (Asset& asset : assets) {
    if (itemId != 0 && asset.cid == itemId) asset = {kind, id, asset.num * coe};
  }
}

// Whether an activity of that type runs now with that group, as a festival whose lanterns the
// pass's placeholder becomes.
bool RunsWithGroup(Player& player, int type, int group) {
  return std::ranges::any_of(ScheduledActivities(player), [&](const auto& activity) {
    return activity->activityType == type && activity->giftGroupId == group &&
           RunsNow(player, *activity);
  });
}

// What the client shows of a reward: its placeholder replaced, by the rows of the activities that
// run now and then by the pass's own.
Assets Replaced(Player& player, const std::string& text, const ScrapsPaper_BpConfig& config) {
  Assets assets = ParseAssets(text);
  for (const auto& row : player.Rows<thornvale::ScrapsPaper_RewardReplaceConfig>()) {
    if (RunsWithGroup(player, row->ActivityType, row->GroupID))
      Replace(assets, row->ItemId, row->ReplaceType, row->ReplaceId, row->ReplaceCoe);
  }
  Replace(assets, config.ItemId, config.ReplaceType, config.ReplaceId, config.ReplaceCoe);
  return assets;
}

// The dearer variant draws from its own blind box; the plain one gives the pass's final reward.
std::string FinalReward(Player& player, const ScrapsPaper_BpConfig& config, bool second) {
  const auto box = second ? player.FindRow<thornvale::ActivityBlindbox_Data>(
                                engine::TryParseInt(config.FinallyBlindBoxID_2).value_or(0))
                          : nullptr;
  return box ? box->Reward : config.finalRewardItems;
}

Ref<protos::ActivityBpData> Record(Player& player, const Running& run) {
  const PassClaims& pass = PassOf(player, run);
  auto data = MakeRef<protos::ActivityBpData>();
  data->activityType = kCopyBp;
  data->instanceId = run.activity->instanceId;
  data->aid = run.activity->icon;
  data->groupId = run.config->ID;
  data->themeId = run.theme;
  pass.Fill(*data);
  data->tag = IsSecondVariant(player, run) ? kSecondVariant : kFirstVariant;
  data->overflowScore = RunsOf(player, run).carried;
  return data;
}

void GetData(Player& player, const protos::TryGetActivityBpData_C& request,
             protos::TryGetActivityBpData_S& reply) {
  for (const Running& run : RunningPasses(player)) {
    const bool asked =
        request.activityType.empty() ||
        std::ranges::find(request.activityType, run.config->ID) != request.activityType.end();
    if (asked) reply.activityBpDataList.push_back(Record(player, run));
  }
}

Running RequireRunning(Player& player, int groupId) {
  for (const Running& run : RunningPasses(player)) {
    if (run.config->ID == groupId) return run;
  }
  Refuse(kNotFound, "no scraps pass of that group runs");
}

Ref<ScrapsPaper_BpData> ReachedLevel(Player& player, const Running& run, int bpId) {
  const auto row = player.FindRow<ScrapsPaper_BpData>(bpId);
  Require(row && row->Gid == run.config->ID, kNotFound, "the pass has no such level");
  Require(Score(player, run) >= row->AllExperience, kBadRequest, "the level is not reached");
  return row;
}

void Claim(Player& player, const protos::TryGetActivityBpReward_C& request,
           protos::TryGetActivityBpReward_S& reply) {
  const Running run = RequireRunning(player, request.instanceId);
  const auto& config = *run.config;
  PassClaims& pass = PassOf(player, run);
  const bool second = IsSecondVariant(player, run);
  switch (request.rewardType) {
    case kSmall:
      PassClaims::TakeOnce(pass.small);
      Grant(player, ParseAssets(config.smallReward));
      break;
    case kPaid: {
      Require(pass.isPay, kBadRequest, "the paid row is not bought");
      const auto row = ReachedLevel(player, run, request.bpId);
      PassClaims::TakeOnce(pass.paid, row->ID);
      Grant(player,
            Replaced(player, second ? row->PayRewardItems_2 : row->PayRewardItems_1, config));
      break;
    }
    case kFree: {
      const auto row = ReachedLevel(player, run, request.bpId);
      PassClaims::TakeOnce(pass.free, row->ID);
      Grant(player, Replaced(player, second ? row->RewardItems_2 : row->RewardItems_1, config));
      break;
    }
    case kFinal: {
      const auto levels = Levels(player, run);
      Require(pass.isPay, kBadRequest, "the paid row is not bought");
      Require(!levels.empty() && Score(player, run) >= levels.back()->AllExperience, kBadRequest,
              "the last level is not reached");
      PassClaims::TakeOnce(pass.final);
      const Assets box = ParseAssets(FinalReward(player, config, second));
      Grant(player, box);
      reply.blindBoxAssets = ToMessages(box);
      break;
    }
    default:
      Refuse(kBadRequest, "no such kind of reward");
  }
  reply.activityType = request.activityType;
  reply.instanceId = request.instanceId;
  reply.bpId = request.bpId;
  reply.rewardType = request.rewardType;
}

bool IsPassRow(Player& player, int purchaseId) {
  return std::ranges::any_of(player.Rows<ScrapsPaper_BpConfig>(), [purchaseId](const auto& row) {
    return row->PurchaseId_1 == purchaseId || row->PurchaseId_2 == purchaseId;
  });
}

// A run sells the paid row at the price of its own variant alone.
const Running* PassOfRow(Player& player, const std::vector<Running>& running, int purchaseId) {
  const auto found = std::ranges::find_if(
      running, [&](const Running& run) { return PurchaseOf(player, run) == purchaseId; });
  return found == running.end() ? nullptr : &*found;
}

void RefuseWhenNotOnSale(Player& player, OfferAsked& asked) {
  if (!IsPassRow(player, asked.purchaseId)) return;
  const auto running = RunningPasses(player);
  const Running* run = PassOfRow(player, running, asked.purchaseId);
  Require(run != nullptr, kBadRequest, "that pass does not run at that price");
  Require(!PassOf(player, *run).isPay, kLimitReached, "the paid row is bought already");
}

void RecordThePaidRow(Player& player, OrderPaid& paid) {
  const auto running = RunningPasses(player);
  if (const Running* run = PassOfRow(player, running, paid.purchaseId))
    PassOf(player, *run).isPay = true;
}

void SendInTheBatch(Player& player, LoginData& login) {
  auto data = MakeRef<protos::TryGetActivityBpData_S>();
  GetData(player, {}, *data);
  if (!data->activityBpDataList.empty()) login.batch.activityDataBean->tryGetActivityBpData = data;
}

const Feature kScrapsPasses("scraps_passes", [](Registry& registry) {
  registry.Route(GetData);
  registry.Route(Claim);
  registry.On(RefuseWhenNotOnSale);
  registry.On(RecordThePaidRow);
  registry.On(SendInTheBatch);
});

}  // namespace
}  // namespace sandbox
