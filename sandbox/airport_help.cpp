// Help on other islands: the factories of a neighbour's island ask a visitor for items, a few a
// day; each help pays its reward at once and leaves a gift at the player's own airport, some of
// which cost diamonds to open.
#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "protos/login_data.h"
#include "protos/mutual_help.h"
#include "protos/order_records.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/profile.h"
#include "sandbox/server/events.h"
#include "sandbox/server/feature.h"
#include "sandbox/server/refusal.h"
#include "sandbox/visits.h"
#include "tables/AirportMutual.h"
#include "tables/Unlock.h"

namespace sandbox {
namespace {

using thornvale::AirportMutual_BubbleData;
using thornvale::AirportMutual_Common;
using thornvale::AirportMutual_OwlReward;

constexpr int kVisitUnlock = 146;
constexpr int kCommonRow = 1;

struct AirportHelp {
  static constexpr char kName[] = "airportHelp";
  int64_t day = 0;
  int helped = 0;
  std::map<int64_t, std::set<int>> done;  // By owner: the requests met today.
  std::vector<int> gifts;                 // Rows of AirportMutual_OwlReward, oldest first.
  int nextGift = 0;

  void Fields(auto& visit) {
    visit("day", day);
    visit("helped", helped);
    visit("done", done);
    visit("gifts", gifts);
    visit("nextGift", nextGift);
  }
};

// A new day begins with no help given.
AirportHelp& Today(Player& player) {
  AirportHelp& help = player.Part<AirportHelp>();
  const int64_t today = player.Today();
  if (help.day != today) {
    help.day = today;
    help.helped = 0;
    help.done.clear();
  }
  return help;
}

// Visits open with the era, as the client counts their opening.
bool VisitsOpen(Player& player) {
  const auto unlock = player.Row<thornvale::Unlock_Data>(kVisitUnlock);
  return Profile(player).ageLevel >= unlock->Level;
}

// No help is taken before visits open, so none is left to give: the count that the balloon's
// lodge shows would invite a tap on a lodge that is still locked.
int RemainToday(Player& player) {
  if (!VisitsOpen(player)) return 0;
  const auto common = player.Row<AirportMutual_Common>(kCommonRow);
  return std::max(0, common->HelpMaxCount - Today(player).helped);
}

bool IsNeighbour(Player& player, int64_t owner) {
  const auto neighbours = Neighbours(player, [](int) { return 0; });
  return std::ranges::any_of(neighbours, [owner](const auto& row) { return row->userId == owner; });
}

// Each neighbour asks for its own few, in an order of its own, and the same all day.
std::vector<Ref<AirportMutual_BubbleData>> Asked(Player& player, int64_t owner) {
  const int level = Profile(player).level;
  std::vector<Ref<AirportMutual_BubbleData>> rows;
  for (const auto& row : player.Rows<AirportMutual_BubbleData>()) {
    if (row->LevelMin <= level && level <= row->LevelMax) rows.push_back(row);
  }
  if (rows.empty()) return rows;
  std::ranges::rotate(rows, rows.begin() + owner % static_cast<int64_t>(rows.size()));
  const auto common = player.Row<AirportMutual_Common>(kCommonRow);
  if (std::ssize(rows) > common->BubbleRandomNum) rows.resize(common->BubbleRandomNum);
  return rows;
}

int NeedOf(const AirportMutual_BubbleData& row, int64_t owner) {
  const int spread = std::max(0, row.NeedNumMax - row.NeedNumMin) + 1;
  return row.NeedNumMin + static_cast<int>(owner % spread);
}

void RequireVisits(Player& player) {
  Require(VisitsOpen(player), kLocked, "visits are not open yet");
}

void ListRequests(Player& player, const protos::GetMutualBubbleDates_C& request,
                  protos::GetMutualBubbleDates_S& reply) {
  if (!IsNeighbour(player, request.userId)) return;
  const auto& done = Today(player).done[request.userId];
  for (const auto& row : Asked(player, request.userId)) {
    if (done.contains(row->Id)) continue;
    auto date = MakeRef<protos::MutualBubbleDate>();
    date->bubbleId = row->Id;
    date->itemNum = NeedOf(*row, request.userId);
    reply.bubbleDataList.push_back(date);
  }
}

void SendGifts(Player& player) {
  for (const int gift : player.Part<AirportHelp>().gifts) {
    auto reward = MakeRef<protos::AirportMutualReward>();
    reward->rewardId = gift;
    player.updates->mutualRewards.push_back(reward);
  }
}

// Gifts come in turn, one of each kind of the table's rows after another.
void LeaveGift(Player& player) {
  const auto rows = player.Rows<AirportMutual_OwlReward>();
  if (rows.empty()) return;
  AirportHelp& help = player.Part<AirportHelp>();
  help.gifts.push_back(rows.at(help.nextGift++ % rows.size())->Id);
  SendGifts(player);
}

void Help(Player& player, const protos::MutualBubbleComplete_C& request,
          protos::MutualBubbleComplete_S& reply) {
  RequireVisits(player);
  Require(IsNeighbour(player, request.userId), kNotFound, "nobody has that island");
  const auto asked = Asked(player, request.userId);
  const auto row = std::ranges::find_if(
      asked, [&](const auto& bubble) { return bubble->Id == request.bubbleId; });
  Require(row != asked.end(), kNotFound, "that island asks for nothing of the kind");
  AirportHelp& help = Today(player);
  Require(!help.done[request.userId].contains(request.bubbleId), kNotReady, "already helped");
  Require(RemainToday(player) > 0, kNotReady, "no more help today");
  Pay(player, Items((*row)->NeedItemId, NeedOf(**row, request.userId)));
  const Assets rewards = ParseAssets((*row)->Rewards);
  if (!rewards.empty()) Grant(player, rewards.front());
  help.done[request.userId].insert(request.bubbleId);
  ++help.helped;
  LeaveGift(player);
  reply.userId = request.userId;
  reply.bubbleId = request.bubbleId;
}

void OpenGift(Player& player, const protos::MutualRewardReceive_C& request,
              protos::MutualRewardReceive_S& reply) {
  auto& gifts = player.Part<AirportHelp>().gifts;
  const auto gift = std::ranges::find(gifts, request.rewardId);
  Require(gift != gifts.end(), kNotFound, "no such gift waits");
  const auto row = player.Row<AirportMutual_OwlReward>(request.rewardId);
  if (row->ConsumeNum > 0) Pay(player, Diamonds(row->ConsumeNum));
  Grant(player, ParseAssets(row->Reward));
  gifts.erase(gift);
  SendGifts(player);
  reply.rewardId = request.rewardId;
}

void CountRemain(Player& player, const protos::RequestRemainMutualNum_C&,
                 protos::RequestRemainMutualNum_S& reply) {
  reply.remainNum = RemainToday(player);
}

void GiftsAtLogin(Player& player, Login&) { SendGifts(player); }

void RemainAtLogin(Player& player, LoginData& login) {
  const auto remain = MakeRef<protos::RequestRemainMutualNum_S>();
  remain->remainNum = RemainToday(player);
  login.batch.timeDataBean->requestRemainMutualNum = remain;
}

const Feature kAirportHelp("airport help", [](Registry& registry) {
  registry.Route(ListRequests);
  registry.Route(Help);
  registry.Route(OpenGift);
  registry.Route(CountRemain);
  registry.On(GiftsAtLogin);
  registry.On(RemainAtLogin);
});

}  // namespace
}  // namespace sandbox
