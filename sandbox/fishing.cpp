// Fishing: nets thrown at a spot bring up fish drawn here, which the atlas keeps with the largest
// of each, and the achievements of a fish pay once each.
#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "sandbox/fishing.h"

#include "engine/base/text.h"
#include "protos/activity_records.h"
#include "protos/fishing.h"
#include "protos/offer_records.h"
#include "sandbox/activities.h"
#include "sandbox/purchases.h"
#include "sandbox/rankings.h"
#include "sandbox/records.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/profile.h"
#include "sandbox/rules/progress.h"
#include "sandbox/server/feature.h"
#include "tables/Champion.h"
#include "tables/Fishing.h"
#include "tables/Robot.h"
#include "tables/ShopMall.h"

namespace sandbox {
namespace {

constexpr int kFishingActivity = 47;
constexpr int kNet = 43021604;
constexpr int kFishPerNet = 10;
constexpr int kFishingGift = 3000002;
constexpr char kFreeNetKey[] = "SaveGetedNet";
// Energy spent while fishing runs earns a net for each measure of it.
constexpr int kVigorPerNet = 50;

enum State : int { kReceived = 0, kInProgress = 1, kClaimable = 2 };

struct Caught {
  int count = 0;
  int largest = 0;
  bool unseen = false;  // Caught since the atlas was last opened.

  void Fields(auto& visit) {
    visit("count", count);
    visit("largest", largest);
    visit("unseen", unseen);
  }
};

struct FishingBook {
  static constexpr char kName[] = "fishing";
  std::map<int, Caught> fish;
  std::set<int> claimed;
  // The fishing reward's points, and those up to which its steps are paid.
  int score = 0;
  int paidUpTo = 0;
  // The fishing gifts bought, by the run of the activity that sold them.
  std::map<int64_t, int> giftsBought;
  // The fish on the hook since the last cast, until its bite ends; 0 for none.
  int biting = 0;
  // The guide's cast, made without bait, is free once.
  bool baitlessCastUsed = false;
  // The energy spent toward the next net.
  int vigor = 0;

  void Fields(auto& visit) {
    visit("fish", fish);
    visit("claimed", claimed);
    visit("score", score);
    visit("paidUpTo", paidUpTo);
    visit("giftsBought", giftsBought);
    visit("biting", biting);
    visit("baitlessCastUsed", baitlessCastUsed);
    visit("vigor", vigor);
  }
};

std::vector<int> Numbers(const std::string& text) {
  std::vector<int> numbers;
  for (const std::string& part : engine::Split(text, '|')) {
    if (!part.empty()) numbers.push_back(std::stoi(part));
  }
  return numbers;
}

bool FishingRuns(Player& player) { return RunningActivity(player, kFishingActivity) != nullptr; }

// An achievement counts the fish of its kind caught, up to its target.
Ref<protos::FishAchievement> Progress(Player& player, const thornvale::Fishing_Achievement& row) {
  FishingBook& book = player.Part<FishingBook>();
  const auto achievement = MakeRef<protos::FishAchievement>();
  achievement->aid = row.ID;
  const auto caught = book.fish.find(row.FishID);
  achievement->curNum =
      std::min(caught != book.fish.end() ? caught->second.count : 0, row.TargetCount);
  achievement->curState = book.claimed.contains(row.ID)            ? kReceived
                          : achievement->curNum >= row.TargetCount ? kClaimable
                                                                   : kInProgress;
  return achievement;
}

std::vector<Ref<protos::FishAchievement>> AchievementsOf(Player& player, int fishId) {
  std::vector<Ref<protos::FishAchievement>> list;
  for (const auto& row : player.Rows<thornvale::Fishing_Achievement>()) {
    if (row->FishID == fishId) list.push_back(Progress(player, *row));
  }
  return list;
}

int Claimable(Player& player, int fishId) {
  return static_cast<int>(
      std::ranges::count_if(AchievementsOf(player, fishId),
                            [](const auto& entry) { return entry->curState == kClaimable; }));
}

// "least_most" in hundredths of a millimetre.
int RollSize(Player& player, const thornvale::Fishing_Fish& fish) {
  const std::vector<std::string> bounds = engine::Split(fish.Size, '_');
  if (bounds.size() < 2) return 0;
  return player.Roll(std::stoi(bounds[0]), std::max(std::stoi(bounds[0]), std::stoi(bounds[1])));
}

// The fishing reward's standing; the steps crossed since the last payment are granted once.
void ReportStanding(Player& player) {
  FishingBook& book = player.Part<FishingBook>();
  const auto ships = MakeRef<protos::ChampionShips>();
  ships->type = kFishingActivity;
  ships->score = book.score;
  ships->lastGetScore = book.paidUpTo;
  Assets paid;
  for (const auto& step : player.Rows<thornvale::Champion_TimeLimit>()) {
    if (step->Type == kFishingActivity && book.paidUpTo < step->Experience &&
        step->Experience <= book.score) {
      for (const Asset& asset : ParseAssets(step->RewardItemTeam)) paid.push_back(asset);
    }
  }
  if (!paid.empty()) {
    Grant(player, paid);
    ships->reward = ToMessages(paid);
    ships->isHaveGift = true;
  }
  book.paidUpTo = book.score;
  player.updates->championship.push_back(ships);
}

// The fish of a spot and the weights by which they are drawn.
struct SpotFish {
  std::vector<int> fish;
  std::vector<int> weights;

