#include <charconv>
#include <sstream>

#include "protos/island.h"
#include "protos/mail.h"
#include "protos/map_tools.h"
#include "sandbox/rules/assets.h"
#include "sandbox/server/feature.h"
#include "tables/Item.h"

// The developer tools' requests. They grant goods and change what every player starts with, so
// they are granted only to the players that the sandbox is told are developers (--developer).
namespace sandbox {
namespace {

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

// The map saves need a server that keeps the maps of every island version.
template <class Request, class Reply>
void NotKeptHere(Player& player, const Request&, Reply&) {
  RequireDeveloper(player);
  Refuse(kNotReady, std::string(Request::kType.name) + " is not kept by the sandbox");
}

const Feature kDeveloper("developer", [](Registry& registry) {
  registry.Route(Command);
  registry.Route(NotKeptHere<protos::SaveInitMap_C, protos::SaveInitMap_S>);
  registry.Route(NotKeptHere<protos::SaveIslandMap_C, protos::SaveIslandMap_S>);
  registry.Route(NotKeptHere<protos::LoadIslandMap_C, protos::LoadIslandMap_S>);
  registry.Route(SendMail);
});

}  // namespace
}  // namespace sandbox
