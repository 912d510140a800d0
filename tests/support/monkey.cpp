#include "tests/support/monkey.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <functional>
#include <iostream>
#include <optional>
#include <span>
#include <tuple>

#include "activities/enter_game/enter_game_popup.h"
#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "core/client_state.h"
#include "core/event_system.h"
#include "engine/assets/sprite.h"
#include "engine/base/clock.h"
#include "engine/base/text.h"
#include "engine/device/files.h"
#include "engine/input/pointer_dispatcher.h"
#include "engine/scene/screen.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/control.h"
#include "engine/widgets/image.h"
#include "launch/hot_update_helper.h"
#include "player/user_data_module.h"
#include "protos/envelope.h"
#include "services/input/gesture_service.h"
#include "tables/AccountLevelUp.h"
#include "tables/EnterGame.h"
#include "tests/support/holdings.h"
#include "tests/support/screen_search.h"
#include "tests/support/watchdog.h"
#include "ui/input/pointer_components.h"
#include "ui/ui_service.h"
#include "world/on_tap_down.h"

namespace thornvale {
namespace {

constexpr int kActionsBetweenChecks = 250;
constexpr size_t kActionsRemembered = 12;
// A question on the way out may take three of them, and one that ignores back and stands in the
// way of the last panel as many again.
constexpr int kPressesToLeave = 20;
// The first fills what is made once; the others fall into quarters for KeepsGrowing.
constexpr int kReopenings = 17;
constexpr size_t kQuarters = 4;
// The reopenings begin again as often as the island's buildings change meanwhile.
constexpr int kReopeningsBegun = 3;
constexpr double kIslandPatience = 20;
constexpr int kPointsToTry = 30;
constexpr double kLongestWait = 40;
constexpr double kLongestAbsence = 4 * 3600;
constexpr std::chrono::seconds kLongestAction(240);
constexpr double kLongestDowntime = 30;
constexpr double kPatienceForARequest = 2;
constexpr int kTapsForARequest = 3;
constexpr double kBrokenUpdateShare = 0.2;
constexpr int kMostDaysMoved = 3;
constexpr int kMostLevelsRaised = 2;

bool IsFrontAt(const Handle<Node>& node, Vec2 point) {
  const std::vector<Hit> hits = PointerDispatcher::Current().HitTest(point);
  return !hits.empty() && hits.front().object && hits.front().object->IsWithin(node);
}

// A leak leaves at least one thing behind at each reopening, while what the island does meanwhile
// comes and goes, as its bubbles, or appears once, as a button whose wait ends: the least count of
// each quarter of the reopenings is above the last quarter's by one a reopening at least. A rise
// of the least by less is the island's own coming and going, which wanders by some ten objects.
bool KeepsGrowing(std::span<const long> counts) {
  const size_t quarter = counts.size() / kQuarters;
  std::optional<long> floor;
  for (size_t start = 0; start + quarter <= counts.size(); start += quarter) {
    const long least = std::ranges::min(counts.subspan(start, quarter));
    if (floor && least < *floor + static_cast<long>(quarter)) return false;
    floor = least;
  }
  return true;
}

bool IsAGameRequest(const JourneyServer::Send& send) {
  return send.id != 0 && send.id != protos::Ping::kId;
}

bool UiIsInFrontAt(Vec2 point) {
  const std::vector<Hit> hits = PointerDispatcher::Current().HitTest(point);
  return !hits.empty() && hits.front().object && hits.front().object->GetInParents<Canvas>();
}

bool TheLoginsChainRuns() {
  const Ref<IEnterGamePopupImpl> chain = Injected<IEnterGamePopupImpl>();
  return chain && chain->IsPopped();
}

bool IsAViewOfTheLoginsChain(const std::string& key) {
  const auto rows = EnterGame_Popup::All();
  return std::ranges::any_of(rows,
                             [&](const auto& row) { return row->popup != 0 && row->uikey == key; });
}

// A view that the chain of popups after a login may show, or a reward, whatever its layer: the
// chain's next popup waits behind any of them, and the main tasks' records wait for the chain to
// end. Not only the chain's own popup of the moment: the HUD opens the spirit temple when its score
// bar fills, between two popups of the chain, which then waits for the temple to close.
bool HoldsTheLoginsChain(const std::string& key) {
  if (!TheLoginsChainRuns()) return false;
  return std::ranges::count(IEnterGamePopupImpl::kRewardViews, key) > 0 ||
         IsAViewOfTheLoginsChain(key);
}

// Dialogs, popups, what blocks the screen and what holds the login's chain back; the HUD's own
// offers come and go by themselves.
std::vector<std::string> ViewsInTheWay() {
  const auto ui = UIManager::Instance();
  if (!ui) return {};
  const auto isInTheWay = [&](const std::string& key) {
    const Handle<Node> view = ui->GetOpenedView(key);
    return view && (view->IsWithin(ui->DialogNode()) || view->IsWithin(ui->PopupNode()) ||
                    view->IsWithin(ui->BlockerNode()) || HoldsTheLoginsChain(key));
  };
  std::vector<std::string> keys = screen_search::OpenViews();
  std::erase_if(keys, std::not_fn(isInTheWay));
  return keys;
}

bool AViewIsOpen() { return !ViewsInTheWay().empty(); }

// What back may close: the views in the way and the toasts over them, as the photos that a pack
// turns over.
std::vector<std::string> ViewsBackMayClose() {
  std::vector<std::string> keys = ViewsInTheWay();
  const auto ui = UIManager::Instance();
  if (!ui) return keys;
  for (const std::string& key : screen_search::OpenViews()) {
    const Handle<Node> view = ui->GetOpenedView(key);
    if (view && view->IsWithin(ui->ToastNode())) keys.push_back(key);
  }
  return keys;
}

// On the island, and not fading out of it: a restart locks the screen until it is at the login.
bool IslandIsSettled() {
  const Ref<IGestureService> gestures = Injected<IGestureService>();
  return JourneyPlayer::IslandIsPlayable() && gestures && !gestures->IsLockScreen(LockType::All);
}

// The kit's close button, whatever its view has named it.
bool ShowsTheClosePicture(const Handle<Node>& button) {
  const Handle<Image> picture = button->Get<Image>();
  return picture && picture->sprite && picture->sprite->name == "close";
}

}  // namespace

Monkey::Monkey(JourneyPlayer& player, JourneyServer& server, uint64_t seed, double trouble,
               int level)
    : _player(player),
      _server(server),
      _seed(seed),
      _trouble(trouble),
      _level(level),
      _random(seed),
      _networkRandom(seed + 1) {}

// The network's trouble calls the monkey, so it ends with it.
Monkey::~Monkey() { _server.Mend(); }

void Monkey::Play(int actions) {
  _watchdog = std::make_unique<Watchdog>(kLongestAction);
  try {
    PlayFor(actions);
  } catch (const Fault&) {
    throw;
  } catch (const std::exception& error) {
    Fail(error.what());
  }
  _watchdog.reset();
  std::map<std::string, int> refusals;
  for (const std::string& refusal : _server.Refusals()) ++refusals[refusal];
  Report("at the end");
  std::cout << fmt::format(
      "The monkey of seed {} played {} actions, sent {} requests, opened {}, reopened {}, stopped "
      "reopening {}, and was refused {}\n",
      _seed, actions, _server.Sends().size(), fmt::join(_viewsSeen, ", "),
      fmt::join(_viewsReopened, ", "), fmt::join(_reopeningsStopped, ", "), refusals);
}

void Monkey::Report(const std::string& when) const {
  std::cout << fmt::format(
                   "The monkey of seed {} {}, after {} actions: {} restarts, {} kills mid-request "
                   "({} with a reply on its way), {} kills mid-save ({} leaving a file half "
                   "written), {} sandbox restarts ({} with a reply on its way), {} launches "
                   "with a broken download, {} old replies replayed, {} developer commands, "
                   "{:.0f} s of processor time; the client held {} as the server does\n",
                   _seed, when, _done, _tally.restarts, _tally.killsMidRequest,
                   _tally.killsWithAReplyOnItsWay, _tally.killsMidSave, _tally.filesLeftHalfWritten,
                   _tally.sandboxRestarts, _tally.sandboxRestartsWithAReplyOnItsWay,
                   _tally.brokenUpdates, _tally.oldRepliesReplayed, _tally.developerCommands,
                   static_cast<double>(std::clock()) / CLOCKS_PER_SEC, _lastCompared)
            << std::flush;
}

void Monkey::PlayFor(int actions) {
  // A player who taps on while a reply is late asks for what the server has since ruled out.
  _server.AllowRefusals();
  _server.KeepPlayersOnDisk();
  _server.ListAsDeveloper();
  if (_level > 0) _server.SetLevel(_level);
  _player.EnterIsland();
  for (const std::string& key : screen_search::OpenViews()) _viewsAtHome.insert(key);
  TroubleTheNetwork();
  for (_done = 0; _done < actions; ++_done) {
    Act();
    for (const std::string& key : screen_search::OpenViews()) _viewsSeen.insert(key);
    RequireNoNewFaults();
    if (Application::QuitRequested()) Restart();
    if ((_done + 1) % kActionsBetweenChecks == 0) Settle();
  }
  Settle();
  RequireNoGrowthFromReopening();
}

void Monkey::Act() {
  const double roll = Between(0, 1);
  if (roll < 0.62) return TapSomething();
  if (roll < 0.72) return DragSomewhere();
  if (roll < 0.74) return Zoom();
  if (roll < 0.82) {
    Note("back");
    return _player.Back();
  }
  if (roll < 0.94) return Wait(Between(0.1, 3));
  if (roll < 0.95) return MoveDaysOrLevelOn();
  if (roll < 0.985) return Wait(Between(3, kLongestWait));
  if (roll < 0.99) return Restart();
  if (roll < 0.994) return KillMidRequest();
  if (roll < 0.997) return KillMidSave();
  RestartTheSandboxMidRequest();
}

void Monkey::TapSomething() {
  const double roll = Between(0, 1);
  if (roll < 0.6) return TapControl();
  if (roll < 0.85) return TapBuilding();
  TapAnywhere();
}

void Monkey::TapControl() {
  const std::vector<Handle<Node>> controls = TappableControls();
  if (controls.empty()) return TapAnywhere();
  const Handle<Node> control = PickOne(controls);
  TapAt(control, control->Path(), "the button " + control->Path());
}

void Monkey::TapBuilding() {
  const std::vector<Vec2i> buildings = BuildingsOnScreen();
  if (buildings.empty()) return TapAnywhere();
  const Vec2i cell = PickOne(buildings);
  TapAt(cell, cell, fmt::format("the building at {} {}", cell.x, cell.y));
}

void Monkey::TapAnywhere() {
  const auto point = std::get<ScreenPoint>(RandomPoint().where);
  Touch(point, fmt::format("at {:.0f} {:.0f}", point.x, point.y));
}

// Most touches are taps; some are a mouse's quick clicks, long presses or two taps at once.
void Monkey::Touch(ScreenPoint point, const std::string& what) {
  const double roll = Between(0, 1);
  if (roll < 0.8) {
    Note("tap " + what);
    return _player.Tap(point);
  }
  if (roll < 0.92) {
    Note("click " + what);
    return _player.Click(point);
  }
  if (roll < 0.98) {
    const double seconds = Between(0.6, 2.5);
    Note(fmt::format("press {} for {:.1f} s", what, seconds));
    return _player.LongPress(point, seconds);
  }
  Note("tap twice " + what);
  _player.DoubleTap(point);
}

void Monkey::Zoom() {
  const auto point = std::get<ScreenPoint>(RandomPoint().where);
  if (Chance(0.5)) {
    const auto notches = static_cast<float>(Between(-4, 4));
    Note(fmt::format("wheel {:.1f} at {:.0f} {:.0f}", notches, point.x, point.y));
    return _player.Wheel(point, notches);
  }
  // Both fingers stay on the screen.
  const double widest = 2 * std::min(point.x, Screen::Size().x - point.x);
  const auto from = static_cast<float>(Between(0.1, 1) * widest);
  const auto to = static_cast<float>(Between(0.1, 1) * widest);
  Note(fmt::format("pinch from {:.0f} to {:.0f} at {:.0f} {:.0f}", from, to, point.x, point.y));
  _player.Pinch(point, from, to);
}

// Opening a view from the island is remembered, for reopening it at the end.
void Monkey::TapAt(const Place& place, const Place& again, const std::string& what) {
  const std::optional<Vec2> point = _player.OnScreen(place);
  if (!point) return TapAnywhere();
  const bool fromTheIsland = !AViewIsOpen();
  const std::vector<std::string> before = screen_search::OpenViews();
  Touch(ScreenPoint{point->x, point->y}, what);
  if (!fromTheIsland) return;
  for (const std::string& key : screen_search::OpenViews()) {
    if (std::ranges::count(before, key) == 0) _openers.try_emplace(key, again);
  }
}

void Monkey::DragOverTheBuildings(const std::vector<Handle<Node>>& controls,
                                  const std::vector<Vec2i>& buildings) {
  const Handle<Node> control = PickOne(controls);
  std::vector<Vec2i> stops(static_cast<size_t>(Between(1, 5)));
  for (Vec2i& stop : stops) stop = PickOne(buildings);
  DragThrough(control, stops);
}

// A guide may wait for a seed or a sickle dragged over the plots, which its panel covers: each try
// drags another of the panel's controls over every building.
void Monkey::DragAWayOut(int attempt) {
  std::vector<Handle<Node>> controls = TappableControls();
  std::erase_if(controls, [](const Handle<Node>& control) {
    return control->name.starts_with("popupBlock");
  });
  // A sickle takes drags without being a button.
  for (const Handle<ButtonEventTrigger>& trigger : FindAllInScene<ButtonEventTrigger>()) {
    const Handle<Node> node = trigger->GetNode();
    if (screen_search::IsVisible(node) && IsFrontAt(node, screen_search::ScreenCentre(node)))
      controls.push_back(node);
  }
  const std::vector<Vec2i> buildings = BuildingsOnScreen(true);
  if (controls.empty() || buildings.empty()) return;
  DragThrough(controls.at(static_cast<size_t>(attempt) % controls.size()), buildings);
}

void Monkey::DragThrough(const Handle<Node>& control, const std::vector<Vec2i>& buildings) {
  Note("drag " + control->Path() + " over the buildings");
  const Vec2 start = screen_search::ScreenCentre(control);
  _player.Press(ScreenPoint{start.x, start.y});
  for (const Vec2i& building : buildings) {
    if (const auto point = _player.OnScreen(building))
      _player.MoveTo(ScreenPoint{point->x, point->y});
  }
  _player.Lift();
}

void Monkey::DragSomewhere() {
  const Place from = RandomPoint();
  std::vector<Place> through;
  const std::vector<Handle<Node>> controls = TappableControls();
  const std::vector<Vec2i> buildings = BuildingsOnScreen();
  if (!controls.empty() && !buildings.empty() && Chance(0.5))
    return DragOverTheBuildings(controls, buildings);
  for (int stop = 0, stops = static_cast<int>(Between(1, 4)); stop < stops; ++stop)
    through.push_back(RandomPoint());
  Note("drag from " + from.Describe());
  _player.Drag(from, through);
}

// The player comes back to whatever the network allows; the island may take taps to reach.
void Monkey::Restart() {
  const double away = Chance(0.3) ? Between(60, kLongestAbsence) : Between(0, 30);
  Note(fmt::format("restart after {:.0f} s", away));
  ++_tally.restarts;
  _player.Quit();
  _server.SetNow(_server.Now() + static_cast<int64_t>(away * 1000));
  Launch();
  _player.Wait(Between(0.5, 5));
}

void Monkey::Launch() {
  WithdrawTheBrokenUpdate();
  if (!_server.IsDown() && Chance(kBrokenUpdateShare)) {
    _brokenUpdate =
        BrokenUpdate{.version = fmt::format("1.0.0.{}", ++_updatesOffered),
                     .file = PickOne(std::vector<std::string>(std::begin(BrokenUpdate::kFiles),
                                                              std::end(BrokenUpdate::kFiles))),
                     .damage = static_cast<BrokenUpdate::Damage>(Between(0, 3))};
    Note("launch with a broken download: " + _brokenUpdate->Describe());
    ++_tally.brokenUpdates;
    _brokenUpdate->Offer(_server);
  }
  _player.Launch();
}

// The launch kept the version that it had, and the broken file is nowhere in its folder. What it
// logged of the refusal is meant only while the update is offered, so it is looked at first.
void Monkey::WithdrawTheBrokenUpdate() {
  if (!_brokenUpdate || _server.IsDown()) return;
  RequireNoNewFaults();
  if (_player.IsRunning() && HotUpdateHelper::GetCurVersion() == _brokenUpdate->version)
    Fail("the launch took the broken update: " + _brokenUpdate->Describe());
  if (std::filesystem::exists(_player.DataFolder() / "Resources" / _brokenUpdate->file))
    Fail("the launch installed the broken " + _brokenUpdate->Describe());
  BrokenUpdate::Withdraw(_server);
  _brokenUpdate.reset();
}

void Monkey::MoveDaysOrLevelOn() {
  if (_server.IsDown()) return Wait(Between(0.1, 3));
  const int level = _server.Profile()->level + static_cast<int>(Between(1, kMostLevelsRaised + 1));
  const bool levelIsThere = _server.Look([&](sandbox::Player& player) {
    return player.FindRow<AccountLevelUp_Data>(level) != nullptr;
  });
  const std::string command =
      levelIsThere && Chance(0.5)
          ? fmt::format("level {}", level)
          : fmt::format("days {}", static_cast<int>(Between(1, kMostDaysMoved + 1)));
  Note("developer command " + command);
  ++_tally.developerCommands;
  _server.Command({command});
}

// The replies to what these taps send come late, so that what follows meets one on its way.
void Monkey::TapAndWaitForARequest() {
  _repliesComeLate = true;
  for (int tap = 0; tap < kTapsForARequest && !ARequestIsOnItsWay(); ++tap) {
    const size_t sent = RequestsSent();
    TapControl();
    for (double waited = 0; waited < kPatienceForARequest && RequestsSent() == sent; waited += 0.1)
      _player.Wait(0.1);
  }
  _repliesComeLate = false;
}

bool Monkey::ARequestIsOnItsWay() const { return _server.OnTheirWay() > 0; }

// The game's own requests, not pings or downloads.
size_t Monkey::RequestsSent() const {
  return static_cast<size_t>(std::ranges::count_if(_server.Sends(), IsAGameRequest));
}

void Monkey::KillMidRequest() {
  TapAndWaitForARequest();
  Note(fmt::format("kill with {} replies on their way", _server.OnTheirWay()));
  ++_tally.killsMidRequest;
  if (_server.OnTheirWay() > 0) ++_tally.killsWithAReplyOnItsWay;
  _player.Kill();
  ComeBackAfterAKill();
}

// What the next action writes is cut short, at a point of one file that it wrote.
void Monkey::KillMidSave() {
  const ScratchFolder before;
  std::filesystem::copy(_player.DataFolder(), before.Path(),
                        std::filesystem::copy_options::recursive);
  TapAndWaitForARequest();
  _player.Wait(Between(0, 2));
  ++_tally.killsMidSave;
  _player.Kill(
      [&](const std::filesystem::path& disk) { LeaveAHalfWrittenFile(before.Path(), disk); });
  ComeBackAfterAKill();
  for (const auto& entry : std::filesystem::recursive_directory_iterator(_player.DataFolder())) {
    if (Contains(entry.path().filename().string(), kDraftMark))
      Fail("the start left a draft of a killed write: " + entry.path().string());
  }
}

// A file written whole is left as it was, beside the part of its draft that was written; one
// that grows by appending is left with a part of what was added.
void Monkey::LeaveAHalfWrittenFile(const std::filesystem::path& before,
                                   const std::filesystem::path& disk) {
  std::vector<std::filesystem::path> written;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(disk)) {
    if (!entry.is_regular_file()) continue;
    const std::filesystem::path name = std::filesystem::relative(entry.path(), disk);
    if (ReadWholeFile(before / name) != ReadWholeFile(entry.path())) written.push_back(name);
  }
  if (written.empty()) return Note("kill, with nothing being written");
  const std::filesystem::path name = PickOne(written);
  ++_tally.filesLeftHalfWritten;
  const std::string old = ReadWholeFile(before / name).value_or("");
  const std::string now = ReadWholeFile(disk / name).value_or("");
  if (now.starts_with(old)) {
    const auto kept = static_cast<size_t>(
        Between(static_cast<double>(old.size()), static_cast<double>(now.size())));
    Note(fmt::format("kill while {} grows, at byte {} of {}", name.string(), kept, now.size()));
    return WriteFileAtomically(disk / name, now.substr(0, kept));
  }
  const auto kept = static_cast<size_t>(Between(0, static_cast<double>(now.size())));
  Note(fmt::format("kill while {} is written, at byte {} of {}", name.string(), kept, now.size()));
  WriteFileAtomically(disk / (name.string() + std::string(kDraftMark) + "Kx7Q2p"),
                      now.substr(0, kept));
  if (std::filesystem::exists(before / name)) {
    WriteFileAtomically(disk / name, old);
  } else {
    std::filesystem::remove(disk / name);
  }
}

