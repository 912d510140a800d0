#pragma once

#include <vector>

#include "core/event_object.h"
#include "engine/scene/node.h"

namespace thornvale {

class BaseHud;

// A feature's button that the HUD's two layers of buttons host: the common layer on the islands
// and the features layer at home, where the common layer keeps its own copy closed and hidden. A
// layer whose template lacks the button passes it by, as the common layer does the daily board's.
// The feature adds it from its register.cpp; the layers take, gate and set up the buttons in the
// order of their ranks.
struct HudLayerButton {
  // Its place among the hosted buttons: the order in which a layer sets them up.
  int rank = 0;
  // Its node, of the same name in both layers' templates.
  const char* button = nullptr;
  // Opens or closes the host's gate: while it is closed the button stays hidden. None, a button
  // without a gate on that layer.
  void (*gate)(const Handle<Node>& button, bool open) = nullptr;
  // Sets the button up for the layer that hosts it.
  void (*initialize)(const Handle<Node>& button, BaseHud& layer) = nullptr;
  // What the common layer's closing releases of it; none, nothing.
  void (*dispose)(const Handle<Node>& button) = nullptr;
  // At home the common layer sets it up only when it first takes it, before closing its gate,
  // where it otherwise closes the gate and then sets it up on every opening.
  bool setUpOnlyWhenTakenAtHome = false;
  // With the developer switch on, the common layer at home only hides it.
  bool onlyHiddenAtHomeForDevelopers = false;
  // The events of its data, which come after the layers opened: they set the button up again.
  std::vector<EventId> setUpAgainOn;
};

// The hosted buttons that the features add before the game starts, by rank and then in their
// order of adding.
class HudLayerButtons {
 public:
  static void Add(HudLayerButton button);
  static const std::vector<HudLayerButton>& All();
  // Every event that sets one of them up again.
  static std::vector<EventId> DataEvents();

  // Gates and set-ups of the usual kinds of button, for a component `T` of the button's node.
  template <class T>
  static void OpensShowBtn(const Handle<Node>& button, bool open) {
    if (const auto component = button->Get<T>()) component->isShowBtn = open;
  }
  template <class T>
  static void InitializesWithNoId(const Handle<Node>& button, BaseHud&) {
    if (const auto component = button->Get<T>()) component->Initialize(0);
  }
  template <class T>
  static void InitializesWithTheLayer(const Handle<Node>& button, BaseHud& layer) {
    if (const auto component = button->Get<T>()) component->Initialize(layer);
  }
};

// The hosted buttons of one layer, each taken from the layer's template the first time it is
// needed.
class HostedButtons {
 public:
  // The common layer, by island: at home each button's gate is closed and the button hidden, for
  // the features layer holds it there; away the gate is open and the button set up.
  void LayOutByIsland(BaseHud& layer, bool home, bool developer);
  // The features layer at home: every button set up, its gate open again on every later opening.
  void Host(BaseHud& layer);
  // Sets up again the buttons that follow that event, opening their gates first when `reopen`.
  void SetUpAgain(BaseHud& layer, EventId event, bool reopen);
  // What the common layer's closing releases.
  void Dispose();

 private:
  // The button's node, and whether it was taken just now; none where the template lacks it.
  Handle<Node> Take(BaseHud& layer, size_t index, bool* takenNow = nullptr);

  std::vector<Handle<Node>> _taken;
};

}  // namespace thornvale
