#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/handle.h"
#include "engine/input/pointer_event.h"
#include "engine/scene/component.h"

namespace engine {

struct Touch;

// What a hit test looks for. The wheel also finds a scrolling list between its cells, where a tap
// reaches what lies behind. Sight finds whatever shows, though it lets taps through, as a label
// does.
enum class HitFor { Tap, Wheel, Sight };

// A component that knows what lies under a screen point: a canvas, or a camera's colliders.
class HitProvider {
 public:
  virtual ~HitProvider() = default;
  // Appends the objects under the point. Hits are then sorted by their camera's depth and by
  // `order`; equal ones stay as appended, so append the front one first.
  virtual void CollectHits(Vec2 screenPoint, std::vector<Hit>& hits, HitFor purpose) = 0;
  // Where `node` is drawn among what it finds, as a hit on it would be, with its sheet: none when
  // it draws no such node.
  virtual std::optional<Hit> PlaceOf(const Handle<Node>& /*node*/) { return std::nullopt; }
};

// Turns touches into pointer events for the components under them.
class PointerDispatcher {
 public:
  // How far a press moves, in pixels, before it becomes a drag.
  static constexpr float kDragThreshold = 10;
  // How soon a second press counts as the second click of a double click.
  static constexpr double kRepeatClickSeconds = 0.3;
  // How late a slow hand's second click may still come, as desktops wait for one: on a view that
  // the first click brought there, it is the double click's all the same.
  static constexpr double kSlowRepeatClickSeconds = 0.5;
  // A frame that the game is long over shows one picture all the while, and the window hands over
  // what came meanwhile only once it ends: it counts as no longer than this.
  static constexpr double kLongestFrameSeen = 0.1;
  // What comes on the screen is aimed at no sooner than this after it has been seen whole: a press
  // made meanwhile was on its way before the player knew what would stand there.
  static constexpr double kAimSeconds = 0.15;

  // The real clock with each frame counted at most kLongestFrameSeen: how long the player has had
  // the screen before their eyes. The moments of a double click are read on it.
  static double SeenClock();
  // Whether a press now comes soon enough after `firstAt`, on SeenClock, to be the second click of
  // a double click.
  static bool WithinRepeatClick(double firstAt);

  static PointerDispatcher& Current();

  // `provider` is a HitProvider; it is asked whenever it is enabled, until it is destroyed.
  void AddProvider(Component& provider);
  // Everything under the point, front first, less what taps pass there.
  std::vector<Hit> HitTest(Vec2 screenPoint, HitFor purpose = HitFor::Tap);
  // A tap at a point passes over the objects that `passes` names there, as the game's pointer,
  // drawn over them, stands for what it points at. The wheel does not ask.
  void LetTapsPass(Callback<bool(Handle<Node> object, Vec2 screenPoint)> passes) {
    _tapsPass = std::move(passes);
  }
  bool IsPointerOverObject();

  // Switching it off ends the presses and drags in progress, without a click. Hit tests still work.
  void SetEnabled(bool enabled) { _enabled = enabled; }
  bool Enabled() const { return _enabled; }
  // Presses that land on `root` or beneath it count also while it is switched off: a notice that
  // must be answered may come up over a screen that a wait has locked.
  void AnswerWhileOff(Handle<Node> root);

  // Whether the press in progress is the second click of a double click whose first click took away
  // the button that it pressed, or slid another under it, or was a tap of the world behind that
  // brought a button there: that press reaches nothing, neither here nor in the world behind. On a
  // view that came on the screen after the first click, a slow hand's second click is one too.
  bool PressIsStray() const { return _strayFinger.has_value(); }
  // Whether a press there now would be such a press.
  bool RepeatsAGoneClick(Vec2 position);
  // Notes that the world behind took a press that reached nothing here, made at `position` and
  // dealt at `pressedAt` on SeenClock, as a tap. What that tap brings under the pointer, as a
  // view that it opens, is then as gone a click as any: a quick second press that finds a clickable
  // there is stray, and one that finds none is the world's second tap.
  void NoteClickBehind(Vec2 position, double pressedAt);
  // The clickable now stands for something new, as a dialogue's screen does for its next line: a
  // quick second click on it, meant for what it stood for, is as stray as one on a gone button.
  void NoteRepurposed(Handle<Node> clickable);
  // Notes that what stood over `area` of the screen, in pixels, went away by itself, as a card
  // whose time ran out: a press there that comes as soon after as the second click of a double
  // click would was meant for it, and reaches nothing, neither here nor in the world behind. So
  // does one there that this frame has already dealt, before what it found went: the press came
  // while that was still on the screen.
  void NoteGoneFromUnder(Rect area);
  // Notes that another of what went from under `area` has come in its place, as the next building
  // to place comes with its buttons where the last one's were: there, a slow hand's second click is
  // the double click's too, and reaches nothing. What went elsewhere meanwhile, as words on the
  // island running out, is left as it was.
  void NoteComeInItsPlace(Rect area);
  // Notes that `root` and what lies beneath it have just come on the screen and go on opening for
  // `seconds`, counted from their first picture: until the player has seen them whole, a press on
  // them was not aimed at them, and reaches nothing, neither here nor in the world behind. A view
  // that opens at once is noted too, with no seconds, as one that came after the clicks before.
  void NoteOpening(Handle<Node> root, double seconds);
  // Whether a press there now would land on something still opening.
  bool LandsOnWhatIsOpening(Vec2 position);
  // Notes that `root` pops up, growing to stand over `area` of the screen, in pixels, as a price
  // over the ground does: a press in the area that misses it meanwhile was aimed at it, and reaches
  // nothing, neither here nor in the world behind. What is drawn in front of it, as a button of
  // the interface over the prices, it never covered, and keeps its presses. It is noted in each
  // frame that it grows, and holds for the presses of the next.
  void NoteGrowingOver(Handle<Node> root, Rect area);

