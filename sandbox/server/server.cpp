/*
 * Answers HTTP requests one at a time: a POST carries a message, anything else is a download.
 * `Post` decodes the envelope and `Dispatch` passes it to the log, the gateway, `LogIn` or `Play`;
 * failures travel as exceptions, which `Post` turns into a state or an HTTP status. Changes to a
 * player's parts follow one path: begin a transaction, open the player, run events and the route,
 * save, commit. `Play` also stores the outcome under the request's key, so that a resend gets the
 * first reply and is not applied twice.
 */
#include "sandbox/server/server.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/rand.h>

#include <algorithm>
#include <fstream>

#include "net/messages/proto_map.h"
#include "protos/gateway.h"
#include "protos/map_tools.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/profile.h"

namespace sandbox {
namespace {

namespace fs = std::filesystem;

constexpr int kNotFoundStatus = 404;
constexpr int kTestPlatform = 0;
constexpr int kVisitorPlatform = 999;
constexpr size_t kTokenBytes = 24;

// Ends a request with a bare HTTP status, unlike a `Refusal`, which reaches the client as a state
// inside an ordinary envelope. It is not a `std::exception`, so the general handler in `Post` does
// not catch it.
struct TokenRefused {};

protos::Bytes ToBytes(const std::string& text) { return {text.begin(), text.end()}; }

std::string Encode(const protos::Message& message) {
  const protos::Bytes bytes = protos::Serialize(message);
  return {bytes.begin(), bytes.end()};
}

// A missing payload counts as an empty one.
protos::Bytes Inner(const protos::CommonData& data) { return data.info.value_or(protos::Bytes()); }

bool IsPathOf(int requestId, const std::string& path) {
  const auto* route = thornvale::ProtoMap::Get(requestId);
  return route && path == "/" + std::string(route->url);
}

bool IsLogin(int requestId) {
  return requestId == protos::Login_C::kId || requestId == protos::LoginByAuth_C::kId ||
         requestId == protos::LoginByToken_C::kId;
}

// What the command tool or an arrangement changed and no reply has yet carried to the player's
// client: kept with the player, so that a sandbox that stops and starts again loses none of it.
struct Untold {
  static constexpr char kName[] = "untold";
  Ref<protos::Updates> updates;
  Ref<protos::Removes> removes;