// Nothing that was saved is lost: the client comes back to the island it left.
void Monkey::ComeBackAfterAKill() {
  _server.SetNow(_server.Now() + static_cast<int64_t>(Between(0, 30) * 1000));
  Launch();
  _player.Wait(Between(0.5, 5));
}

// Replies on their way are lost, the client meets a server that is gone, and then one that has
// forgotten all but what was committed.
void Monkey::RestartTheSandboxMidRequest() {
  TapAndWaitForARequest();
  const double downtime = Between(0.2, kLongestDowntime);
  Note(fmt::format("stop the sandbox for {:.1f} s with {} replies on their way", downtime,
                   _server.OnTheirWay()));
  ++_tally.sandboxRestarts;
  if (_server.OnTheirWay() > 0) ++_tally.sandboxRestartsWithAReplyOnItsWay;
  _server.Stop();
  if (Chance(0.5)) TapSomething();
  _player.Wait(downtime);
  _server.Start();
}

void Monkey::Wait(double seconds) {
  Note(fmt::format("wait {:.1f} s", seconds));
  _player.Wait(seconds);
}

void Monkey::TroubleTheNetwork() {
  _server.Delay([this](const JourneyServer::Send& send) { return Lag(send); });
  _server.Intercept(
      JourneyServer::kAnyRequest, JourneyServer::kAlways,
      [this](const JourneyServer::Send& send, const auto& pass) { return Trouble(send, pass); });
}

