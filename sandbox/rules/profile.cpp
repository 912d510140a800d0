#include "sandbox/rules/profile.h"

#include <algorithm>
#include <limits>

#include "sandbox/rules/assets.h"
#include "sandbox/server/events.h"
#include "sandbox/server/feature.h"
#include "tables/AccountLevelUp.h"

namespace sandbox {
namespace {

using thornvale::AccountLevelUp_Data;

constexpr int kAbVersion = 1;

struct SavedProfile {
  static constexpr char kName[] = "profile";
  Ref<protos::User> user = MakeRef<protos::User>();

  void Fields(auto& visit) { visit("user", user); }
};

void Introduce(Player& player, NewPlayer&) {
  protos::User& user = Profile(player);
  user.uid = player.Uid();
  user.name = "Farmer";
  user.icon = user.iconB = 1;
  user.level = user.ageLevel = user.satisfactionLevel = 1;
  user.instanceId = kHomeIsland;
  user.ABVersion = kAbVersion;
}

void Identify(Player& player, Login& login) {
  login.reply.abVersion = Profile(player).ABVersion;
  login.reply.customerServiceId = std::to_string(player.Uid());
  ReportProfile(player);
}

void ReachNextLevel(Player& player, const AccountLevelUp_Data& next) {
  const int level = ++Profile(player).level;
  ReportProfile(player).isLevelUp = true;
  Grant(player, ParseAssets(next.RewardCurrencies, kCurrencyAsset));
  Grant(player, ParseAssets(next.RewardItem, kItemAsset));
  player.Raise(LevelReached{level});
}

bool RiseOneLevel(Player& player) {
  protos::User& user = Profile(player);
  const auto current = player.FindRow<AccountLevelUp_Data>(user.level);
  const auto next = player.FindRow<AccountLevelUp_Data>(user.level + 1);
  if (!current || !next || user.exp < current->ExpToNextLevel) return false;
  user.exp -= current->ExpToNextLevel;
  ReachNextLevel(player, *next);
  return true;
}

// A report that waited for the client's next reply, such as a developer command's, is a copy of the
// profile as it stood then. An island switch since, whose reply carries no waiting reports, would
// be undone by it: the client would take the old island back and enter it. Nor does the report
// name the island: nothing that waits moves the player, and a client that went back to an island
// that it holds tells of it only once that island is drawn, which the old island, named meanwhile,
// would undo.
void BringWaitingReportUpToDate(Player& player, CatchUp&) {
  const auto& users = player.updates->user;
  if (!users.empty() && users.front()->uid == player.Uid()) ReportProfile(player).instanceId = 0;
}

const Feature kProfile("profile", [](Registry& registry) {
  registry.On(Introduce, Order::First);
  registry.On(BringWaitingReportUpToDate, Order::First);
  registry.On(Identify, Order::Last);
});

}  // namespace

protos::User& Profile(Player& player) { return *player.Part<SavedProfile>().user; }

protos::User& ReportProfile(Player& player) {
  const Ref<protos::User> report = Profile(player).Clone();
  report->isChangedExp = report->isChangedSatisfaction = true;
  auto& users = player.updates->user;
  if (users.empty() || users.front()->uid != player.Uid())
    return **users.insert(users.begin(), report);

  const protos::User& earlier = *users.front();
  report->isLevelUp = earlier.isLevelUp;
  report->isAgeLevelUp = earlier.isAgeLevelUp;
  report->isSatisfactionLevlUp = earlier.isSatisfactionLevlUp;
  report->addViValueWhenLevelUp = earlier.addViValueWhenLevelUp;
  users.front() = report;
  return *report;
}

void AddExperience(Player& player, int amount) {
  protos::User& user = Profile(player);
  user.exp = std::min<int64_t>(int64_t{user.exp} + amount, std::numeric_limits<int>::max());
  while (RiseOneLevel(player)) {
  }
  ReportProfile(player);
}

void SetAccountLevel(Player& player, int level) {
  protos::User& user = Profile(player);
  user.exp = 0;
  if (level <= user.level) user.level = level;
  while (user.level < level)
    ReachNextLevel(player, *player.Row<AccountLevelUp_Data>(user.level + 1));
  ReportProfile(player);
}

}  // namespace sandbox