  void Fields(auto& visit) {
    visit("updates", updates);
    visit("removes", removes);
  }
};

// The round trip through bytes makes a deep copy. Plain assignment would leave the player and the
// saved part pointing at one message, and whatever a feature then added to the reply would change
// the part too.
void AttachUntold(Player& player) {
  const Untold& untold = player.Part<Untold>();
  if (untold.updates)
    player.updates = protos::Parse<protos::Updates>(protos::Serialize(*untold.updates));
  if (untold.removes)
    player.removes = protos::Parse<protos::Removes>(protos::Serialize(*untold.removes));
}

// Replaces the record without losing older entries, provided that `AttachUntold` ran first and put
// them into the player's updates and removes.
void KeepUntold(Player& player) { player.Part<Untold>() = {player.updates, player.removes}; }
void ForgetUntold(Player& player) { player.Part<Untold>() = {}; }

// The client keeps the updates of these replies and applies them again whenever it returns.
bool IsCachedByClient(int requestId) {
  return requestId == protos::LoginReqData_C::kId ||
         requestId == protos::SwitchInstanceReqData_C::kId;
}

std::string MakeToken() {
  // The 24 random bytes become a text of 48 hex digits.
  protos::Bytes bytes(kTokenBytes);
  if (RAND_bytes(bytes.data(), kTokenBytes) != 1) throw std::runtime_error("no randomness");
  return saved_form::ToHex(bytes);
}

// Builds the key under which the store knows an account. The platform number comes first, so id 7
// gives "0:7" on one platform and "999:7" on the other. `LoginByToken_C` must not come here, as it
// would be parsed as the wrong message; `Authenticate` deals with it beforehand.
std::string AccountOf(const protos::CommonData& data) {
  if (data.protoId == protos::Login_C::kId) {
    const auto login = Registry::ParseRequest<protos::Login_C>(Inner(data));
    Require(!login->loginId.empty(), kBadLogin, "no account id");
    return fmt::format("{}:{}", kTestPlatform, login->loginId);
  }
  const auto login = Registry::ParseRequest<protos::LoginByAuth_C>(Inner(data));
  Require(!login->id.empty(), kBadLogin, "no account id");
  if (login->platformId == kTestPlatform || login->platformId == kVisitorPlatform) {
    return fmt::format("{}:{}", login->platformId, login->id);
  }
  // A platform's sign-in names its account and hands over that account's secret.
  Require(!login->avatar.empty() && !login->token.empty(), kBadLogin, "no platform account");
  return Store::PlatformAccount(login->platformId, login->avatar, login->token);
}

std::string Pong(const std::string& body, int64_t now) {
  const auto pong = MakeRef<protos::Pong>();
  pong->flag = Registry::ParseRequest<protos::Ping>(ToBytes(body))->flag;
  pong->serverTime = now;
  return Encode(*pong);
}

}  // namespace

Server::Server(Options options)
    : _options(std::move(options)),
      _store(_options.database),
      _tables(_options.packedContent),
      _chance(_options.seed) {}

int Server::UsualReplyId(int requestId) {
  if (IsLogin(requestId)) return protos::Login_S::kId;
  // Steps away from zero on either side: 5 gives 6, and -5 gives -6. `Play` replaces this guess
  // once it has found the route, so it matters for replies that fail before then.
  return requestId < 0 ? requestId - 1 : requestId + 1;
}

// The lock keeps requests from overlapping when they arrive on several threads. `_now` grows by at
// least 1 ms each time: if the clock reads 5000 for two requests running, they get 5000 and 5001,
// and a clock that is set back does not take `_now` with it.
HttpReply Server::Handle(const HttpRequest& request) {
  const std::scoped_lock lock(_mutex);
  // The client takes a record only from a reply that is not older than the last that named it.
  _now = std::max(_now + 1, _options.clock());
  return request.method == "POST" ? Post(request) : Download(request.path);
}

HttpReply Server::Download(const std::string& path) const {
  if (!path.starts_with(kDownloadsPath) || _options.downloads.empty()) return {kNotFoundStatus};
  // `c_str` ends the name at an embedded zero character, so the checks below see the same name as
  // the file system. `relative_path` drops a leading slash; joined to the folder with one, the
  // name would replace the folder instead of extending it.
  const fs::path name = fs::path(path.substr(sizeof(kDownloadsPath) - 1).c_str()).relative_path();
  std::error_code error;
  if (std::ranges::count(name, "..") > 0 ||
      !fs::is_regular_file(_options.downloads / name, error)) {
    return {kNotFoundStatus};
  }
  std::ifstream file(_options.downloads / name, std::ios::binary);
  return {.body = {std::istreambuf_iterator<char>(file), {}}};
}

HttpReply Server::Post(const HttpRequest& posted) {
  // Stays 0 until `LogIn` or `Play` has established the player. `ReplyTime` uses it to choose
  // between the server's time and that player's clock.
  _answered = 0;
  const auto response = MakeRef<Response>();
  response->data = MakeRef<protos::CommonData>();
  response->data->info.emplace();
  int requestId = 0;
  try {
    // A ping is posted without an envelope, so it has to be recognised by its path before the body
    // is parsed as a `Request`.
    if (IsPathOf(protos::Ping::kId, posted.path)) return {.body = Pong(posted.body, _now)};
    const auto request = Registry::ParseRequest<Request>(ToBytes(posted.body));
    Require(bool(request->data), kBadRequest, "an envelope without a message");
    requestId = request->data->protoId;
    response->sn = request->sn;
    response->msgNo = request->msgNo;
    response->instanceId = request->instanceId;
    // Set before dispatching, so that a reply to a failed request has an id as well.
    response->data->protoId = UsualReplyId(requestId);
    Dispatch(*request, posted.path, *response);
  } catch (const TokenRefused&) {
    Log(Notice::Kind::Refusal, kTokenRefused, fmt::format("request {}: wrong token", requestId));
    return {kTokenRefused};
  } catch (const Refusal& refusal) {
    // This handler must stay ahead of the one for `std::exception`, from which `Refusal` descends;
    // otherwise refusals would be reported as server faults.
    response->state = refusal.state;
    LogRefusal(requestId, refusal);
  } catch (const std::exception& error) {
    response->state = kServerFault;
    Log(Notice::Kind::Fault, kServerFault, fmt::format("request {}: {}", requestId, error.what()));
  }
  if (response->state != 0) {
    // Drops whatever was filled in before the failure, so that the client applies nothing from a
    // request that was undone.
    response->data->info.emplace();
    response->updates = nullptr;
    response->removes = nullptr;
  }
  // A reply told again keeps the time that it was first given.
  if (response->unixTime == 0) response->unixTime = ReplyTime(_answered);
  return {.body = Encode(*response)};
}

void Server::Dispatch(const Request& request, const std::string& path, Response& response) {
  const int id = request.data->protoId;
  Require(IsPathOf(id, path), kNoSuchRoute, "posted to a path that is not its own");
  // Logs and the gateway's requests are handled before any token is looked at, so a client can
  // send them without being logged in. A log's reply keeps the empty payload from `Post`.
  if (id == protos::SendLogToServer_C::kId || id == protos::SendPointToServer_C::kId) {
    TakeLog(request);
  } else if (auto reply = gateway.Answer(id, Inner(*request.data), _now)) {
    response.data->info = std::move(reply);
  } else if (IsLogin(id)) {
    LogIn(request, response);
  } else {
    Play(request, response);
  }
}

void Server::TakeLog(const Request& request) {
  const protos::Bytes bytes = Inner(*request.data);
  Log(Notice::Kind::ClientLog, 0,
      request.data->protoId == protos::SendLogToServer_C::kId
          ? protos::ToJson(*Registry::ParseRequest<protos::SendLogToServer_C>(bytes))
          : protos::ToJson(*Registry::ParseRequest<protos::SendPointToServer_C>(bytes)));
}

// Logging in changes nothing that a second time would double, so a resend is simply handled again.
void Server::LogIn(const Request& request, Response& response) {
  Store::Transaction transaction(_store);
  // Done inside the transaction, so that a new player, its account link and its token are kept
  // only if the rest of the login succeeds.
  const auto [uid, token, isNewAccount] = Authenticate(*request.data);
  _answered = uid;
  Player player = Open(uid);
  player.Raise(CatchUp{});
  // Discards what catching up reported, because the `Login` hooks put in the whole state afresh.
  // Untold changes are forgotten below for the same reason.
  player.updates = MakeRef<protos::Updates>();

  const auto reply = MakeRef<protos::Login_S>();
  reply->uid = uid;
  reply->token = token;
  reply->isNewAccount = isNewAccount;
  reply->loginResponseData = MakeRef<protos::LoginResponseData>();
  player.Raise(Login{*reply, *reply->loginResponseData});
  ReportOpeningBalances(player);
  ForgetUntold(player);
  player.Save();
  transaction.Commit();

  response.data->info = protos::Serialize(*reply);
  response.updates = player.updates;
}

Server::Credentials Server::Authenticate(const protos::CommonData& data) {
  if (data.protoId == protos::LoginByToken_C::kId) {
    const auto login = Registry::ParseRequest<protos::LoginByToken_C>(Inner(data));
    Require(_store.TokenMatches(login->uid, login->token), kBadLogin, "wrong token");
    // Hands back the token that was presented; the other ways of logging in issue a new one.
    return {.uid = login->uid, .token = login->token};
  }
  const std::string account = AccountOf(data);
  std::optional<int64_t> uid = _store.FindAccount(account);
  const bool isNewAccount = !uid;
  if (isNewAccount) {
    // A first login may take over a player without an account, such as `AddPlayer` makes, before a
    // new one is created. Either way the account is reported as new.
    uid = _store.FindUnclaimedPlayer();
    if (!uid) uid = CreatePlayer();
    _store.LinkAccount(account, *uid);
  }
  const std::string token = MakeToken();
  _store.SetToken(*uid, token);
  return {.uid = *uid, .token = token, .isNewAccount = isNewAccount};
}

// Begins no transaction of its own: `LogIn` and `AddPlayer` both hold one when they get here.
int64_t Server::CreatePlayer() {
  Player player = Open(_store.AddPlayer());
  player.Raise(NewPlayer{});
  player.Save();
  return player.Uid();
}

void Server::Play(const Request& request, Response& response) {
  const int id = request.data->protoId;
  const bool fromCommandTool = IsFromCommandTool(request);
  // Both ways lead to a checked uid: the tool has already shown its key, and a client must match
  // its token below.
  const int64_t uid = fromCommandTool ? CommandToolsPlayer(request.uid) : request.uid;
  if (!fromCommandTool && !_store.TokenMatches(uid, request.token)) {
    // A client that quits before it has logged in says goodbye all the same.
    if (id == protos::SendOffLineInfo_C::kId) return;
    throw TokenRefused();
  }
  // Set only after the token check, so a refused token does not bring in the player's clock.
  _answered = uid;
  const Registry::Handler* route = _registry.FindRoute(id);
  // `Get` finds an entry here, because `Dispatch` has already required the path to match this id.
  if (!route) Refuse(kNoSuchRoute, fmt::format("no route {}", thornvale::ProtoMap::Get(id)->url));
  response.data->protoId = route->replyId;

  // A resend is recognised by the same player, `sn` and `msgNo`. It must be looked up before the
  // transaction, as applying it again would double its changes.
  const RequestKey key{uid, request.sn, request.msgNo};
  if (const auto outcome = _store.FindOutcome(key)) return Replay(*outcome, response);
  try {
    Store::Transaction transaction(_store);
    Apply(uid, request, *route, response, fromCommandTool);
    // Kept with the outcome, so that a resend is told the time of the first reply; taken after
    // the request, which may have moved the player's clock.
    response.unixTime = ReplyTime(uid);
    // Saved in the same transaction as the changes, so that neither can be kept without the other.
    _store.SaveOutcome(key, Encode(response));
    transaction.Commit();
  } catch (const Refusal& refusal) {
    // By now the transaction has ended without a commit, so this save stands by itself and a
    // resend is refused in the same way. Other exceptions store no outcome, so a resend after a
    // fault is tried afresh.
    response.state = refusal.state;
    _store.SaveOutcome(key, Encode(response));
    throw;
  }
}

// The developers' command tool speaks for a player with the key that the sandbox gave its
// machine, and only on the command route, whose commands ask for a developer's account.
bool Server::IsFromCommandTool(const Request& request) const {
  // An empty key turns the tool off; without that test an empty token would match it. The sizes
  // are compared first because `CRYPTO_memcmp` reads `key.size()` bytes from both sides. It takes
  // the same time wherever the bytes differ.
  const std::string& key = _options.developerKey;
  return request.data->protoId == protos::Cmd_C::kId && !key.empty() &&
         request.token.size() == key.size() &&
         CRYPTO_memcmp(request.token.data(), key.data(), key.size()) == 0;
}

// The tool names its player, or leaves it to the sandbox when one player alone is signed in.
int64_t Server::CommandToolsPlayer(int64_t uid) {
  if (uid != 0) {
    Require(_store.HasPlayer(uid), kNotFound, fmt::format("no player {}", uid));
    return uid;
  }
  const std::vector<int64_t> signedIn = _store.SignedInPlayers();
  Require(!signedIn.empty(), kNotFound, "no player has signed in yet");
  Require(signedIn.size() == 1, kBadRequest,
          fmt::format("{} players have signed in; name one", signedIn.size()));
  return signedIn.front();
}

void Server::Apply(int64_t uid, const Request& request, const Registry::Handler& route,
                   Response& response, bool fromCommandTool) {
  const int id = request.data->protoId;
  // The client replays a cached reply, so a change carried in one would be applied again. Untold
  // changes and catching up are therefore left for the next request of another kind.
  const bool carriesChanges = !IsCachedByClient(id);
  Player player = Open(uid);
  player.envelopeIsland = request.instanceId;
  if (carriesChanges) {
    // Comes before the events and the route, so that older changes are in the message when newer
    // ones are added.
    AttachUntold(player);
    player.Raise(CatchUp{});
  }
  protos::Bytes reply = route.answer(player, Inner(*request.data));
  // Runs after the route but before saving, so that what the hooks change is both stored and told
  // in this reply.
  if (carriesChanges) player.Raise(BeforeReply{id});
  // The tool's reply goes to the tool, so the player's client learns of it with its next one.
  if (fromCommandTool) {
    KeepUntold(player);
  } else if (carriesChanges) {
    ForgetUntold(player);
  }
  player.Save();
  response.data->info = std::move(reply);
  response.updates = player.updates;
  response.removes = player.removes;
}

// The first reply as it was, time and all: what the client heard of since is newer than it.
void Server::Replay(const std::string& outcome, Response& response) {
  // `sn`, `msgNo` and `instanceId` stay as `Post` copied them from the resend; the first two are
  // part of the key and so equal those of the first reply.
  const auto first = protos::Parse<Response>(ToBytes(outcome));
  response.state = first->state;
  response.data = first->data;
  response.removes = first->removes;
  response.updates = first->updates;
  response.unixTime = first->unixTime;
}

int64_t Server::AddPlayer() {
  const std::scoped_lock lock(_mutex);
  Store::Transaction transaction(_store);
  const int64_t uid = CreatePlayer();
  transaction.Commit();
  return uid;
}

// Runs `change` under the lock and commits only if it returns normally. The client hears of the
// result with a later reply, by way of the untold record.
void Server::Arrange(int64_t uid, const std::function<void(Player&)>& change) {
  const std::scoped_lock lock(_mutex);
  Store::Transaction transaction(_store);
  Player player = Open(uid);
  AttachUntold(player);
  change(player);
  KeepUntold(player);
  player.Save();
  transaction.Commit();
}

// Does not call `Save`, so changes that `look` makes to parts vanish with the `Player`.
void Server::Inspect(int64_t uid, const std::function<void(Player&)>& look) {
  const std::scoped_lock lock(_mutex);
  Player player = Open(uid);
  look(player);
}

void Server::RevokeToken(int64_t uid) {
  const std::scoped_lock lock(_mutex);
  _store.SetToken(uid, "");
}

Player Server::Open(int64_t uid) {
  // `_now` moves only when a request arrives, so for calls such as `Arrange` the clock may be well
  // ahead of it. Within a request the maximum keeps the player's time from falling behind `_now`.
  return Player({_store, _registry, _tables, _chance, developers, everyoneIsDeveloper}, uid,
                std::max(_now, _options.clock()));
}

// The time on the answered player's clock, which a developer may have moved on.
int64_t Server::ReplyTime(int64_t uid) {
  // Opens the player anew to read the saved clock, so a change to it must be saved beforehand.
  // `Post` calls this outside its `try` block, hence the fallback to `_now` when loading fails.
  if (uid == 0) return _now;
  try {
    return Open(uid).Now();
  } catch (const std::exception& error) {
    Log(Notice::Kind::Fault, kServerFault, fmt::format("the clock of {}: {}", uid, error.what()));
    return _now;
  }
}

void Server::Log(Notice::Kind kind, int state, std::string text) const {
  if (_options.log) _options.log({kind, state, std::move(text)});
}

// The text of a refusal goes no further than this log; the client is sent only the state.
void Server::LogRefusal(int requestId, const Refusal& refusal) const {
  Log(refusal.state == kNoSuchRoute ? Notice::Kind::Fault : Notice::Kind::Refusal, refusal.state,
      fmt::format("request {} refused with {}: {}", requestId, refusal.state, refusal.what()));
}

}  // namespace sandbox