// Most replies come; some are lost after the request was applied, some are refused, a few fail,
// resends too, which may follow a reply that was lost.
sandbox::HttpReply Monkey::Trouble(const JourneyServer::Send& send,
                                   const std::function<sandbox::HttpReply()>& pass) {
  if (IsAReplay(send)) return pass();
  const double roll = std::uniform_real_distribution(0.0, 1.0)(_networkRandom);
  if (roll < 0.04 * _trouble) {
    pass();
    return {sandbox::HttpReply::kCutOff};
  }
  if (roll < 0.06 * _trouble) return {sandbox::HttpReply::kCutOff};
  if (roll < 0.08 * _trouble) return {500, "busy"};
  if (roll < 0.095 * _trouble && IsAGameRequest(send) && !send.isResend) {
    pass();
    _toReplay.insert(std::hash<std::string>()(send.http.body));
    ++_tally.oldRepliesReplayed;
    return {sandbox::HttpReply::kCutOff};
  }
  return pass();
}

bool Monkey::IsAReplay(const JourneyServer::Send& send) const {
  return send.isResend && _toReplay.contains(std::hash<std::string>()(send.http.body));
}

double Monkey::Lag(const JourneyServer::Send& send) {
  if (IsAReplay(send)) {
    _toReplay.erase(std::hash<std::string>()(send.http.body));
    return std::uniform_real_distribution(1.0, 4.0)(_networkRandom);
  }
  if (_repliesComeLate && IsAGameRequest(send))
    return std::uniform_real_distribution(0.5, 3.0)(_networkRandom);
  const double roll = std::uniform_real_distribution(0.0, 1.0)(_networkRandom);
  if (roll < 0.7) return 0;
  if (roll < 0.97) return std::uniform_real_distribution(0.05, 3.0)(_networkRandom);
  return std::uniform_real_distribution(10.0, 25.0)(_networkRandom);
}

