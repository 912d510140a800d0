/*
 * Plays the server side of a journey in the test's own process: the client's transport hands
 * requests straight to a sandbox backend. Carry has Reach work out the reply at once, records the
 * request, and then finishes the transfer now, after a lag, or on Release. Delayed replies fall
 * due by the server's own clock and go out when the transport is polled. The same object changes
 * and reads the player's state directly in the backend, and the first call of Uid creates that
 * player. Notices from the backend are sorted as they come, and Problems reports those that were
 * not expected.
 */
#include "tests/support/journey_server.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "net/messages/proto_map.h"
#include "protos/map_tools.h"
#include "sandbox/activities.h"
#include "sandbox/characters.h"
#include "sandbox/guide.h"
#include "sandbox/mail.h"
#include "sandbox/rankings.h"
#include "sandbox/rules/building_records.h"
#include "sandbox/rules/profile.h"
#include "sandbox/sign_in.h"
#include "sandbox/tasks.h"

namespace thornvale {
namespace {

constexpr int64_t kFirstMorning = 1'803'895'200'000;  // Monday 1 March 2027, 10:00 UTC.
// Given to the sandbox in its options and sent by Command as its token, so both must use this one
// constant.
constexpr char kDeveloperKey[] = "journey developer key";
constexpr size_t kRequestsShown = 12;

protos::Bytes ToBytes(const std::string& text) { return {text.begin(), text.end()}; }

sandbox::HttpReply ToReply(const protos::Common_response_S& response) {
  const protos::Bytes bytes = protos::Serialize(response);
  return {.body = {bytes.begin(), bytes.end()}};
}

// The search starts behind "://", or it would stop at the scheme's own slashes. A query stays part
// of the path.
std::string PathOf(const std::string& url) {
  const size_t slash = url.find('/', url.find("://") + 3);
  return slash == std::string::npos ? "/" : url.substr(slash);
}

// Honours "Range: bytes=N-", as the sandbox's listener does.
sandbox::HttpReply CutToRange(sandbox::HttpReply reply, const HttpRequest& request) {
  const std::string range = FindHeader(request.headers, "Range");
  if (range.empty() || reply.status != 200) return reply;
  // For "bytes=100-" the number ends at the dash, so a body of 250 bytes gives its last 150 with
  // status 206. A start equal to the size has nothing left to send and gives 416.
  const size_t start = std::stoull(range.substr(range.find('=') + 1));
  if (start >= reply.body.size()) return {416};
  return {206, reply.body.substr(start)};
}

// kCutOff is a mark for a broken connection, not an HTTP status, so it must end the transfer as an
// error and never reach Respond.
void Finish(HttpTransfer& transfer, const sandbox::HttpReply& reply) {
  if (reply.status == sandbox::HttpReply::kCutOff) {
    transfer.End(HttpState::Error, "The connection broke");
  } else {
    transfer.Respond(reply.status, reply.body,
                     {{"Content-Length", std::to_string(reply.body.size())}});
  }
}

}  // namespace

// Holds a plain reference, so the JourneyServer must outlive each client that was given this
// transport.
class JourneyServer::Wire : public HttpTransport {
 public:
  explicit Wire(JourneyServer& server) : _server(server) {}
  void Start(Ref<HttpTransfer> transfer) override { _server.Carry(transfer); }
  void Poll() override { _server.DeliverDue(); }

