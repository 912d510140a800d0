#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "app/client.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "tests/support/journey_server.h"

namespace thornvale {

// Pixels from the bottom left. Whatever lies there is touched.
struct ScreenPoint {
  float x = 0;
  float y = 0;
};

// Where a finger goes: a path (see screen_search.h), a node, a cell of the map or a screen point.
struct Place {
  Place(const char* path) : where(std::string(path)) {}
  Place(std::string path) : where(std::move(path)) {}
  Place(Handle<Node> node) : where(std::move(node)) {}
  Place(Vec2i cell) : where(cell) {}
  Place(Vec3i cell) : where(Vec2i(cell.x, cell.y)) {}
  Place(ScreenPoint point) : where(point) {}

  std::string Describe() const;

  std::variant<std::string, Handle<Node>, Vec2i, ScreenPoint> where;
};

// Runs the real client and does to it only what a player can. Time passes only inside these calls.
// What cannot be done within a few seconds ends the journey as a failure.
class JourneyPlayer {
 public:
  static constexpr double kPatience = 5;

  explicit JourneyPlayer(JourneyServer& server) : _server(server) {}

  // For the next launch: INI text that wins over the settings files, and a last word before the
  // services start.
  std::string settings;
  std::function<void()> prepare;
  // Milliseconds by which the device's clock is ahead of the server's. Set it before the launch.
  int64_t deviceClockError = 0;
  // Whether the next launch draws in a real window, as the bench's cases in a window do.
  bool window = false;
  // The size of the screen at the next launch, in pixels.
  int screenWidth = 1920;
  int screenHeight = 1080;
  // Plays the next launch in a small laptop's window.
  void UseASmallLaptopsWindow() {
    screenWidth = 1228;
    screenHeight = 691;
  }
  // Plays the next launch in the window of a common laptop's screen, 1366 by 768.
  void UseALaptopsWindow() {
    screenWidth = 1366;
    screenHeight = 768;
  }
  // Whether the island's first-time hands count as seen, which keeps them out of journeys that are
  // about something else.
  bool firstTimeHintsSeen = true;
  // Whether the opening story video counts as closed once, so that the island comes at once.
  bool storyVideoSeen = true;
  // Whether the login's first paid offer counts as shown today, which keeps it from covering the
  // island in journeys that are about something else.
  bool firstPaidOfferSeen = true;
  // The device's locale at the next launch, which picks the language of a new save: "zh_CN" for
  // Chinese. THORNVALE_LOCALE sets it for every journey.
  std::string locale = DefaultLocale();

  // Starts the client and no more.
  void Launch();
  // Launches it if need be, and goes on until the island can be played.
  void EnterIsland();
  void Quit();
  // Ends the client as the system kills a process: it has no chance to save or say goodbye, so its
  // data folder holds what was on disk at that moment, which `crash` may change first, as a kill
  // in the middle of writing a file would.
  void Kill(const std::function<void(const std::filesystem::path& disk)>& crash = {});
  // Quits, stays away for so long, and enters the island again.
  void Restart(double awaySeconds = 0);
  const std::filesystem::path& DataFolder() const { return _dataFolder.Path(); }

  // These wait for their place to be on the screen, at rest and uncovered.
  void Tap(const Place& place);
  // Two taps whose presses and releases all reach the game in one frame, as a quick finger's may.
  void DoubleTap(const Place& place);
  // A quick click of the mouse as a window hands it over: the pointer arrives, goes down and comes
  // up between two frames, with no hover before.
  void Click(const Place& place);
  // A mouse's double click: two such clicks on one spot, the second `gap` seconds after the first,
  // on whatever the first left there.
  void DoubleClick(const Place& place, double gap = 0.08);
  // The same on a game that the first click keeps busy: the second comes while the frame that dealt
  // the first goes on for `busyFor` seconds, and the window hands it over once that frame ends.
  void DoubleClickOnABusyGame(const Place& place, double busyFor);
  void LongPress(const Place& place, double seconds = 1);
  void Drag(const Place& from, const std::vector<Place>& through);
  void Wheel(const Place& place, float notches);
  // Two fingers, from one distance in pixels to another.
  void Pinch(const Place& centre, float fromGap, float toGap);
  // A gesture in pieces, to look at the screen in between.
  void Press(const Place& place);
  void MoveTo(const Place& place, double seconds = 0.15);
  void Lift();
  void Type(const std::string& text);
  // A key of the keyboard, pressed and let go so many times.
  void PressKey(Key key, int times = 1);
  void Back();
  // The back key pressed twice on a busy game: both presses and releases reach it, through the
  // window, between two frames.
  void DoubleBackOnABusyGame();

