// The elves who wait at the pier, five at a time: each asks for some of an item and pays a reward
// and points toward the pier's track, whose levels pay rewards of their own.
#include "protos/elves.h"
#include "protos/hero_records.h"
#include "protos/user.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/profile.h"
#include "sandbox/server/feature.h"
#include "sandbox/server/refusal.h"
#include "tables/ElvesBegging.h"
#include "tables/Unlock.h"

namespace sandbox {
namespace {

using thornvale::ElvesBegging_Character;
using thornvale::ElvesBegging_Data;
using thornvale::ElvesBegging_TransactionCountRewards;

constexpr int kSlots = 5;
constexpr int kUnlockId = 140;
enum Finish : int { kGive = 1, kSendAway = 2 };

struct Pier {
  static constexpr char kName[] = "pier";
  std::map<int, Ref<protos::Elves>> bySlot;
  int point = 0;
  int level = 1;
  int lastKey = 0;

  void Fields(auto& visit) {
    visit("bySlot", bySlot);
    visit("point", point);
    visit("level", level);
    visit("lastKey", lastKey);
  }
};

bool IsOpen(Player& player) {
  const auto row = player.FindRow<thornvale::Unlock_Data>(kUnlockId);
  // Features open with the era, as the client counts them.
  return row && Profile(player).ageLevel >= row->Level;
}

// The track's last level stays its last.
Ref<ElvesBegging_TransactionCountRewards> Stage(Player& player, int level) {
  const auto& rows = player.Rows<ElvesBegging_TransactionCountRewards>();
  if (rows.empty()) return nullptr;
  const auto row = player.FindRow<ElvesBegging_TransactionCountRewards>(level);
  return row ? row : rows.back();
}

template <class Row>
Ref<Row> Draw(Player& player, const std::vector<Ref<Row>>& rows, auto weightOf) {
  int total = 0;
  for (const auto& row : rows) total += std::max(0, weightOf(*row));
  Require(total > 0, kNotFound, "nothing to draw");
  int roll = player.Roll(0, total - 1);
  for (const auto& row : rows) {
    roll -= std::max(0, weightOf(*row));
    if (roll < 0) return row;
  }
  return rows.back();
}

// How many an elf asks for: a bare number, or the amount of an item's entry.
int ParseCount(const std::string& text) {
  if (text.find('_') == std::string::npos) return std::max(1, std::atoi(text.c_str()));
  const Assets counts = ParseAssets(text, kItemAsset);
  return counts.empty() ? 1 : counts.front().num;
}

// A give or a send-away names its elf by character, so the newcomer is one who waits nowhere else
// at the pier, and another than the elf it follows while the pier has characters to spare: two
// elves of one character had the give for the second serve the first.
Ref<ElvesBegging_Character> NewVisitor(Player& player, int slot) {
  const Pier& pier = player.Part<Pier>();
  const auto rank = [&pier, slot](int character) {
    int found = 0;
    for (const auto& [at, elf] : pier.bySlot) {
      if (elf && elf->elvesSid == character) found = std::max(found, at == slot ? 1 : 2);
    }
    return found;
  };
  const auto& rows = player.Rows<ElvesBegging_Character>();
  int best = 2;
  for (const auto& row : rows) best = std::min(best, rank(row->Character));
  return Draw(player, rows, [&](const ElvesBegging_Character& row) {
    return rank(row.Character) == best ? 1 : 0;
  });
}

bool Asks(const ElvesBegging_Data& order, const protos::Elves& elf) {
  return order.Consumables == elf.needItem && order.Reward == elf.reward;
}

// The elf who takes a served or sent-off elf's place asks for something else, where the table has
// anything else: the same order in the same place read as the old one left unserved.
Ref<ElvesBegging_Data> NewOrder(Player& player, const Ref<protos::Elves>& leaving) {
  const auto& rows = player.Rows<ElvesBegging_Data>();
  const bool other = leaving && std::ranges::any_of(rows, [&](const auto& row) {
                       return row->Weight > 0 && !Asks(*row, *leaving);
                     });
  return Draw(player, rows, [&](const ElvesBegging_Data& row) {
    return other && Asks(row, *leaving) ? 0 : row.Weight;
  });
}

Ref<protos::Elves> NewElf(Player& player, int slot) {
  Pier& pier = player.Part<Pier>();
  const auto order = NewOrder(player, pier.bySlot[slot]);
  const auto who = NewVisitor(player, slot);
  const auto elf = MakeRef<protos::Elves>();
  elf->primaryKey = ++pier.lastKey;
  elf->elvesSid = who->Character;
  elf->wayPrimaryKey = slot;
  elf->needItem = order->Consumables;
  elf->needCount = ParseCount(order->ConsumableCount);
  elf->reward = order->Reward;
  elf->point = std::atoi(order->RewardScore.c_str());
  elf->startTime = player.Now();
  return elf;
}

Ref<protos::ElvesRefreshTime> Report(Player& player) {
  Pier& pier = player.Part<Pier>();
  auto& data = player.updates->elvesData;
  if (!data) data = MakeRef<protos::ElvesRefreshTime>();
  data->curPoint = pier.point;
  const auto stage = Stage(player, pier.level);
  data->maxPoint = stage ? stage->RequiredCount : 0;
  data->curLevel = pier.level;
  data->refreshTime = player.Now();
  return data;
}

// Elves come to the empty places, as many as the pier holds.
void FillPier(Player& player) {
  if (!IsOpen(player)) return;
  Pier& pier = player.Part<Pier>();
  for (int slot = 1; slot <= kSlots; ++slot) {
    Ref<protos::Elves>& elf = pier.bySlot[slot];
    if (!elf) elf = NewElf(player, slot);
  }
}

void ReportAll(Player& player) {
  const auto data = Report(player);
  data->elves.clear();
  for (const auto& [slot, elf] : player.Part<Pier>().bySlot) data->elves.push_back(elf);
}

void GetElves(Player& player, const protos::GetElvesByLevel_C&, protos::GetElvesByLevel_S&) {
  FillPier(player);
  ReportAll(player);
}

// Points past a level's need pay its reward and count toward the next.
Assets Advance(Player& player, int points) {
  Pier& pier = player.Part<Pier>();
  pier.point += points;
  Assets stages;
  for (auto stage = Stage(player, pier.level);
       stage && stage->RequiredCount > 0 && pier.point >= stage->RequiredCount;
       stage = Stage(player, pier.level)) {
    pier.point -= stage->RequiredCount;
    ++pier.level;
    const Assets reward = ParseAssets(stage->Reward);
    Grant(player, reward);
    stages.insert(stages.end(), reward.begin(), reward.end());
  }
  return stages;
}

void FinishOrder(Player& player, const protos::TryFinishOrder_C& request,
                 protos::TryFinishOrder_S& reply) {
  Pier& pier = player.Part<Pier>();
  const auto found = std::ranges::find_if(pier.bySlot, [&](const auto& entry) {
    return entry.second && entry.second->elvesSid == request.elvesSid;
  });
  Require(found != pier.bySlot.end(), kNotFound, "no such elf waits");
  const Ref<protos::Elves> elf = found->second;
  Require(request.state == kGive || request.state == kSendAway, kBadRequest, "unknown state");
  reply.elvesSid = elf->elvesSid;
  if (request.state == kGive) {
    Pay(player, Items(elf->needItem, elf->needCount));
    const Assets reward = ParseAssets(elf->reward);
    Grant(player, reward);
    reply.assets = ToMessages(reward);
    reply.stageAssets = ToMessages(Advance(player, elf->point));
  }
  found->second = NewElf(player, found->first);
  reply.endTime = player.Now();
  const auto data = Report(player);
  data->elves = {found->second};
  reply.curPoint = data->curPoint;
  reply.maxPoint = data->maxPoint;
  reply.curLevel = data->curLevel;
}

void ShowAtLogin(Player& player, Login&) {
  FillPier(player);
  if (!player.Part<Pier>().bySlot.empty()) ReportAll(player);
}

const Feature kPier("pier", [](Registry& registry) {
  registry.Route(GetElves);
  registry.Route(FinishOrder);
  registry.On(ShowAtLogin);
});

}  // namespace
}  // namespace sandbox