 private:
  JourneyServer& _server;
};

// BackendOptions reads _database and _downloads, so the class must declare both before _backend,
// as members are built in that order.
JourneyServer::JourneyServer() : _now(kFirstMorning), _backend(BackendOptions()) {
  _backend->gateway.gameAddresses = GameAddress(0) + "|" + GameAddress(1);
  _backend->gateway.downloadAddress = "https://files.test:443/downloads/";
}

sandbox::Server::Options JourneyServer::BackendOptions() {
  return {.database = _database,
          .packedContent = BuildFolder() / "packed",
          .downloads = _downloads.Path(),
          .clock = [this] { return Now(); },
          .log = [this](const sandbox::Notice& notice) { Note(notice); },
          .developerKey = kDeveloperKey};
}

sandbox::Server& JourneyServer::Backend() {
  if (!_backend) throw std::logic_error("the sandbox is stopped");
  return *_backend;
}

// _database must change before Stop, which refuses while it still says in memory. Start then opens
// the new file. Nothing is lost, because no player exists yet.
void JourneyServer::KeepPlayersOnDisk() {
  if (_uid != 0) throw std::logic_error("the players are kept on disk before the first");
  _databaseFolder.emplace();
  _database = _databaseFolder->Path() / "players.sqlite";
  Stop();
  Start();
}

void JourneyServer::Stop() {
  if (!_backend) return;
  if (_database == sandbox::Store::kInMemory)
    throw std::logic_error("a sandbox in memory forgets its players when stopped");
  // Replies still on their way break off with the sandbox. Each list is emptied before its
  // transfers end, so Release and DeliverDue cannot finish them a second time.
  for (auto* replies : {&_held, &_delayed}) {
    for (const HeldReply& reply : std::exchange(*replies, {}))
      Finish(*reply.transfer, {sandbox::HttpReply::kCutOff});
  }
  // Start builds a new sandbox from the options alone, so what journeys set on these two is
  // carried over by hand.
  _gateway = _backend->gateway;
  _developers = _backend->developers;
  _backend.reset();
}

void JourneyServer::Start() {
  if (_backend) return;
  _backend.emplace(BackendOptions());
  _backend->gateway = _gateway;
  _backend->developers = _developers;
}

// The second gateway's host begins with "line1.", the mark by which Describe tells the two lines
// apart.
std::string JourneyServer::ClientSettings() {
  return "[server]\nserver_ip = line0.gateway.test\nserver_port = 443\n"
         "[server2]\nsecond_server_ip = line1.gateway.test\nsecond_server_port = 443\n"
         "[log_server]\nlog_server_ip = logs.test\nlog_server_port = 80\n"
         // The townsfolk's steps stay out of journeys about something else.
         "[island]\ntownsfolk = false\n";
}

std::string JourneyServer::GameAddress(int line) {
  return fmt::format("https://line{}.game.test:443/", line);
}

// The player is made ready before the client can ask for anything. Replies meant for an earlier
// client are dropped without finishing their transfers.
std::shared_ptr<HttpTransport> JourneyServer::Connect() {
  Uid();
  _held.clear();
  _delayed.clear();
  return std::make_shared<Wire>(*this);
}

// A journey's player is past the beginner guide, as an old save is, unless it arranges to meet it,
// and has no mail until the journey sends some, no farm characters until it gives them, no ranking
// season until it opens one, and no sign-in calendar until it reaches the calendar's era or starts
// one.
int64_t JourneyServer::Uid() {
  // Zero means no player yet. Only the first call needs a running sandbox; later ones just return
  // the number, even while it is stopped.
  if (_uid == 0) {
    sandbox::Server& backend = Backend();
    _uid = backend.AddPlayer();
    backend.Arrange(_uid, sandbox::PassBeginnerGuide);
    backend.Arrange(_uid, sandbox::EmptyMailbox);
    backend.Arrange(_uid, sandbox::SendFarmCharactersAway);
    backend.Arrange(_uid, sandbox::HoldRankingSeasons);
    backend.Arrange(_uid,
                    [](sandbox::Player& player) { player.Part<sandbox::SignIn>().held = true; });
  }
  return _uid;
}

void JourneyServer::Arrange(const std::function<void(sandbox::Player&)>& change) {
  const int64_t uid = Uid();
  Backend().Arrange(uid, change);
}

// With ms = 3'600'000 the schedule starts one hour before the player's present time.
void JourneyServer::StartActivitiesAgo(int64_t ms) {
  Arrange([ms](sandbox::Player& player) {
    player.Part<sandbox::ActivitySchedule>().from = player.Now() - ms;
  });
}

void JourneyServer::Give(const sandbox::Asset& asset) {
  Arrange([&](sandbox::Player& player) { Grant(player, asset); });
}

void JourneyServer::Give(const sandbox::Assets& assets) {
  Arrange([&](sandbox::Player& player) { Grant(player, assets); });
}

void JourneyServer::Set(const sandbox::Asset& asset) {
  Arrange([&](sandbox::Player& player) { SetHeld(player, asset); });
}

void JourneyServer::Set(const sandbox::Assets& assets) {
  for (const sandbox::Asset& asset : assets) Set(asset);
}

void JourneyServer::HandOutTask(int taskId) {
  // The task goes in by way of the first running list, so the player must have at least one.
  Arrange([taskId](sandbox::Player& player) {
    sandbox::HandOutTask(player, taskId, sandbox::RunningTasks(player).front());
  });
}

// Puts level and ageLevel on the same number, clears the experience and reports the profile.
// SetLevelAndEra sets the two apart and does neither of the other things.
void JourneyServer::SetLevel(int level) {
  Arrange([&](sandbox::Player& player) {
    protos::User& user = sandbox::Profile(player);
    user.level = user.ageLevel = level;
    user.exp = 0;
    ReportProfile(player);
  });
}

void JourneyServer::SetLevelAndEra(int level, int era) {
  Arrange([level, era](sandbox::Player& player) {
    protos::User& user = sandbox::Profile(player);
    user.level = level;
    user.ageLevel = era;
  });
}

// Goes straight to the backend and not through Carry, so a command is missing from Sends and meets
// no cut line, lag or interception. The command is serialized into the envelope's data, and the
// envelope once more into the body.
void JourneyServer::Command(const std::vector<std::string>& commands) {
  protos::Cmd_C command;
  command.args = commands;
  protos::Common_request_C envelope;
  envelope.uid = Uid();
  envelope.token = kDeveloperKey;
  envelope.sn = ++_commandsSent;
  envelope.msgNo = "command tool";
  envelope.data = MakeRef<protos::CommonData>();
  envelope.data->protoId = protos::Cmd_C::kId;
  envelope.data->info = protos::Serialize(command);
  const protos::Bytes body = protos::Serialize(envelope);
  Backend().Handle({"POST", "/" + std::string(ProtoMap::Get(protos::Cmd_C::kId)->url),
                    std::string(body.begin(), body.end())});
}

int JourneyServer::Balance(int currency) {
  return Look([&](sandbox::Player& player) { return sandbox::Balance(player, currency); });
}

int JourneyServer::Stock(int itemCid) {
  return Look([&](sandbox::Player& player) { return sandbox::Stock(player, itemCid); });
}

int JourneyServer::Owned(int buildingCid) {
  return Look([&](sandbox::Player& player) {
    return static_cast<int>(sandbox::BuildingsOfKind(player, buildingCid).size());
  });
}

// Reads the first building of that kind, so the player must own one.
int JourneyServer::BuildingLevel(int buildingCid) {
  return Look([&](sandbox::Player& player) {
    return sandbox::BuildingsOfKind(player, buildingCid).front()->level;
  });
}

// A clone, so the caller's copy stays as it was when the player changes later.
Ref<protos::User> JourneyServer::Profile() {
  return Look([](sandbox::Player& player) { return sandbox::Profile(player).Clone(); });
}

std::vector<JourneyServer::Send> JourneyServer::Sends(int id) const {
  std::vector<Send> found;
  // Forgotten requests are skipped, not erased: with five sends and _forgotten at 3, only the last
  // two are searched. Describe still compares new requests with all five.
  std::copy_if(_sends.begin() + _forgotten, _sends.end(), std::back_inserter(found),
               [&](const Send& send) { return id == kAnyRequest || send.id == id; });
  return found;
}

void JourneyServer::RequireOne(int count, std::string_view name) {
  if (count != 1)
    throw std::runtime_error(fmt::format("{} was sent {} times, not once", name, count));
}

// The sandbox dealt with these requests when they arrived, so only the answers are late, not their
// effects. Holding ends first, so that requests from now on are answered normally.
void JourneyServer::Release() {
  _holding.clear();
  for (const HeldReply& held : std::exchange(_held, {})) Finish(*held.transfer, held.reply);
}

// A held reply whose transfer is already done stays in the list but no longer counts.
int JourneyServer::HeldCount() const {
  return std::ranges::count_if(_held,
                               [](const HeldReply& held) { return !held.transfer->IsDone(); });
}

int JourneyServer::OnTheirWay() const { return HeldCount() + static_cast<int>(_delayed.size()); }

void JourneyServer::Intercept(int id, int times, Interceptor interceptor) {
  _interceptions.push_back({id, times, std::move(interceptor)});
}

// Leaves held and delayed replies alone; a delayed one keeps the due time it got on arrival.
void JourneyServer::Mend() {
  _interceptions.clear();
  _lineIsCut = {};
  _lag = nullptr;
}

// Needs a request with an envelope, whose sn the refusal repeats; a ping or a GET has none.
sandbox::HttpReply JourneyServer::Refusal(const Send& send, int state) {
  protos::Common_response_S response;
  response.state = state;
  response.sn = send.Envelope()->sn;
  response.unixTime = send.time;
  response.data = MakeRef<protos::CommonData>();
  response.data->protoId = sandbox::Server::UsualReplyId(send.id);
  response.data->info.emplace();
  return ToReply(response);
}

// Only the body of the given reply is used; its status is not carried over.
sandbox::HttpReply JourneyServer::Rewritten(
    const sandbox::HttpReply& reply,
    const std::function<void(protos::Common_response_S&)>& change) {
  const auto response = protos::Parse<protos::Common_response_S>(ToBytes(reply.body));
  change(*response);
  return ToReply(*response);
}

Ref<protos::Common_request_C> JourneyServer::Send::Envelope() const {
  if (http.method != "POST" || id == protos::Ping::kId) return nullptr;
  return protos::Parse<protos::Common_request_C>(ToBytes(http.body));
}

JourneyServer::Send JourneyServer::Describe(const HttpRequest& request) const {
  Send send{.line = Contains(request.url, "://line1."), .time = Now(), .http = request};
  if (request.method != "POST") return send;
  // Pings are told by their address and return early, because Envelope gives null for them and the
  // next step reads through it.
  if (request.url.ends_with("mini/ping")) {
    send.id = protos::Ping::kId;
    return send;
  }
  send.id = send.Envelope()->data->protoId;
  // A resend is a body equal byte for byte to an earlier one. The request itself is not in _sends
  // yet, so it cannot match itself.
  send.isResend = std::ranges::any_of(
      _sends, [&](const Send& earlier) { return earlier.http.body == request.body; });
  return send;
}

void JourneyServer::Carry(const Ref<HttpTransfer>& transfer) {
  // While unplugged, the transfer is left open and unrecorded, as if nothing had heard it.
  if (_unplugged) return;
  Send send = Describe(transfer->Request());
  const sandbox::HttpReply reply = Reach(send);
  if (reply.status == sandbox::HttpReply::kCutOff) {
    send.outcome = "no reply";
  } else if (reply.status != 200) {
    send.outcome = fmt::format("HTTP {}", reply.status);
  }
  _sends.push_back(send);
  const double lag = _lag ? _lag(send) : 0;
  // Holding wins over lag. Otherwise a lag of 0.25 seconds makes the reply due 250 ms from now.
  if (std::ranges::count(_holding, send.id) > 0) {
    _held.push_back({transfer, reply});
  } else if (lag > 0) {
    _delayed.push_back({transfer, reply, Now() + static_cast<int64_t>(lag * 1000)});
  } else {
    Finish(*transfer, reply);
  }
}

void JourneyServer::DeliverDue() {
  // Replies still waiting move to the front and keep their order; the tail is due, including one
  // due exactly now. It leaves the list before any transfer is finished.
  const auto due = std::ranges::stable_partition(
      _delayed, [&](const HeldReply& delayed) { return delayed.due > Now(); });
  std::vector<HeldReply> arriving(due.begin(), due.end());
  _delayed.erase(due.begin(), due.end());
  for (const HeldReply& delayed : arriving) Finish(*delayed.transfer, delayed.reply);
}

sandbox::HttpReply JourneyServer::Reach(const Send& send) {
  if (_lineIsCut.at(send.line) || !_backend) return {sandbox::HttpReply::kCutOff};
  const std::function<sandbox::HttpReply()> pass = [&] {
    // An interceptor may have stopped the sandbox meanwhile.
    if (!_backend) return sandbox::HttpReply{sandbox::HttpReply::kCutOff};
    return CutToRange(_backend->Handle({send.http.method, PathOf(send.http.url), send.http.body}),
                      send.http);
  };
  // The first entry that fits and has uses left decides alone. One with times = 2 takes two
  // requests, and the third falls to a later entry or to the sandbox.
  for (Interception& interception : _interceptions) {
    if (interception.times == 0 || (interception.id != kAnyRequest && interception.id != send.id))
      continue;
    --interception.times;
    // Runs a copy, so the interceptor may call Mend or Intercept, which change the list that holds
    // it. It may call pass not at all, once or repeatedly, but only before it returns.
    return Interceptor(interception.interceptor)(send, pass);
  }
  return pass();
}

void JourneyServer::Note(const sandbox::Notice& notice) {
  if (notice.kind == sandbox::Notice::Kind::ClientLog) return;
  // An expected state is ticked off whatever the notice's kind, before the general allowance for
  // refusals is looked at.
  if (const auto expected = _expectedRefusals.find(notice.state);
      expected != _expectedRefusals.end()) {
    expected->second = true;
  } else if (_refusalsAllowed && notice.kind == sandbox::Notice::Kind::Refusal) {
    _refusals.push_back(notice.text);
  } else {
    _problems.push_back("The sandbox: " + notice.text);
  }
}

std::vector<std::string> JourneyServer::Problems() const {
  std::vector<std::string> problems = _problems;
  for (const auto& [state, came] : _expectedRefusals) {
    if (!came) problems.push_back(fmt::format("The expected refusal {} never came", state));
  }
  return problems;
}

std::string JourneyServer::DescribeLastRequests() const {
  std::string text;
  // Taking the smaller number first keeps the unsigned subtraction from wrapping: 20 sends start
  // at index 8, and 5 start at 0.
  for (size_t i = _sends.size() - std::min(_sends.size(), kRequestsShown); i < _sends.size(); ++i) {
    const Send& send = _sends[i];
    text +=
        fmt::format("  {:7.2f} s  {:5}  {}{}  {}\n", (send.time - kFirstMorning) / 1000.0, send.id,
                    PathOf(send.http.url), send.isResend ? " (again)" : "", send.outcome);
  }
  return text;
}

}  // namespace thornvale
