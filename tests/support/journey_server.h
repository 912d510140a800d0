#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "engine/device/http.h"
#include "sandbox/rules/assets.h"
#include "sandbox/server/server.h"
#include "tests/support/paths.h"

namespace thornvale {

// The sandbox in memory, and the network between it and the client.
class JourneyServer {
 public:
  static constexpr int kAnyRequest = 0;
  static constexpr int kAlways = 1 << 30;

  // One send of the client's, whether or not it arrived.
  struct Send {
    int id = 0;  // 0 for a download.
    int line = 0;
    int64_t time = 0;
    bool isResend = false;
    HttpRequest http;
    std::string outcome;
    // Read from the body on each call: the journey keeps every send, and counted objects kept
    // here would look like growth in the client (see RefCounted::LiveCount).
    Ref<protos::Common_request_C> Envelope() const;
  };
  // Stands between the client and the sandbox, which it reaches, or not, through `pass`.
  using Interceptor = std::function<sandbox::HttpReply(
      const Send& send, const std::function<sandbox::HttpReply()>& pass)>;

  JourneyServer();

  // The player's state. Before the login, changes are simply there; after it, the client learns of
  // them with its next reply (see JourneyPlayer::Sync).
  void Arrange(const std::function<void(sandbox::Player&)>& change);
  // The player's schedule of activities began that long ago, so that those that open some time
  // into it are running, or have ended.
  void StartActivitiesAgo(int64_t ms);
  void Give(const sandbox::Asset& asset);
  void Give(const sandbox::Assets& assets);
  // Makes the held amount just so: `server.Set(sandbox::Coins(0))`.
  void Set(const sandbox::Asset& asset);
  void Set(const sandbox::Assets& assets);
  // Grants this player's developer requests, as the sandbox's --developer does.
  void ListAsDeveloper() { _backend->developers.insert(Uid()); }
  // Both the account level and the one that opens features.
  void SetLevel(int level);
  // An account level and an era apart, as a save whose era lags its level, before it logs in.
  void SetLevelAndEra(int level, int era);
  // Sends developer commands, such as "days 39", for this player as the sandbox's command tool
  // does; the client learns of them with its next reply. A refused command fails the journey.
  void Command(const std::vector<std::string>& commands);
  // Hands out a task of the chain in place of the player's first running one, as when it is done.
  void HandOutTask(int taskId);

  // What `look`, given the sandbox::Player, returns.
  auto Look(const auto& look) {
    std::decay_t<decltype(look(std::declval<sandbox::Player&>()))> seen{};
    Backend().Inspect(Uid(), [&](sandbox::Player& player) { seen = look(player); });
    return seen;
  }
  int Balance(int currency);
  int Coins() { return Balance(sandbox::kCoins); }
  int Diamonds() { return Balance(sandbox::kDiamonds); }
  int Energy() { return Balance(sandbox::kEnergy); }
  int Stock(int itemCid);
  // The player's buildings of the kind.
  int Owned(int buildingCid);
  // The level of the first of them.
  int BuildingLevel(int buildingCid);
  Ref<protos::User> Profile();
  int64_t Uid();

  // The requests sent since the journey began or since Forget, resends aside.
  template <class Request>
  std::vector<Ref<Request>> All() const {
    std::vector<Ref<Request>> requests;
    for (const Send& send : Sends(Request::kId)) {
      if (!send.isResend)
        requests.push_back(protos::Parse<Request>(send.Envelope()->data->info.value()));
    }
    return requests;
  }
  template <class Request>
  int Count() const {
    return static_cast<int>(All<Request>().size());
  }
  // Fails the journey unless there is exactly one.
  template <class Request>
  Ref<Request> Only() const {
    RequireOne(Count<Request>(), Request::kType.name);
    return All<Request>().front();
  }
  // With the resends.
  std::vector<Send> Sends(int id = kAnyRequest) const;
  void Forget() { _forgotten = _sends.size(); }

