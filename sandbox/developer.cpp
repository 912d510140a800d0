#include <algorithm>
#include <charconv>
#include <limits>
#include <map>
#include <sstream>

#include <fmt/format.h>

#include "sandbox/developer.h"

#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "protos/island.h"
#include "protos/login_data.h"
#include "protos/mail.h"
#include "protos/map_records.h"
#include "protos/map_tools.h"
#include "sandbox/guide.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/building_records.h"
#include "sandbox/rules/profile.h"
#include "sandbox/server/events.h"
#include "sandbox/server/feature.h"
#include "tables/AccountLevelUp.h"
#include "tables/AgeLevelUp.h"
#include "tables/Currency.h"
#include "tables/Ground.h"
#include "tables/Instance.h"
#include "tables/Item.h"

// The developer tools' requests. They grant goods, move a player's level, era and clock, and change
// what every player starts with, so they are granted only to the players that the sandbox is told
// are developers (--developer, or --all-developers for a tester's own save).
namespace sandbox {
namespace {

// Island buildings are numbered from here, apart from the farm's.
constexpr int64_t kIslandBuildingSid = 2000000000;

void RequireDeveloper(const Player& player) {
  Require(player.IsDeveloper(), kLocked, "not a developer");
}

int ReadCount(const std::string& word) {
  int value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  Require(error == std::errc() && end == word.data() + word.size(), kBadRequest,
          "not a number: " + word);
  return value;
}

int ReadPositive(const std::string& word) {
  const int value = ReadCount(word);
  Require(value > 0, kBadRequest, "not above nothing: " + word);
  return value;
}

void AddItems(Player& player, const std::vector<std::string>& words) {
  const int cid = player.Row<thornvale::Item_items>(ReadCount(words[0]))->id;
  Grant(player, Items(cid, ReadPositive(words[1])));
}

// A negative amount takes that much of what the player holds, so that a tester can bring a player
// short of a currency.
void ChangeCurrency(Player& player, const std::vector<std::string>& words) {
  const int type = player.Row<thornvale::Currency_currency>(ReadCount(words[0]))->id;
  const int amount = ReadCount(words[1]);
  Require(amount != 0 && amount != std::numeric_limits<int>::min(), kBadRequest,
          "not an amount to change by: " + words[1]);
  if (amount > 0) return Grant(player, Currency(type, amount));
  Pay(player, Currency(type, -amount));
}

// The levels in between are reached one by one, as a player reaches them: what opens with each
// opens, its rewards are granted, and the game celebrates the rise as any other.
void SetLevel(Player& player, const std::vector<std::string>& words) {
  SetAccountLevel(player, player.Row<thornvale::AccountLevelUp_Data>(ReadPositive(words[0]))->id);
}

void SetEra(Player& player, const std::vector<std::string>& words) {
  const int era = player.Row<thornvale::AgeLevelUp_Data>(ReadPositive(words[0]))->id;
  protos::User& user = Profile(player);
  const int from = user.ageLevel;
  user.ageLevel = era;
  ReportProfile(player);
  for (int reached = from + 1; reached <= era; ++reached) player.Raise(EraReached{reached});
}

// What comes due on the way, such as a new sign-in day, a festival or a cooldown's end, comes
// with this reply.
void MoveDaysOn(Player& player, const std::vector<std::string>& words) {
  constexpr int kMostDays = 3650;
  const int days = ReadPositive(words[0]);
  Require(days <= kMostDays, kBadRequest, "more days than ten years: " + words[0]);
  player.MoveClockOn(days * kDayMs);
  player.Raise(CatchUp{});
}

// The client takes it with its next login.
void FinishGuide(Player& player, const std::vector<std::string>& words) {
  Require(words[0] == "done", kBadRequest, "the guide can only be done");
  PassBeginnerGuide(player);
  player.Part<GuideProgress>().onDevice = false;
}

struct CommandKind {
  std::string_view verb;
  std::string_view usage;
  void (*run)(Player&, const std::vector<std::string>&);
};

constexpr CommandKind kCommands[] = {
    {"item", "item ID COUNT", AddItems}, {"currency", "currency TYPE AMOUNT", ChangeCurrency},
    {"level", "level LEVEL", SetLevel},  {"era", "era ERA", SetEra},
    {"days", "days COUNT", MoveDaysOn},  {"guide", "guide done", FinishGuide},
};

size_t WordsOf(std::string_view usage) { return std::ranges::count(usage, ' '); }

void RunCommand(Player& player, const std::string& command) {
  std::vector<std::string> words;
  std::istringstream read(command);
  for (std::string word; read >> word;) words.push_back(word);
  Require(!words.empty(), kBadRequest, "an empty command");
  const auto kind = std::ranges::find(kCommands, words.front(), &CommandKind::verb);
  Require(kind != std::end(kCommands), kBadRequest, "unknown command: " + command);
  words.erase(words.begin());
  Require(words.size() == WordsOf(kind->usage), kBadRequest,
          fmt::format("not {}: {}", kind->usage, command));
  kind->run(player, words);
}

void Command(Player& player, const protos::Cmd_C& request, protos::Cmd_S&) {
  RequireDeveloper(player);
  Require(!request.args.empty(), kBadRequest, "no command");
  for (const std::string& command : request.args) RunCommand(player, command);
}

// The developer's mails, kept as sent: the sandbox has no other players to deliver them to.
struct SentMail {
  static constexpr char kName[] = "developer_mail";
  std::vector<Ref<protos::SendMailInfo>> sent;