void Monkey::Settle() {
  Note("settle");
  _server.Mend();
  _server.Release();
  RequireTheIsland();
  RequireQuietOnTheIsland();
  HearTheDevelopersNews();
  RequireAWayOut();
  RequireQuietOnTheIsland();
  RequireTheLoginsChainToEnd();
  RequireNoNewFaults();
  RequireTheServersState();
  WithdrawTheBrokenUpdate();
  _toReplay.clear();
  Report("settled");
  TroubleTheNetwork();
}

// The command tool's reply goes to the tool, and the client learns of what it changed with its next
// reply: until then it cannot know of days or levels moved on.
void Monkey::HearTheDevelopersNews() {
  Note("hear the developer's news");
  _player.Sync();
}

// Once the network is sound, the island comes back by itself or at a tap on what asks for one.
void Monkey::RequireTheIsland() {
  for (int press = 0; press < kPressesToLeave && !IslandIsSettled(); ++press) {
    _player.Wait(kIslandPatience);
    if (IslandIsSettled()) return;
    Handle<Node> button = WayHome();
    if (!button) button = WayOut();
    if (!button) button = WayOn();
    if (button) {
      Note("go on by " + button->Path());
      const Vec2 point = screen_search::ScreenCentre(button);
      _player.Tap(ScreenPoint{point.x, point.y});
      // A launch that cannot reach the server ends the game at the tap, for the player to start.
      if (Application::QuitRequested()) Restart();
    } else {
      // A tip without a time of its own covers every button until a tap beside it or the back key.
      Note("leave by the back key");
      _player.Back();
    }
  }
  if (!IslandIsSettled()) {
    Fail(fmt::format("the island does not come back; open are {}",
                     fmt::join(screen_search::OpenViews(), ", ")));
  }
}

