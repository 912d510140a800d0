#include <algorithm>
#include <charconv>
#include <map>
#include <sstream>

#include "protos/island.h"
#include "protos/mail.h"
#include "protos/map_tools.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/building_records.h"
#include "sandbox/server/feature.h"
#include "tables/Instance.h"
#include "tables/Item.h"

// The developer tools' requests. They grant goods and change what every player starts with, so
// they are granted only to the players that the sandbox is told are developers (--developer).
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

// "item {id} {count}": the only command that the client sends.
void RunCommand(Player& player, const std::string& command) {
  std::istringstream words(command);
  std::string verb, id, count, extra;
  words >> verb >> id >> count >> extra;
  Require(verb == "item" && !count.empty() && extra.empty(), kBadRequest,
          "unknown command: " + command);
  const int cid = player.Row<thornvale::Item_items>(ReadCount(id))->id;
  const int num = ReadCount(count);
  Require(num > 0, kBadRequest, "no items to add: " + command);
  Grant(player, Items(cid, num));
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

  void Fields(auto& visit) {
    visit("initial", initial);
    visit("islands", islands);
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

const Feature kDeveloper("developer", [](Registry& registry) {
  registry.Route(Command);
  registry.Route(SaveInitMap);
  registry.Route(SaveIslandMap);
  registry.Route(LoadIslandMap);
  registry.Route(SendMail);
});

}  // namespace
}  // namespace sandbox