  void Fields(auto& visit) { visit("sent", sent); }
};

void SendMail(Player& player, const protos::SendMailByGm_C& request, protos::SendMailByGm_S&) {
  RequireDeveloper(player);
  Require(request.infos && !request.infos->receiver.empty(), kBadRequest, "no receiver");
  player.Part<SentMail>().sent.push_back(request.infos);
}

// A developer's saved maps, by map version, as the buildings stood when each was saved: the
// initial map of an island's version, and the map of the island beside the farm. The sandbox keeps
// them with the developer's own account.
struct SavedMaps {
  static constexpr char kName[] = "developer_maps";
  std::map<int, std::vector<Building>> initial;
  std::map<int, std::vector<Building>> islands;
  // The rules of the initial regions, as the region editor sent them.
  std::map<int, std::vector<Ref<protos::InitRegionBean>>> regions;

  void Fields(auto& visit) {
    visit("initial", initial);
    visit("islands", islands);
    visit("regions", regions);
  }
};

bool OnTheIslandMap(const Building& building) {
  const auto sid = std::stoll(building->sid);
  return sid >= kIslandBuildingSid;
}

std::vector<Building> Copies(const std::vector<Building>& buildings) {
  std::vector<Building> copies;
  for (const Building& building : buildings) copies.push_back(MakeRef<protos::Building>(*building));
  return copies;
}

void SaveInitMap(Player& player, const protos::SaveInitMap_C& request, protos::SaveInitMap_S&) {
  RequireDeveloper(player);
  const auto versions = player.Rows<thornvale::Instance_Data>();
  const bool known = std::ranges::any_of(
      versions, [&](const auto& row) { return row->MapVersion == request.bversion; });
  Require(known, kNotFound, "no island of map version " + std::to_string(request.bversion));
  std::vector<Building> buildings = Buildings(player);
  std::erase_if(buildings, OnTheIslandMap);
  player.Part<SavedMaps>().initial[request.bversion] = Copies(buildings);
}

void SaveIslandMap(Player& player, const protos::SaveIslandMap_C& request,
                   protos::SaveIslandMap_S&) {
  RequireDeveloper(player);
  std::vector<Building> buildings = Buildings(player);
  std::erase_if(buildings, [](const Building& building) { return !OnTheIslandMap(building); });
  player.Part<SavedMaps>().islands[request.bversion] = Copies(buildings);
}

// The saved island map comes back as the island's buildings.
void LoadIslandMap(Player& player, const protos::LoadIslandMap_C& request,
                   protos::LoadIslandMap_S&) {
  RequireDeveloper(player);
  const auto& islands = player.Part<SavedMaps>().islands;
  const auto saved = islands.find(request.bversion);
  Require(saved != islands.end(), kNotFound,
          "no island map of version " + std::to_string(request.bversion));
  for (const Building& building : saved->second) player.updates->building.push_back(building);
}

void SaveInitRegion(Player& player, const protos::SaveInitRegion_C& request,
                    protos::SaveInitRegion_S& reply) {
  RequireDeveloper(player);
  Require(!request.initRegionBean.empty(), kBadRequest, "no regions");
  player.Part<SavedMaps>().regions[request.bversion] = request.initRegionBean;
  reply.bversion = request.bversion;
  reply.initRegionBean = request.initRegionBean;
}

// A developer's saved region rules of the island come back at the next login.
void GiveRegionsBack(Player& player, LoginData& login) {
  login.batch.saveInitRegion = SavedRegionRules(player, Profile(player).instanceId);
}

const Feature kDeveloper("developer", [](Registry& registry) {
  registry.Route(Command);
  registry.Route(SaveInitMap);
  registry.Route(SaveIslandMap);
  registry.Route(LoadIslandMap);
  registry.Route(SaveInitRegion);
  registry.On(GiveRegionsBack);
  registry.Route(SendMail);
});

}  // namespace

Ref<protos::SaveInitRegion_S> SavedRegionRules(Player& player, int island) {
  if (!player.IsDeveloper()) return nullptr;
  const auto row = player.FindRow<thornvale::Instance_Data>(island);
  if (!row) return nullptr;
  const auto& saved = player.Part<SavedMaps>().regions;
  const auto regions = saved.find(row->MapVersion);
  if (regions == saved.end()) return nullptr;
  auto rules = MakeRef<protos::SaveInitRegion_S>();
  rules->bversion = regions->first;
  rules->initRegionBean = regions->second;
  return rules;
}

bool SwapBuildingsForDeveloper(Player& player, const protos::ReplaceOrnamentBuilding_C& request,
                               protos::ReplaceOrnamentBuilding_S& reply) {
  if (!player.IsDeveloper() || request.id != std::to_string(Profile(player).instanceId))
    return false;
  for (const std::string& piece : engine::Split(request.strStream, '|')) {
    const std::vector<std::string> parts = engine::Split(piece, '_');
    Require(parts.size() == 4, kBadRequest, "not x_y_cid_turn: " + piece);
    const int x = ReadCount(parts[0]);
    const int y = ReadCount(parts[1]);
    const int cid = player.Row<thornvale::Ground_tile>(ReadCount(parts[2]))->ID;
    Building found;
    for (const Building& building : Buildings(player)) {
      if (building->x == x && building->y == y) found = building;
    }
    Require(bool(found), kNotFound, "no building at " + piece);
    found->cid = cid;
    found->turnFlag = ReadCount(parts[3]);
    ReportBuilding(player, found);
    const auto& placed = reply.buildingInfos.emplace_back(MakeRef<protos::batchBuildInfo>());
    placed->sid = found->sid;
    placed->cid = cid;
    placed->x = x;
    placed->y = y;
    placed->isTurn = found->turnFlag;
  }
  return true;
}

}  // namespace sandbox