// A way out may have been a restart, and the game may go back through the login of itself. A
// login falls quiet for a moment before it hands the island over and applies what it fetched, so
// only a quiet network on a settled island is calm.
void Monkey::RequireQuietOnTheIsland() {
  for (int attempt = 0; attempt < kPressesToLeave; ++attempt) {
    RequireTheIsland();
    _player.WaitUntilQuiet();
    if (IslandIsSettled()) return;
    Note("wait for the login that began meanwhile");
  }
  Fail("the island does not stay settled while the network falls quiet");
}

// The chain of popups after a login walks on to its next popup a moment after the last has gone,
// which may be after a way out found nothing more in the way, and the main tasks hold their records
// until the chain ends: the settle sees it through. A chain that neither shows nor ends holds the
// tasks for good.
void Monkey::RequireTheLoginsChainToEnd() {
  for (int round = 0; round < kPressesToLeave && TheLoginsChainRuns(); ++round) {
    Note("wait for the login's next popup");
    _player.Wait(1);
    _player.WaitUntilQuiet();
    if (!AViewIsOpen()) continue;
    RequireAWayOut();
    RequireQuietOnTheIsland();
  }
  if (TheLoginsChainRuns()) {
    Fail(fmt::format("the popups after the login neither show nor end; open are {}",
                     fmt::join(screen_search::OpenViews(), ", ")));
  }
}