  // The request is applied, but its reply waits for Release. The client waits 15 s at most.
  template <class Request>
  void Hold() {
    _holding.push_back(Request::kId);
  }
  void Release();
  // Each reply waits for as many seconds of the shared clock as `lag` gives for its send; 0 lets it
  // through at once. The request is applied at once. What waits counts as traffic, unlike a held
  // reply, and still comes after Mend.
  void Delay(std::function<double(const Send&)> lag) { _lag = std::move(lag); }
  // Each reply to a `Request` waits so many seconds; the other replies come at once.
  template <class Request>
  void DelayRepliesTo(double seconds) {
    Delay([seconds](const Send& send) { return send.id == Request::kId ? seconds : 0.0; });
  }
  // The request is applied, but the connection breaks before the reply.
  template <class Request>
  void Drop(int times = 1) {
    Intercept(Request::kId, times, [](const Send&, const auto& pass) {
      pass();
      return sandbox::HttpReply{sandbox::HttpReply::kCutOff};
    });
  }
  // The request is not applied, and is answered with that error state.
  template <class Request>
  void Refuse(int state = sandbox::kBadRequest, int times = 1) {
    Intercept(Request::kId, times,
              [state](const Send& send, const auto&) { return Refusal(send, state); });
  }
  // The request is not applied, and is answered with that HTTP status and body.
  template <class Request>
  void Answer(int status, std::string body = "", int times = 1) {
    Intercept(Request::kId, times,
              [=](const Send&, const auto&) { return sandbox::HttpReply{status, body}; });
  }
  // The request is applied, and its reply changed on the way.
  template <class Request>
  void Rewrite(std::function<void(protos::Common_response_S&)> change, int times = 1) {
    Intercept(Request::kId, times,
              [change](const Send&, const auto& pass) { return Rewritten(pass(), change); });
  }
  void Intercept(int id, int times, Interceptor interceptor);
  // What an interceptor answers to refuse `send` with that error state.
  static sandbox::HttpReply Refusal(const Send& send, int state);
  // Nothing gets through on line 0 or 1.
  void CutLine(int line) { _lineIsCut.at(line) = true; }
  // Ends all of the above but Hold.
  void Mend();
  // Whether what the client sends goes nowhere and counts for nothing, as from a client that is
  // no more.
  void Unplug(bool unplugged) { _unplugged = unplugged; }

  // Before anything is arranged: the players are kept in a file, as the sandbox program keeps them,
  // so that the sandbox can be stopped and started again.
  void KeepPlayersOnDisk();
  // Stops the sandbox as a server shut down mid-request: the replies on their way are lost, though
  // their requests were applied, and nothing gets through until Start.
  void Stop();
  // A new sandbox on the same players, which knows only what they had committed.
  void Start();
  bool IsDown() const { return !_backend; }

  // A refusal by the sandbox's own rules fails the journey, unless it is expected; then it must
  // come.
  void ExpectRefusal(int state) { _expectedRefusals.emplace(state, false); }
  // For a player who races the replies: the sandbox's refusals are no failure, only told in
  // Refusals. Its faults still fail the journey.
  void AllowRefusals() { _refusalsAllowed = true; }
  const std::vector<std::string>& Refusals() const { return _refusals; }

  // Maintenance, forced and hot updates, and whether logs are collected.
  sandbox::Gateway& Gateway() { return Backend().gateway; }
  // Files put here are served at Gateway().downloadAddress.
  std::filesystem::path Downloads() const { return _downloads.Path(); }
  sandbox::Server& Backend();
  // Milliseconds since the Unix epoch, for client and server alike.
  int64_t Now() const { return _now; }

  // For the harness.
  void SetNow(int64_t now) { _now = now; }
  static std::string ClientSettings();
  static std::string GameAddress(int line);
  std::shared_ptr<HttpTransport> Connect();
  int HeldCount() const;
  // Replies held or delayed whose requests the sandbox has applied.
  int OnTheirWay() const;
  std::vector<std::string> Problems() const;
  std::string DescribeLastRequests() const;

 private:
  class Wire;
  struct Interception {
    int id;
    int times;
    Interceptor interceptor;
  };
  struct HeldReply {
    Ref<HttpTransfer> transfer;
    sandbox::HttpReply reply;
    int64_t due = 0;  // For a delayed one.
  };

  static void RequireOne(int count, std::string_view name);
  static sandbox::HttpReply Rewritten(
      const sandbox::HttpReply& reply,
      const std::function<void(protos::Common_response_S&)>& change);
  void Carry(const Ref<HttpTransfer>& transfer);
  Send Describe(const HttpRequest& request) const;
  sandbox::HttpReply Reach(const Send& send);
  void Note(const sandbox::Notice& notice);
  void DeliverDue();
  sandbox::Server::Options BackendOptions();

  std::atomic<int64_t> _now;
  ScratchFolder _downloads;
  std::string _database = sandbox::Store::kInMemory;
  std::optional<ScratchFolder> _databaseFolder;
  // Empty while the sandbox is stopped, when these keep its settings.
  std::optional<sandbox::Server> _backend;
  sandbox::Gateway _gateway;
  std::set<int64_t> _developers;
  int64_t _uid = 0;
  int _commandsSent = 0;
  std::vector<Send> _sends;
  size_t _forgotten = 0;
  std::vector<Interception> _interceptions;
  std::array<bool, 2> _lineIsCut{};
  std::vector<int> _holding;
  std::vector<HeldReply> _held;
  std::function<double(const Send&)> _lag;
  std::vector<HeldReply> _delayed;
  std::map<int, bool> _expectedRefusals;  // Whether each has come.
  std::vector<std::string> _problems;
  bool _refusalsAllowed = false;
  bool _unplugged = false;
  std::vector<std::string> _refusals;
};

}  // namespace thornvale