  // What a click dealt in this frame reached, as the frame's later updates ask: none when no
  // click came. What the click opened may by then stand where it landed.
  Handle<Node> ClickedInThisFrame() const;

  Handle<Node> Selected() const { return _selected; }
  void Select(Handle<Node> object);

  // Calls `method` on the object's enabled components of that kind; false when it has none:
  // `Send(object, &PointerClickHandler::OnPointerClick, event)`.
  template <class Handler, class... Args>
  static bool Send(Handle<Node> object, void (Handler::*method)(Args&...), Args&... args) {
    return Visit(object, &Is<Handler>, [&](Component& component) {
      (dynamic_cast<Handler&>(component).*method)(args...);
    });
  }

  // The nearest object, from `object` up through its parents, with an enabled `Handler`.
  template <class Handler>
  static Handle<Node> FindHandler(Handle<Node> object) {
    return FindNearest(object, &Is<Handler>);
  }

  // Once a frame, from Input::BeginFrame.
  void Update();

 private:
  using Test = bool (*)(Component&);
  struct Pointer {
    PointerEvent event;
    Handle<Node> clickable;
    std::vector<Handle<Node>> entered;  // Innermost first.
    double pressedAt = 0;               // When the window saw the press, on the real clock.
    double dealtAt = 0;                 // When the press was dealt here, on SeenClock.
    int openingsBefore = 0;             // The openings noted until its handlers were done.
    bool answersWhileOff = false;
  };
  // What pops up, and where it stands once grown.
  struct Growing {
    Handle<Node> root;
    Rect area;
    int64_t notedInFrame = 0;
  };
  // What has just come on the screen and is still opening.
  struct Opening {
    Handle<Node> root;
    double seconds = 0;
    double notedAt = 0;             // On SeenClock.
    int order = 0;                  // Counts the openings noted, from the first.
    std::optional<double> shownAt;  // On SeenClock, at the first frame after its first picture.
  };

  template <class Handler>
  static bool Is(Component& component) {
    return dynamic_cast<Handler*>(&component) != nullptr;
  }
  static bool Visit(Handle<Node> object, Test test, const std::function<void(Component&)>& call);
  static Handle<Node> FindNearest(Handle<Node> object, Test test);

  Hit FrontHit(Vec2 screenPoint, HitFor purpose = HitFor::Tap);
  bool AnswersWhileOff(Handle<Node> object) const;
  bool LandsWhereSomethingWent(Vec2 position) const;
  bool LandsBesideWhatGrows(Vec2 position);
  bool DrawnOver(const Hit& hit, const Handle<Node>& root);
  bool StillOpening(const Opening& opening) const;
  bool CameSinceTheLastClick(Handle<Node> object) const;
  bool OpenedOverSinceThePress(const Pointer& pointer);
  static bool CameWithThePress(const Pointer& pointer, const Touch& touch);
  void Follow(const Touch& touch);
  void Press(Pointer& pointer);
  Vec2 Pass(Pointer& pointer, Vec2 from, Vec2 to);
  void Reach(Pointer& pointer, Vec2 position, Vec2 delta, bool began);
  void Scroll();
  static void Hover(Pointer& pointer, Handle<Node> object);
  static void Drag(PointerEvent& event);
  void Release(Pointer& pointer, bool cancelled);
  void NoteClick(const Pointer& pointer);
  void TakeBackPressesDealtIn(Rect area);

  std::vector<Handle<Component>> _providers;
  std::map<int, Pointer> _pointers;
  std::vector<Handle<Node>> _answeringWhileOff;
  Callback<bool(Handle<Node>, Vec2)> _tapsPass;
  Handle<Node> _selected;
  Handle<Node> _lastPressed;
  double _seenClock = 0;
  double _lastPressTime = 0;
  int _clickCount = 0;
  Handle<Node> _lastClicked;
  bool _lastClickWasBehind = false;
  Vec2 _lastClickPosition{};
  double _lastClickPressTime = -INFINITY;
  Handle<Node> _clickedInFrame;
  int64_t _clickFrame = -1;
  // What went from under the pointer by itself lately, the last last. Things go by themselves all
  // over the screen, as words said on the island run out, and one that went elsewhere does not
  // make a press where another went a press again.
  struct Gone {
    Rect area;
    double at;
    bool replaced = false;
  };
  std::vector<Gone> _gone;
  std::vector<Opening> _openings;
  std::vector<Growing> _growing;
  int _openingsNoted = 0;
  std::optional<int> _strayFinger;
  bool _enabled = true;
};

}  // namespace engine