void Monkey::RequireNoNewFaults() {
  if (_watchdog) _watchdog->Doing(_lastActions.empty() ? "" : _lastActions.back());
  const std::vector<std::string>& errors = _player.Errors();
  const auto isMeant = [&](const std::string& error) {
    const auto isIn = [&](const char* meant) { return Contains(error, meant); };
    return std::ranges::any_of(kErrorsByDesign, isIn) ||
           (_brokenUpdate && std::ranges::any_of(BrokenUpdate::kErrors, isIn));
  };
  for (; _errorsSeen < errors.size(); ++_errorsSeen) {
    if (!isMeant(errors[_errorsSeen])) Fail("the client logged: " + errors[_errorsSeen]);
  }
  const std::vector<std::string> problems = _server.Problems();
  if (problems.size() > _problemsSeen) Fail(problems.at(_problemsSeen));
}

// The player may have switched to another account, whose state is then the truth.
void Monkey::RequireTheServersState() {
  Holdings server;
  _server.Backend().Inspect(Injected<IUserDataModule>()->UiD, [&](sandbox::Player& player) {
    server = Holdings::OfTheServer(player);
  });
  const std::vector<std::string> wrong = Differences(Holdings::OfTheClient(), server);
  if (!wrong.empty()) Fail(fmt::format("{}", fmt::join(wrong, "\n")));
  _lastCompared =
      fmt::format("{} currencies, {} items, {} buildings, {} plots, {} tasks and {} activities",
                  server.currencies.size(), server.items.size(), server.buildings.size(),
                  server.plots.size(), server.tasks.size(), server.activities.size());
}

// Back, or else a close button, leads from any screen to the island. Back is tried again on each
// screen that brought something new or took something away, as the panel beneath a sub-view that
// its cancel shut, unless it was pressed there already.
void Monkey::RequireAWayOut() {
  bool backHelps = true;
  // A question's close button may keep the panel behind it open, so its other answers come next.
  std::set<std::string> tried;
  // Back may go round in a circle, as in a panel that asks at back whether to keep a change and
  // shuts its question at the next back: a screen met again where back was pressed is left by the
  // question's answers.
  std::set<std::vector<std::string>> backedFrom;
  // Buttons may go round in a circle too, as one that opens a sub-view whose cancel shuts it
  // again: two taps in a row that each led as they did before are a round, and the way out is
  // looked for elsewhere. A question's answers, tried once each, end their round by themselves.
  std::set<std::tuple<std::vector<std::string>, std::string, std::vector<std::string>>> steps;
  bool repeating = false;
  std::set<std::string> circling;
  // Once no button is left to try, back is pressed again on a screen that has changed since back
  // was last pressed: a view that opened anew after back closed it, as the spirit temple that the
  // HUD reopens when more score lands, looks like the screen that back met, and goes at back all
  // the same.
  bool changedSinceBack = false;
  for (int press = 0; press < kPressesToLeave && AViewIsOpen(); ++press) {
    const size_t open = screen_search::OpenViews().size();
    const std::vector<std::string> before = ViewsInTheWay();
    const std::vector<std::string> screen = ViewsBackMayClose();
    std::string tapped;
    const Handle<Node> button = backHelps ? Handle<Node>() : WayOut(tried, circling);
    if (backHelps || (!button && changedSinceBack)) {
      Note("leave by the back key");
      backedFrom.insert(screen);
      changedSinceBack = false;
      _player.Back();
    } else if (button) {
      tapped = button->Path();
      Note("leave by " + tapped);
      const Vec2 point = screen_search::ScreenCentre(button);
      _player.Tap(ScreenPoint{point.x, point.y});
    } else if (press % 2 == 0) {
      TapBeside();
    } else {
      DragAWayOut(press / 2);
    }
    _player.Wait(1);
    if (Application::QuitRequested()) Restart();
    // A view that came in meanwhile, as one that waited for the server, has not met back yet.
    const auto isNew = [&](const std::string& key) { return std::ranges::count(before, key) == 0; };
    const bool opened = std::ranges::any_of(ViewsInTheWay(), isNew);
    const std::vector<std::string> after = ViewsBackMayClose();
    if (after != screen) changedSinceBack = true;
    const bool again = !tapped.empty() && !steps.emplace(screen, tapped, after).second;
    if (again && repeating) circling.insert(tapped);
    repeating = again;
    if (!tapped.empty()) tried.insert(tapped);
    backHelps = (opened || screen_search::OpenViews().size() < open) && !backedFrom.contains(after);
  }
  if (AViewIsOpen()) {
    Fail(fmt::format("no way out of {}", fmt::join(screen_search::OpenViews(), ", ")));
  }
}

