#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <random>
#include <set>
#include <string>

#include "sandbox/server/exchange.h"
#include "sandbox/server/feature.h"
#include "sandbox/server/gateway.h"
#include "sandbox/server/store.h"

namespace sandbox {

// One line of the server's log.
struct Notice {
  enum class Kind {
    Refusal,    // A rule said no.
    Fault,      // A missing route, or an error of the server's own.
    ClientLog,  // Sent to the log server.
  };
  Kind kind;
  int state;
  std::string text;
};

// The login gateway, game server, log server and download host behind one door. Any thread may
// call it; requests are handled one at a time.
class Server {
 public:
  static constexpr int kTokenRefused = 602;
  static constexpr char kDownloadsPath[] = "/downloads/";

  struct Options {
    std::string database = Store::kInMemory;
    std::filesystem::path packedContent;
    std::filesystem::path downloads;
    std::function<int64_t()> clock;  // Milliseconds since the Unix epoch.
    std::function<void(const Notice&)> log;
    uint32_t seed = 1;
    // What the developers' command tool presents in place of a player's token, on the command
    // route alone; empty, it is not let in.
    std::string developerKey;
  };

  explicit Server(Options options);

  // Set these before clients come, or from the only thread.
  Gateway gateway;
  // The players whose developer requests are granted; every other player's are refused.
  std::set<int64_t> developers;
  // Grants every player's developer requests, as on a tester's own save.
  bool everyoneIsDeveloper = false;

  // The id of the reply to a request whose route does not say otherwise.
  static int UsualReplyId(int requestId);

  // Never throws.
  HttpReply Handle(const HttpRequest& request);

  // Makes the player whom the next unknown account gets.
  int64_t AddPlayer();
  // Changes a player outside any request; a client that is logged in learns of it with its next
  // reply.
  void Arrange(int64_t uid, const std::function<void(Player&)>& change);
  // Looks at a player and changes nothing.
  void Inspect(int64_t uid, const std::function<void(Player&)>& look);
  void RevokeToken(int64_t uid);

 private:
  using Request = protos::Common_request_C;
  using Response = protos::Common_response_S;

  HttpReply Download(const std::string& path) const;
  HttpReply Post(const HttpRequest& posted);
  void Dispatch(const Request& request, const std::string& path, Response& response);
  void TakeLog(const Request& request);
  void LogIn(const Request& request, Response& response);
  struct Credentials {
    int64_t uid = 0;
    std::string token;
    bool isNewAccount = false;  // the account was linked to a player at this login
  };
  Credentials Authenticate(const protos::CommonData& data);
  int64_t CreatePlayer();
  void Play(const Request& request, Response& response);
  bool IsFromCommandTool(const Request& request) const;
  int64_t CommandToolsPlayer(int64_t uid);
  void Apply(int64_t uid, const Request& request, const Registry::Handler& route,
             Response& response, bool fromCommandTool);
  int64_t ReplyTime(int64_t uid);
  void Replay(const std::string& outcome, Response& response);
  Player Open(int64_t uid);
  void Log(Notice::Kind kind, int state, std::string text) const;
  void LogRefusal(int requestId, const Refusal& refusal) const;

  Options _options;
  std::mutex _mutex;
  Store _store;
  Registry _registry;
  thornvale::LocalModelManager _tables;
  std::mt19937 _chance;
  int64_t _now = 0;
  // The player whom the reply being made answers, once known.
  int64_t _answered = 0;
};

}  // namespace sandbox
