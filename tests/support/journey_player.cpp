/*
 * Drives the real client on a simulated clock as a player's finger and eyes would, and pictures
 * the views it meets. Waits and gestures come down to Step, which moves the server's time, runs
 * one frame and then looks for views to picture. A touch goes from a Place through Locate to a
 * point of the screen; Aim steps until that point is at rest and uncovered, and Press leaves it in
 * _finger, from where MoveTo and Lift go on. The client must be launched before anything steps,
 * and Quit hands the time it reached back to the server for the next run.
 */
#include "tests/support/journey_player.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <limits>
#include <set>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/input/pointer_dispatcher.h"
#include "engine/scene/screen.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/layout_check.h"
#include "engine/widgets/text/rich_text.h"
#include "launch/loader_bar_ui.h"
#include "net/net_manager.h"
#include "net/net_queue.h"
#include "tables/AssetsUtil.h"
#include "tests/support/screen_search.h"
#include "tests/support/text_check.h"

namespace thornvale {
namespace {

using screen_search::AsShown;

namespace fs = std::filesystem;

constexpr double kFrame = 1.0 / 60;
// As much time as 15 ordinary frames; Wait uses it only while the network is idle.
constexpr double kIdleFrame = 0.25;
// The age at which a view counts as settled, for its picture and its layout check.
constexpr double kViewOpeningSeconds = 0.8;
constexpr size_t kActionsShown = 8;

// Why a place cannot be touched at the moment.
struct OutOfReach : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Null when the variable is unset, which turns off the pictures of views and the notes on toasts,
// though not the picture of a failure.
const char* ShotsFolder() { return std::getenv("THORNVALE_SHOTS"); }

// Needs a test to be running. The slashes of a parameterised test would make folders of a file
// name, so "Shop/Journey.Buys/0" becomes "Shop_Journey.Buys_0".
std::string TestName() {
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  return Replace(fmt::format("{}.{}", test->test_suite_name(), test->name()), "/", "_");
}

// The views, of this test, that a wait pictured once they had opened. The journey's next action
// pictures each of them once more: by then it has waited for what it came to see, such as what a
// reply fills in or a reveal that outlasts the opening.
std::set<std::string>& PicturedByAWait() {
  // One set for the whole process, which is why its entries begin with the test's name.
  static std::set<std::string> views;
  return views;
}

void SaveLayoutFaults(const Handle<Node>& view, const fs::path& file) {
  std::vector<std::string> faults = FindLayoutFaults(view);
  // What catches the taps beside a popup is meant to be larger than the screen.
  std::erase_if(faults, [](const std::string& fault) { return Contains(fault, "/popupBlock"); });
  if (!faults.empty()) std::ofstream(file) << Join(faults, "\n") << '\n';
}

// The loading screen stands over the HUD's views until it has faded away.
bool HiddenByTheLoadingScreen(const std::string& key) {
  // A view without a row in the table, or on a layer that is not the HUD's, counts as not hidden.
  if (!LoaderBarUI::GetLoaderBar()) return false;
  const Ref<AssetsUtil_Ui> row = AssetsUtil_Ui::Get(key);
  return row && row->ViewLayer.starts_with("Hud");
}

bool IsOnScreen(Vec2 point) {
  return point.x >= 0 && point.y >= 0 && point.x <= Screen::Size().x && point.y <= Screen::Size().y;
}

// `node` is absent for a cell, which any part of the interface covers.
void RequireUncovered(Vec2 point, const Handle<Node>& node) {
  // Throws when a tap would not reach its target, and Aim then tries again. A point outside the
  // screen is refused before the hit test.
  if (!IsOnScreen(point)) throw OutOfReach("it is off the screen");
  const std::vector<Hit> hits = PointerDispatcher::Current().HitTest(point);
  const Handle<Node> front = hits.empty() ? Handle<Node>() : hits.front().object;
  // Either may hold the other: a tap on a button may land on its icon, and a place may name the
  // label inside the button that takes the tap.
  if (node && front && (front->IsWithin(node) || node->IsWithin(front))) return;
  // Only what belongs to a canvas covers. Another object in front does not keep a tap from a cell,
  // or from a node that is itself outside the canvases.
  if (front && front->GetInParents<Canvas>()) throw OutOfReach("it is covered by " + front->Path());
  if (node && node->GetInParents<Canvas>()) throw OutOfReach("nothing there takes a tap");
}

}  // namespace

// Serves the action log and the error messages, so a null node gets words of its own. What none of
// the first three kinds fits must be a ScreenPoint.
std::string Place::Describe() const {
  if (const auto* path = std::get_if<std::string>(&where)) return *path;
  if (const auto* node = std::get_if<Handle<Node>>(&where))
    return *node ? (*node)->Path() : "no node";
  if (const auto* cell = std::get_if<Vec2i>(&where))
    return fmt::format("cell {} {}", cell->x, cell->y);
  const ScreenPoint point = std::get<ScreenPoint>(where);
  return fmt::format("point {} {}", point.x, point.y);
}

void JourneyPlayer::Launch() {
  Note("launch");
  // A client that still runs goes first: its Quit moves the server's time on, and Prepare starts
  // the new clock from that time.
  Quit();
  _client = std::make_unique<Client>(ClientOptions{
      .runtime =
          {.window = window, .title = "Thornvale", .width = screenWidth, .height = screenHeight},
      .dataFolder = DataFolder(),
      .settings = {JourneyServer::ClientSettings() + settings},
      .prepare = {kNoOwner, [this] { Prepare(); }}});
}

std::string JourneyPlayer::DefaultLocale() {
  const char* locale = std::getenv("THORNVALE_LOCALE");
  return locale && *locale ? locale : "en_US";
}

void JourneyPlayer::Prepare() {
  Device::SetLocale(locale);
  // The device's clock may be wrong by deviceClockError milliseconds. With the server at 1,000,000
  // and an error of 5,000 the client starts at 1,005,000, and TrueTime takes the 5,000 off again.
  Clock::Simulate(_server.Now() + deviceClockError);
  // Runs that start at the same server time draw the same numbers.
  Random::Seed(_server.Now());
  Http::SetTransport(_server.Connect());
  SetConsoleLogLevel(LogKind::kError);
  // The list belongs to the player and is not emptied between launches, so the errors of several
  // runs follow one another in it.
  LogListeners().Add({kNoOwner, [this](LogKind kind, std::string_view text) {
                        if (kind >= LogKind::kError) _errors.emplace_back(text);
                      }});
  if (storyVideoSeen) MarkStoryVideoSeenAtLogin();
  if (firstPaidOfferSeen) MarkFirstPaidOfferSeenAtLogin();
  // Comes last, so that a test's own preparation can replace what was set above.
  if (prepare) prepare();
}

int64_t JourneyPlayer::TrueTime() const { return Clock::UnixMilliseconds() - deviceClockError; }

void JourneyPlayer::Quit() {
  // Without a client there is nothing to do, so Launch and TearDown may call this whether or not
  // one runs.
  if (!_client) return;
  _client->Quit();
  // The later of the two times, so that the server's clock never steps back here. It must be read
  // while the simulated clock still stands where the client left it.
  _server.SetNow(std::max(_server.Now(), TrueTime()));
  _client.reset();
}

void JourneyPlayer::Kill(const std::function<void(const fs::path& disk)>& crash) {
  if (!_client) return;
  Note("kill");
  const ScratchFolder disk;
  // Copied before Quit has a chance to write, so the copy holds the disk as it was at the moment
  // of the kill. `crash` may then change that copy.
  fs::copy(DataFolder(), disk.Path(), fs::copy_options::recursive);
  if (crash) crash(disk.Path());
  // The run is taken down here, which a killed one never is: what it sends, writes or logs now is
  // not its own.
  const size_t errors = _errors.size();
  _server.Unplug(true);
  Quit();
  _server.Unplug(false);
  // Cuts off what was logged during the takedown; errors from before the kill stay and are still
  // reported.
  _errors.resize(errors);
  for (const fs::directory_entry& entry : fs::directory_iterator(DataFolder()))
    fs::remove_all(entry.path());
  fs::copy(disk.Path(), DataFolder(), fs::copy_options::recursive);
}

void JourneyPlayer::Restart(double awaySeconds) {
  ShootNewViews();
  Quit();
  // A second more than asked for: 2.5 s away moves the server on by 3500 ms. This has to follow
  // Quit, which sets the server's time itself, and precede the launch, which takes its clock from
  // there.
  _server.SetNow(_server.Now() + 1000 + static_cast<int64_t>(awaySeconds * 1000));
  EnterIsland();
}

void JourneyPlayer::Step(double seconds) {
  if (!_client) throw std::logic_error("the client is not running");
  // What is sent in this frame arrives at this frame's time.
  _server.SetNow(TrueTime() + static_cast<int64_t>(seconds * 1000));
  _client->Frame(static_cast<float>(seconds));
  ShootNewViews(kViewOpeningSeconds);
  if (ShotsFolder()) NoteTextsUnderToasts();
}

// Requests that the server is holding do not count as traffic: with two pending and two held the
// network is idle, with three pending it is not. Otherwise a held answer would keep WaitUntilQuiet
// waiting up to its limit.
bool JourneyPlayer::NetworkIsIdle() const {
  return NetQueue::Instance()->IsIdle() && Http::PendingCount() <= _server.HeldCount();
}

void JourneyPlayer::Wait(double seconds) {
  const double end = Clock::RealTime() + seconds;
  // The middle of a long wait passes in long frames.
  const double hurryFrom = Clock::RealTime() + 2;
  // Half a frame of slack keeps rounding from adding a frame, so a wait of two frames runs two.
  while (Clock::RealTime() < end - kFrame / 2) {
    // The first and the last 2 s run in ordinary frames, so a wait of up to 4 s has no long one.
    // In a wait of 10 s on an idle network the 6 s between pass in about 24 steps instead of 360.
    const bool hurry =
        Clock::RealTime() > hurryFrom && Clock::RealTime() < end - 2 && NetworkIsIdle();
    Step(hurry ? kIdleFrame : kFrame);
  }
}

void JourneyPlayer::WaitUntil(const std::string& what, const std::function<bool()>& condition,
                              double limit) {
  // The condition is tried before the first step, so one that already holds costs no time, and
  // again after each step before the limit is looked at, so one that comes true in the last frame
  // still counts.
  for (const double end = Clock::RealTime() + limit; !condition(); Step()) {
    if (Clock::RealTime() > end)
      throw std::runtime_error(fmt::format("Waited {} s for {}", limit, what));
  }
}

// The second at the end outlasts the 0.8 s of a view's opening, so the next action finds it
// settled.
void JourneyPlayer::OpenBy(const Place& place, const std::string& shown) {
  Tap(place);
  WaitFor(shown);
  Wait(1);
}

void JourneyPlayer::WaitFor(const std::string& path, double limit) {
  WaitUntil(path, [&] { return Sees(path); }, limit);
}

void JourneyPlayer::WaitUntilGone(const std::string& path, double limit) {
  WaitUntil(path + " to go", [&] { return !Sees(path); }, limit);
}

void JourneyPlayer::WaitUntilQuiet(double limit) {
  // Counts from the call, so this takes at least a second even on an idle network. Traffic that
  // ends after 0.4 s makes it return at about 1.4 s.
  double busyAt = Clock::RealTime();
  WaitUntil(
      "the network to fall quiet",
      [&] {
        if (!NetworkIsIdle()) busyAt = Clock::RealTime();
        return Clock::RealTime() - busyAt >= 1;
      },
      limit);
}

void JourneyPlayer::Sync() {
  NetManager::Post(protos::LoginLog_C());
  WaitUntilQuiet();
}

// Takes one look and does not wait. It throws OutOfReach for a node that is missing or hidden,
// which Aim retries, and a logic_error for a cell without a map, which Aim lets through. `node` is
// filled in only for a path or a node.
Vec2 JourneyPlayer::Locate(const Place& place, Handle<Node>* node) {
  if (const auto* point = std::get_if<ScreenPoint>(&place.where)) return {point->x, point->y};
  if (const auto* cell = std::get_if<Vec2i>(&place.where)) return CellOnScreen(*cell);
  const auto* path = std::get_if<std::string>(&place.where);
  const auto nodes =
      path ? screen_search::FindAll(*path) : std::vector{std::get<Handle<Node>>(place.where)};
  // A path may match several nodes; the first that can be seen is taken, not simply the first.
  const auto visible = std::ranges::find_if(nodes, screen_search::IsVisible);
  if (visible == nodes.end())
    throw OutOfReach(nodes.empty() ? "it is not there" : "it cannot be seen");
  if (node) *node = *visible;
  return screen_search::ScreenCentre(*visible);
}

float JourneyPlayer::FromMiddle(const Place& place) {
  const std::optional<Vec2> at = OnScreen(place);
  // Infinity puts a place that is not on the screen behind all that are when places are compared
  // by distance.
  return at ? glm::distance(*at, Screen::Size() / 2.0f) : std::numeric_limits<float>::infinity();
}

// Unlike Aim it neither waits nor asks whether something covers the place.
std::optional<Vec2> JourneyPlayer::OnScreen(const Place& place) {
  try {
    const Vec2 point = Locate(place);
    return IsOnScreen(point) ? std::optional(point) : std::nullopt;
  } catch (const OutOfReach&) {
    return std::nullopt;
  } catch (const std::logic_error&) {  // There is no map.
    return std::nullopt;
  }
}

Vec2 JourneyPlayer::Aim(const Place& place) {
  // A bare point names no thing that could move or be covered, so it is taken at once.
  if (std::holds_alternative<ScreenPoint>(place.where)) return Locate(place);
  // Where the place was at the last look. Two looks must agree to within half a pixel, so what
  // slides in is not touched on its way, and the first look alone is not enough until 1.5 s have
  // passed.
  std::optional<Vec2> last;
  for (const double start = Clock::RealTime();; Step()) {
    const double waited = Clock::RealTime() - start;
    try {
      Handle<Node> node;
      const Vec2 point = Locate(place, &node);
      RequireUncovered(point, node);
      // A view still opening is not yet seen whole, nor aimed at.
      const bool opening = PointerDispatcher::Current().LandsOnWhatIsOpening(point);
      // What bobs for ever is taken as it is.
      if (!opening && (waited > 1.5 || (last && glm::distance(point, *last) < 0.5f))) return point;
      last = point;
    } catch (const OutOfReach& why) {
      // What is out of reach may come into it, as when a popup closes, so the reason ends the test
      // only after kPatience seconds.
      if (waited > kPatience)
        throw std::runtime_error("Cannot touch " + place.Describe() + ": " + why.what());
    }
  }
}

// What a click has just slid under the pointer cannot be pressed as soon as a double click would.
Vec2 JourneyPlayer::AimAsAPersonCan(const Place& place) {
  Vec2 point = Aim(place);
  // Aims anew after each frame, as the place may have moved on meanwhile.
  while (PointerDispatcher::Current().RepeatsAGoneClick(point)) {
    Wait(kFrame);
    point = Aim(place);
  }
  return point;
}

// The finger stays down until Lift; Tap, LongPress and Drag are built on this.
void JourneyPlayer::Press(const Place& place) {
  Note("press " + place.Describe());
  _finger = AimAsAPersonCan(place);
  // After the aiming and before the touch, so that the picture shows the view as the press finds
  // it.
  ShootNewViews();
  Input::InjectDown(_finger);
  Wait(2 * kFrame);
}

void JourneyPlayer::MoveTo(const Place& place, double seconds) {
  Note("move to " + place.Describe());
  const Vec2 from = _finger;
  // Located once and not aimed at, so the target may be covered or in motion, and a missing one
  // throws at once.
  const Vec2 to = Locate(place);
  // At least one frame, so that a move of 0 s still arrives. In the last frame the share is 1,
  // which puts the finger exactly on the target.
  const int frames = std::max(1, static_cast<int>(seconds / kFrame));
  for (int frame = 1; frame <= frames; ++frame) {
    _finger = glm::mix(from, to, static_cast<float>(frame) / static_cast<float>(frames));
    Input::InjectMove(_finger);
    Step();
  }
}

void JourneyPlayer::Lift() {
  Input::InjectUp(_finger);
  Wait(2 * kFrame);
}

void JourneyPlayer::Tap(const Place& place) {
  Press(place);
  Lift();
}

void JourneyPlayer::DoubleTap(const Place& place) {
  Note("double tap " + place.Describe());
  _finger = Aim(place);
  ShootNewViews();
  // Both taps go in before a frame runs and at the same point, so whatever the first one sets off
  // cannot turn the second aside.
  for (int tap = 0; tap < 2; ++tap) {
    Input::InjectDown(_finger);
    Input::InjectUp(_finger);
  }
  // The game spreads them over a frame each.
  Wait(6 * kFrame);
}

void JourneyPlayer::Click(const Place& place) {
  Note("click " + place.Describe());
  _finger = AimAsAPersonCan(place);
  ShootNewViews();
  ClickWhereTheFingerIs();
  // The game spreads them over a frame each.
  Wait(4 * kFrame);
}

void JourneyPlayer::DoubleClick(const Place& place, double gap) {
  Note("double click " + place.Describe());
  _finger = AimAsAPersonCan(place);
  ShootNewViews();
  ClickWhereTheFingerIs();
  // The second click is not aimed: it lands where the first did, even if something else has come
  // there in the meantime.
  Wait(gap);
  ClickWhereTheFingerIs();
  Wait(4 * kFrame);
}

void JourneyPlayer::DoubleClickOnABusyGame(const Place& place, double busyFor) {
  Note("double click on a busy game " + place.Describe());
  _finger = AimAsAPersonCan(place);
  ShootNewViews();
  ClickWhereTheFingerIs();
  Wait(2 * kFrame);
  ClickWhereTheFingerIs();
  // One single frame as long as `busyFor`, right after the second click went in, while the first
  // had two ordinary frames to itself.
  Step(busyFor);
  Wait(4 * kFrame);
}

// Enters through the window's events and not through Input's injected touches. The move comes
// first, so that the pointer is there before it goes down.
void JourneyPlayer::ClickWhereTheFingerIs() {
  using enum WindowEvent::Kind;
  for (const WindowEvent::Kind kind : {PointerMove, PointerDown, PointerUp})
    Screen::Events().Invoke({.kind = kind, .position = _finger});
}

void JourneyPlayer::LongPress(const Place& place, double seconds) {
  Press(place);
  Wait(seconds);
  Lift();
}

void JourneyPlayer::Drag(const Place& from, const std::vector<Place>& through) {
  Press(from);
  // Each place is located only when its turn comes, so one that shifts during the drag is found
  // where it is by then.
  for (const Place& place : through) MoveTo(place);
  Lift();
}

void JourneyPlayer::Wheel(const Place& place, float notches) {
  Note("wheel at " + place.Describe());
  // The pointer gets a frame to arrive before the wheel turns, so that the turn meets what lies
  // under it.
  Input::InjectMove(Aim(place));
  Step();
  Input::InjectWheel(notches);
  Wait(2 * kFrame);
}

void JourneyPlayer::Pinch(const Place& centre, float fromGap, float toGap) {
  constexpr int kFrames = 15;
  Note("pinch at " + centre.Describe());
  const Vec2 middle = Aim(centre);
  // Two fingers, numbered 0 and 1, stand half the gap to either side of the middle: with a middle
  // of x 640 and a gap of 200, at 540 and 740. Both move within one frame.
  const auto both = [&](void (*inject)(Vec2, int), float gap) {
    inject(middle - Vec2(gap / 2, 0), 0);
    inject(middle + Vec2(gap / 2, 0), 1);
    Step();
  };
  both(Input::InjectDown, fromGap);
  for (int frame = 1; frame <= kFrames; ++frame) {
    both(Input::InjectMove, glm::mix(fromGap, toGap, static_cast<float>(frame) / kFrames));
  }
  both(Input::InjectUp, toGap);
}

void JourneyPlayer::Type(const std::string& text) {
  Note("type " + text);
  Input::InjectText(text);
  Wait(2 * kFrame);
}

void JourneyPlayer::PressKey(Key key, int times) {
  Note(fmt::format("press key {} x{}", static_cast<int>(key), times));
  for (int i = 0; i < times; ++i) {
    // Down and up take a frame each, so three presses last six frames.
    for (const bool down : {true, false}) {
      Input::InjectKey(key, down);
      Step();
    }
  }
}

void JourneyPlayer::Back() {
  Note("back");
  ShootNewViews();
  for (const bool down : {true, false}) {
    Input::InjectKey(Key::Escape, down);
    Step();
  }
}

void JourneyPlayer::DoubleBackOnABusyGame() {
  Note("double back on a busy game");
  ShootNewViews();
  using enum WindowEvent::Kind;
  // Both presses go in with no frame between them, as window events, where Back injects one key
  // press and steps after each half.
  for (int press = 0; press < 2; ++press) {
    for (const WindowEvent::Kind kind : {KeyDown, KeyUp})
      Screen::Events().Invoke({.kind = kind, .text = "Escape"});
  }
  Wait(4 * kFrame);
}

bool JourneyPlayer::Sees(const std::string& path) const {
  // Needs a visible match, while Count takes hidden nodes in as well.
  return std::ranges::any_of(screen_search::FindAll(path), screen_search::IsVisible);
}

bool JourneyPlayer::SeesText(const std::string& text) const {
  return std::ranges::any_of(screen_search::VisibleTexts(), [&](const std::string& shown) {
    return Contains(shown, text) || Contains(AsShown(shown), text);
  });
}

int JourneyPlayer::Count(const std::string& path) const {
  return static_cast<int>(screen_search::FindAll(path).size());
}

Handle<Node> JourneyPlayer::Find(const std::string& path) {
  // Waits for the node to exist, not to be seen, so the one returned may be hidden.
  WaitUntil(path, [&] { return Count(path) > 0; }, kPatience);
  return screen_search::FindAll(path).front();
}

std::string JourneyPlayer::Reads(const std::string& path) {
  const std::optional<std::string> text = screen_search::TextOf(Find(path));
  if (!text) throw std::runtime_error(path + " has no label");
  return *text;
}

void JourneyPlayer::Shot(const std::string& name) {
  if (ShotsFolder()) SavePicture(fs::path(ShotsFolder()) / (TestName() + "." + name + ".png"));
}

void JourneyPlayer::NoteFaultyLabels() {
  // Without a client there are no labels to look at, so the journey's last check has to come
  // before it quits.
  if (!_client) return;
  for (std::string& fault : text_check::FaultyLabels()) _faultyLabels.insert(std::move(fault));
}

// An openFor of 0 marks an action of the player; Step passes the opening time instead. A view
// without a picture that opened at 10.0 s is left alone by the steps until 10.8 s, then pictured
// and checked for layout faults, and an action at 12 s pictures it once more. An action as early
// as 10.3 s takes a picture marked as early, which a settled one may replace.
void JourneyPlayer::ShootNewViews(double openFor) {
  // Stands before the check for a folder, so labels are examined at each action even when no
  // pictures are wanted.
  if (openFor == 0) NoteFaultyLabels();
  if (!ShotsFolder() || !_client) return;
  std::map<std::string, int64_t> open;
  int64_t newest = 0;
  for (const std::string& key : screen_search::OpenViews()) {
    // Left out of `open` too, so the view's age counts from when the loading screen has gone.
    if (HiddenByTheLoadingScreen(key)) continue;
    // A view known from the last call keeps its time; one found for the first time starts now.
    open[key] = _viewsSince.contains(key) ? _viewsSince[key] : _server.Now();
    newest = std::max(newest, open[key]);
  }
  for (const auto& [key, since] : open) {
    const double seconds = static_cast<double>(_server.Now() - since) / 1000;
    const fs::path file = fs::path(ShotsFolder()) / "views" / (key + ".png");
    // A view is pictured while it still opens only until a journey keeps it open long enough.
    const fs::path early = fs::path(file).replace_extension(".opening");
    const bool settled = seconds >= kViewOpeningSeconds;
    // Once the player has acted, a confirmed reward's flight for one, the view is no longer as it
    // opened, and the early picture stands.
    const bool settlesUntouched = settled && exists(early) && _actedAt < since;
    // The entry is used up by the first action that finds the view settled, even if a newer view
    // then denies it the second picture.
    const std::string mine = TestName() + "/" + key;
    // Only while no view has opened over it.
    const bool again =
        openFor == 0 && settled && PicturedByAWait().erase(mine) > 0 && since == newest;
    // Passed over are views open too briefly, views that have a picture and no reason for another,
    // and views that are open but not seen. A picture left by another journey counts too.
    if (seconds < openFor || (exists(file) && !settlesUntouched && !again) || !Sees(key)) continue;
    SavePicture(file);
    if (!settled) {
      // An empty file whose presence says that the picture beside it is early. The layout is not
      // checked yet, as the view still moves.
      const std::ofstream marksTheEarlyPicture(early);
      continue;
    }
    fs::remove(early);
    if (openFor > 0) PicturedByAWait().insert(mine);
    SaveLayoutFaults(Find(key), fs::path(file).replace_extension(".txt"));
  }
  // A view that has closed keeps the picture it has.
  std::erase_if(PicturedByAWait(), [&](const std::string& mine) {
    // The first slash parts the test from the view, since TestName leaves no slash in its own
    // part.
    const auto slash = mine.find('/');
    return mine.substr(0, slash) != TestName() || !open.contains(mine.substr(slash + 1));
  });
  // Views that have closed drop out here, so one that opens again starts a new count.
  _viewsSince = std::move(open);
  // Set last, so that the views above were still compared with the action before this one.
  if (openFor == 0) _actedAt = _server.Now();
}

// Where each toast that has come to rest stands over a text of the window below, a line in
// toasts/TEST.txt, and the screen at the first such moment of each toast.
void JourneyPlayer::NoteTextsUnderToasts() {
  // Needs the folder to be set, which Step checks before it calls.
  const fs::path folder = fs::path(ShotsFolder()) / "toasts";
  for (const screen_search::CoveredText& covered : screen_search::TextsUnderRestingToasts()) {
    const std::string path = covered.label->Path();
    // The path is cut after "UICanvas/", so "Root/UICanvas/Popup/Title" reads "Popup/Title"; a
    // path without that part stays whole, as npos + 1 is 0.
    const std::string line =
        fmt::format("\"{}\" rests over {}: \"{}\"", covered.toast,
                    path.substr(path.find('/', path.find("UICanvas/")) + 1),
                    AsShown(screen_search::TextOf(covered.label).value_or("")));
    // A toast at rest is met again in frame after frame; only a line that is new to this player
    // goes on.
    if (!_coveredTexts.insert(line).second) continue;
    create_directories(folder);
    std::ofstream(folder / (TestName() + ".txt"), std::ios::app) << line << '\n';
    // The number in the name is the set's size after the insertion, so the first toast's picture
    // is 1.
    if (_toastsPictured.insert(covered.toast).second) {
      SavePicture(folder / fmt::format("{}.{}.png", TestName(), _toastsPictured.size()));
    }
  }
}

void JourneyPlayer::SavePicture(const fs::path& file) {
  create_directories(file.parent_path());
  // Journeys run side by side, and two may picture the same view.
  const fs::path draft = file.parent_path() / (TestName() + ".draft");
  if (!_client->runtime().Picture().SavePng(draft))
    throw std::runtime_error("cannot write " + file.string());
  // The draft lies in the same folder under the test's own name, so two journeys do not write into
  // one file and the finished picture replaces the old one whole.
  rename(draft, file);
}

void JourneyPlayer::Note(std::string action) {
  // Keeps the last eight: the ninth action pushes out the first.
  if (_actions.size() == kActionsShown) _actions.erase(_actions.begin());
  _actions.push_back(std::move(action));
}

std::string JourneyPlayer::DescribeScreen() {
  std::string text = fmt::format("Last actions: {}\n", fmt::join(_actions, "; "));
  // Without a client there is no screen to picture, and the actions are all there is to tell.
  if (!_client) return text;
  const fs::path picture = BuildFolder() / "failures" / (TestName() + ".png");
  SavePicture(picture);
  return text + fmt::format("Open views: {}\nOn the screen: {}\nPicture: {}\n",
                            fmt::join(screen_search::OpenViews(), ", "),
                            fmt::join(screen_search::VisibleTexts(), " | "), picture.string());
}

}  // namespace thornvale