// Some panels go at a tap beside them: on the island or the HUD, though not on a button.
void Monkey::TapBeside() {
  const auto ui = UIManager::Instance();
  for (int attempt = 0; attempt < kPointsToTry; ++attempt) {
    const auto point = std::get<ScreenPoint>(RandomPoint().where);
    const std::vector<Hit> hits = PointerDispatcher::Current().HitTest({point.x, point.y});
    const Handle<Node> front = hits.empty() ? Handle<Node>() : hits.front().object;
    // What catches the taps beside a popup is a part of it.
    const bool isBeside = front && front->name.starts_with("popupBlock");
    const auto isOnIt = [&](const std::string& key) {
      return !isBeside && !_viewsAtHome.contains(key) && front &&
             front->IsWithin(ui->GetOpenedView(key));
    };
    if (front && ((!isBeside && front->GetInParents<Control>()) ||
                  std::ranges::any_of(screen_search::OpenViews(), isOnIt)))
      continue;
    Note(fmt::format("leave by a tap beside, at {:.0f} {:.0f}", point.x, point.y));
    return _player.Tap(point);
  }
}

// A close button, or else one that cancels, agrees or collects: what ends a panel that is in front.
// A question's answers that were tried are skipped, though what asks it may be pressed again, and
// so are the buttons that went round in a circle.
Handle<Node> Monkey::WayOut(const std::set<std::string>& tried,
                            const std::set<std::string>& circling) const {
  std::vector<Handle<Node>> buttons = TappableControls();
  std::erase_if(buttons,
                [&](const Handle<Node>& button) { return circling.contains(button->Path()); });
  const Handle<Node> questions = UIManager::Instance()->BlockerNode();
  for (const char* kind : {"close", "backbtn", "backbutton", "reurnfarm", "cancel", "recove",
                           "retry", "confirm", "ok", "main", "collect"}) {
    for (const Handle<Node>& button : buttons) {
      const bool closes = kind == std::string_view("close") && ShowsTheClosePicture(button);
      if (!closes && !Contains(ToLower(button->name), kind)) continue;
      const bool isAnAnswer = kind == std::string_view("close") || button->IsWithin(questions);
      if (isAnAnswer && tried.contains(button->Path())) continue;
      return button;
    }
  }
  // The mine saves its digs and closes at its end button, as at back once the miner stands still.
  for (const Handle<Node>& button : buttons) {
    if (button->name == "EndBtn") return button;
  }
  // A skill taken in hand on the merge board is put away at a tap on its icon; there, off the
  // island, the back key does nothing.
  const Handle<Node> skillMode = UIManager::Instance()->GetOpenedView("MergeGameUseSkillView");
  for (const Handle<Node>& button : buttons) {
    if (skillMode && button->name == "icon" && button->IsWithin(skillMode)) return button;
  }
  return {};
}

// Another island is left by the list of islands and its way home, not by what a panel's buttons
// would lead to.
Handle<Node> Monkey::WayHome() const {
  // An island reached from another has a state of its own.
  if (!ClientState::IsCurrent(ClientState::STATE_INSTANCE) &&
      !ClientState::IsCurrent(ClientState::STATE_INSTANCE2))
    return {};
  const std::vector<Handle<Node>> buttons = TappableControls();
  for (const char* name : {"GoHomeButton", "DuplicateShowBtn"}) {
    for (const Handle<Node>& button : buttons) {
      if (button->name == name) return button;
    }
  }
  return {};
}

// A boss battle goes on at a tap on its comic's curtain, at its settings' continue and on the
// fight's skip, and its result leads home.
Handle<Node> Monkey::WayOn() const {
  const std::vector<Handle<Node>> buttons = TappableControls();
  for (const char* name : {"ClickImg", "continue", "skip", "GoFarm", "Icon_ui_Button001"}) {
    for (const Handle<Node>& button : buttons) {
      if (button->name == name) return button;
    }
  }
  return {};
}