  int Draw(Player& player) const { return fish.at(player.PickWeighted(weights).value_or(0)); }
};

SpotFish FishAt(Player& player, int spotId) {
  Require(FishingRuns(player), kLocked, "fishing is not on");
  const auto spot = player.Row<thornvale::Fishing_FishSpot>(spotId);
  SpotFish at{Numbers(spot->FishId), Numbers(spot->Weight)};
  Require(!at.fish.empty() && at.fish.size() == at.weights.size(), kServerFault,
          "the spot has no fish");
  return at;
}

// A fish brought up: its size drawn, kept in the book, granted and scored.
Ref<protos::FishInfo> Land(Player& player, int fishId) {
  FishingBook& book = player.Part<FishingBook>();
  const auto row = player.Row<thornvale::Fishing_Fish>(fishId);
  const auto info = MakeRef<protos::FishInfo>();
  Caught& caught = book.fish[fishId];
  info->fishId = fishId;
  info->fishSize = RollSize(player, *row);
  info->isNew = caught.count == 0;
  info->isNewRecord = info->fishSize > caught.largest;
  caught.count += 1;
  caught.largest = std::max(caught.largest, info->fishSize);
  caught.unseen = true;
  book.score += row->RankScore;
  Grant(player, Items(fishId, 1));
  player.Raise(FishLanded{fishId});
  return info;
}

// Takes one net: the client never spends it itself.
void Net(Player& player, const protos::FishNet_C& request, protos::FishNet_S& reply) {
  const SpotFish at = FishAt(player, request.groupId);
  Pay(player, Items(kNet, 1));
  for (int i = 0; i < kFishPerNet; ++i) reply.fishInfo.push_back(Land(player, at.Draw(player)));
  ReportStanding(player);
  for (const auto& info : reply.fishInfo) info->canGetNum = Claimable(player, info->fishId);
}

// A cast takes one of the bait and hooks a fish of the spot, drawn here; a fish already on the
// hook gets away.
void Cast(Player& player, const protos::FishStart_C& request, protos::FishStart_S& reply) {
  const SpotFish at = FishAt(player, request.groupId);
  FishingBook& book = player.Part<FishingBook>();
  if (request.baitId == 0) {
    Require(!book.baitlessCastUsed, kNotEnoughItems, "a cast needs bait");
    book.baitlessCastUsed = true;
  } else {
    player.Row<thornvale::Fishing_Bait>(request.baitId);
    Pay(player, Items(request.baitId, 1));
  }
  book.biting = at.Draw(player);
  reply.fishId = book.biting;
}

// The end of a bite: the fish on the hook is landed when the player says so, and gone either way.
void EndBite(Player& player, const protos::FishEnd_C& request, protos::FishEnd_S& reply) {
  FishingBook& book = player.Part<FishingBook>();
  Require(book.biting != 0, kNotReady, "nothing is on the hook");
  const int fishId = std::exchange(book.biting, 0);
  reply.isSuccess = request.isSuccess;
  if (!request.isSuccess) return;
  reply.fishInfo = Land(player, fishId);
  ReportStanding(player);
  reply.fishInfo->canGetNum = Claimable(player, fishId);
}

// Opening the atlas shows the new fish, which then are no longer new.
void Atlas(Player& player, const protos::FishAtlas_C& request, protos::FishAtlas_S& reply) {
  for (auto& [fishId, caught] : player.Part<FishingBook>().fish) {
    const auto entry = reply.fishHandbook.emplace_back(MakeRef<protos::FishHandbook>());
    entry->fishId = fishId;
    entry->fishSize = caught.largest;
    entry->isNew = caught.unseen;
    entry->canGetNum = Claimable(player, fishId);
    if (request.sendType == 1) caught.unseen = false;
  }
}

void Achievements(Player& player, const protos::FishAchievement_C& request,
                  protos::FishAchievement_S& reply) {
  reply.fishAchievement = AchievementsOf(player, request.fishId);
}

void Claim(Player& player, const protos::GetFishAchievementReward_C& request,
           protos::GetFishAchievementReward_S&) {
  const auto row = player.Row<thornvale::Fishing_Achievement>(request.aid);
  Require(Progress(player, *row)->curState == kClaimable, kNotReady, "nothing to claim");
  player.Part<FishingBook>().claimed.insert(row->ID);
  Grant(player, ParseAssets(row->Reward));
}

// The first net after the fishing guide, once whatever the client asks.
void GrantFreeNet(Player& player, RecordAdded& record) {
  if (record.key == kFreeNetKey) Grant(player, Items(kNet, 1));
}

// The run's count of the fishing gift, under the purchase activity that the run's icon names.
void SendGiftCount(Player& player, const protos::ActivityInfo& run) {
  auto record = MakeRef<protos::IAPActivityBean>();
  record->activityId = run.icon;
  record->activityType = kFishingActivity;
  auto gift = MakeRef<protos::IAPActivityGiftBean>();
  gift->purchaseId = kFishingGift;
  gift->buyNum = player.Part<FishingBook>().giftsBought[run.icon];
  record->iapGiftList.push_back(gift);
  player.updates->iapActivityDatas.push_back(record);
}

// The gift is sold while fishing runs, up to its limit in each run.
void RefuseSoldOutGift(Player& player, OfferAsked& asked) {
  if (asked.purchaseId != kFishingGift) return;
  const auto run = RunningActivity(player, kFishingActivity);
  Require(run != nullptr, kNotFound, "fishing is not on");
  const auto row = player.Row<thornvale::ShopMall_Purchase>(kFishingGift);
  Require(player.Part<FishingBook>().giftsBought[run->icon] < row->BuyNum, kLimitReached,
          "the fishing gift is sold out");
}

void CountGift(Player& player, OrderPaid& paid) {
  if (paid.purchaseId != kFishingGift) return;
  const auto run = RunningActivity(player, kFishingActivity);
  if (!run) return;
  ++player.Part<FishingBook>().giftsBought[run->icon];
  SendGiftCount(player, *run);
}

// How far the next net is; the spendings of one request add up in its record.
Ref<protos::FishingGiftBean> TellVigor(Player& player) {
  auto& told = player.updates->fishingGiftBean;
  if (!told) told = MakeRef<protos::FishingGiftBean>();
  told->curCostVi = player.Part<FishingBook>().vigor;
  told->maxVi = kVigorPerNet;
  return told;
}

void CountVigor(Player& player, AssetChanged& changed) {
  const Asset& change = changed.change;
  if (change.kind != kCurrencyAsset || change.cid != kEnergy || change.num >= 0) return;
  if (!FishingRuns(player)) return;
  int& vigor = player.Part<FishingBook>().vigor;
  vigor += -change.num;
  const int nets = vigor / kVigorPerNet;
  vigor %= kVigorPerNet;
  if (nets > 0) Grant(player, Items(kNet, nets));
  const auto told = TellVigor(player);
  told->costVi += -change.num;
  told->getItemNum += nets;
}

void AtLogin(Player& player, Login&) {
  if (!FishingRuns(player)) return;
  TellVigor(player);
  ReportStanding(player);
  if (const auto run = RunningActivity(player, kFishingActivity)) SendGiftCount(player, *run);
}

const Feature kFishing("fishing", [](Registry& registry) {
  registry.Route(Net);
  registry.Route(Cast);
  registry.Route(EndBite);
  registry.Route(Atlas);
  registry.Route(Achievements);
  registry.Route(Claim);
  registry.On(GrantFreeNet);
  registry.On(AtLogin);
  registry.On(RefuseSoldOutGift);
  registry.On(CountGift);
  registry.On(CountVigor);
});

}  // namespace

// A robot's catch is fixed for the fish, somewhere in its range of sizes.
void FishSizeBoard(Player& player, int fishId, protos::GetGroupPerson_S& reply) {
  const auto fish = player.Row<thornvale::Fishing_Fish>(fishId);
  const std::vector<std::string> bounds = engine::Split(fish->Size, '_');
  const int least = bounds.size() > 1 ? std::stoi(bounds[0]) : 0;
  const int span = bounds.size() > 1 ? std::max(std::stoi(bounds[1]) - least, 1) : 1;
  reply.instanceId = fishId;
  const auto caught = player.Part<FishingBook>().fish.find(fishId);
  if (caught != player.Part<FishingBook>().fish.end()) {
    const protos::User& profile = Profile(player);
    reply.person.push_back(Entry<protos::PersonBean>(player.Uid(), profile.name, profile.level,
                                                     profile.icon, profile.iconB,
                                                     caught->second.largest));
  }
  for (const auto& robot : player.Rows<thornvale::Robot_Robot>()) {
    auto entry = Entry<protos::PersonBean>(0, robot->Name, robot->Level, robot->Icon, robot->Frame,
                                           least + (robot->Id * 7919 + fishId) % span);
    entry->robotId = robot->Id;
    reply.person.push_back(entry);
  }
  RankByTotal(reply.person);
  for (const auto& entry : reply.person) {
    if (entry->userId == player.Uid()) reply.myselfPerson = entry;
  }
}

}  // namespace sandbox