  // These look at once.
  bool Sees(const std::string& path) const;
  // Whether a visible label holds that text, as written or as it reads without its style tags.
  bool SeesText(const std::string& text) const;
  int Count(const std::string& path) const;
  // These wait for the node to be there.
  std::string Reads(const std::string& path);
  Handle<Node> Find(const std::string& path);

  void Wait(double seconds);
  void WaitUntil(const std::string& what, const std::function<bool()>& condition,
                 double limit = 60);
  void WaitFor(const std::string& path, double limit = 60);
  // Taps what opens a view, waits for the view's `shown` part and a second more, until its opening
  // is over.
  void OpenBy(const Place& place, const std::string& shown);
  void WaitUntilGone(const std::string& path, double limit = 60);
  // Until nothing has been sent or received for a second. Held replies do not count.
  void WaitUntilQuiet(double limit = 120);
  // Fetches what was arranged on the server since the login, by a request that does nothing else.
  void Sync();
  // One frame.
  void Step(double seconds = 1.0 / 60);

  // A picture of this moment, under ./check shots.
  void Shot(const std::string& name);

  // For the harness.
  bool IsRunning() const { return _client != nullptr; }
  Client& client() { return *_client; }
  static bool IslandIsPlayable();
  // Where the place is on the screen now, if it is there and can be seen; nothing waits.
  std::optional<Vec2> OnScreen(const Place& place);
  // How far from the middle of the screen the place shows, in pixels; endless where it does not.
  float FromMiddle(const Place& place);
  const std::vector<std::string>& Errors() const { return _errors; }
  void ShootNewViews(double openFor = 0);
  std::string DescribeScreen();
  // The labels of open views that showed a text id, an unfilled placeholder or nothing where their
  // template had a text, at any action so far (see text_check.h).
  const std::set<std::string>& FaultyLabels() const { return _faultyLabels; }
  void NoteFaultyLabels();

 private:
  // In journey_island.cpp.
  Vec2 CellOnScreen(Vec2i cell);

  static std::string DefaultLocale();
  void Prepare();
  void MarkFirstTimeHintsSeen();
  void MarkStoryVideoSeenAtLogin();
  void MarkFirstPaidOfferSeenAtLogin();
  int64_t TrueTime() const;
  void Note(std::string action);
  bool NetworkIsIdle() const;
  Vec2 Aim(const Place& place);
  Vec2 AimAsAPersonCan(const Place& place);
  void ClickWhereTheFingerIs();
  Vec2 Locate(const Place& place, Handle<Node>* node = nullptr);
  void SavePicture(const std::filesystem::path& file);
  void NoteTextsUnderToasts();

  JourneyServer& _server;
  ScratchFolder _dataFolder;
  // What the client logs comes in here, also from a client that the end of the journey quits after
  // a quit of its own failed, so it outlives the client.
  std::vector<std::string> _errors;
  std::unique_ptr<Client> _client;
  Vec2 _finger{};
  std::vector<std::string> _actions;
  // When each open view was first seen, and when the player last acted, on the server's clock.
  std::map<std::string, int64_t> _viewsSince;
  int64_t _actedAt = 0;
  // What toasts at rest stood over, and the toasts pictured so.
  std::set<std::string> _coveredTexts;
  std::set<std::string> _toastsPictured;
  std::set<std::string> _faultyLabels;
};

}  // namespace thornvale