// Each view opened from the island opens and closes again and again, with nothing left over.
void Monkey::RequireNoGrowthFromReopening() {
  _server.Mend();
  for (const auto& [key, opener] : _openers) {
    // A tap that opened another view in place of the last one leaves it in the way of the next.
    RequireAWayOut();
    const std::vector<Census> censuses = Reopen(key, opener);
    if (censuses.size() < kReopenings) continue;
    _viewsReopened.push_back(key);
    const auto grows = [&](long Census::* count) {
      std::vector<long> counts;
      for (size_t i = 1; i < censuses.size(); ++i) counts.push_back(censuses[i].*count);
      return KeepsGrowing(counts);
    };
    const Census& first = censuses[1];
    const Census& last = censuses.back();
    if (grows(&Census::objects) || grows(&Census::nodes) || grows(&Census::subscriptions)) {
      Fail(
          fmt::format("reopening {} grows the client: {} > {} objects, {} > {} nodes, {} > {} "
                      "subscriptions",
                      key, last.objects, first.objects, last.nodes, first.nodes, last.subscriptions,
                      first.subscriptions));
    }
  }
}

// What is counted after each closing, until the view no longer opens where it did. A tree that
// grows again on the island meanwhile brings its nodes and subscriptions, which the view did not
// leave: the counts are begun again from there.
std::vector<Monkey::Census> Monkey::Reopen(const std::string& key, const Place& opener) {
  std::vector<Census> censuses;
  int begun = 1;
  while (censuses.size() < kReopenings) {
    const std::optional<Vec2> point = _player.OnScreen(opener);
    if (!point) return StopReopening(key, "its opener is off the screen", censuses);
    if (AViewIsOpen()) return StopReopening(key, "a view is in the way", censuses);
    Note("reopen " + key);
    _player.Tap(ScreenPoint{point->x, point->y});
    _player.Wait(1);
    if (!UIManager::Instance()->IsOpened(key))
      return StopReopening(key, "its opener opens it no more", censuses);
    RequireAWayOut();
    _player.Wait(1);
    censuses.push_back(Count());
    if (censuses.back().buildings != censuses.front().buildings) {
      if (++begun > kReopeningsBegun)
        return StopReopening(key, "the island's buildings kept changing", censuses);
      censuses.erase(censuses.begin(), censuses.end() - 1);
    }
  }
  return censuses;
}

std::vector<Monkey::Census> Monkey::StopReopening(const std::string& key, const char* why,
                                                  std::vector<Census> censuses) {
  _reopeningsStopped.push_back(fmt::format("{} after {} ({})", key, censuses.size(), why));
  return censuses;
}

Monkey::Census Monkey::Count() const {
  const Ref<IBuildingDataModule> island = Injected<IBuildingDataModule>();
  return {.objects = RefCounted::LiveCount(),
          .nodes = static_cast<long>(FindAllInScene<Node>().size()),
          .subscriptions = static_cast<long>(EventSystem::Instance().LiveSubscriptionCount()),
          .buildings = island ? island->GetAllOnSceneBuildings().size() : 0};
}

// The widgets, and the buttons that ride on the map, that a tap would reach now.
std::vector<Handle<Node>> Monkey::TappableControls() const {
  std::vector<Handle<Node>> found;
  const auto takeIfInFront = [&](const Handle<Node>& node) {
    if (screen_search::IsVisible(node) && IsFrontAt(node, screen_search::ScreenCentre(node)))
      found.push_back(node);
  };
  for (const Handle<Control>& control : FindAllInScene<Control>()) {
    if (control->IsInteractable() && control->GetNode()->GetInParents<Canvas>())
      takeIfInFront(control->GetNode());
  }
  // The map's colliders are picked by the world's own taps, not by the interface's hit test:
  // what the interface leaves uncovered is in reach.
  for (const Handle<WorldGameObject>& button : FindAllInScene<WorldGameObject>()) {
    const Handle<Node> node = button->GetNode();
    if (screen_search::IsVisible(node) && !UiIsInFrontAt(screen_search::ScreenCentre(node)))
      found.push_back(node);
  }
  return found;
}

std::vector<Vec2i> Monkey::BuildingsOnScreen(bool evenUnderThePanels) {
  std::vector<Vec2i> found;
  const Ref<IBuildingDataModule> island = Injected<IBuildingDataModule>();
  if (!island || !JourneyPlayer::IslandIsPlayable()) return found;
  for (const Ref<BuildingData>& building : island->GetAllOnSceneBuildings()) {
    const Vec2i cell{building->x, building->y};
    const std::optional<Vec2> point = _player.OnScreen(cell);
    if (point && (evenUnderThePanels || !UiIsInFrontAt(*point))) found.push_back(cell);
  }
  return found;
}

Place Monkey::RandomPoint() {
  return ScreenPoint{static_cast<float>(Between(1, Screen::Size().x - 1)),
                     static_cast<float>(Between(1, Screen::Size().y - 1))};
}

void Monkey::Note(std::string action) {
  if (_lastActions.size() == kActionsRemembered) _lastActions.pop_front();
  _lastActions.push_back(fmt::format("{}: {}", _done, std::move(action)));
  // The steps of a settle, and the reopenings after the last action, are signs of life too.
  if (_watchdog) _watchdog->Doing(_lastActions.back());
}

void Monkey::Fail(const std::string& fault) const {
  throw Fault(fmt::format("The monkey of seed {}, at action {}: {}\nIts last actions:\n  {}", _seed,
                          _done, fault, fmt::join(_lastActions, "\n  ")));
}

}  // namespace thornvale
