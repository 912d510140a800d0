/*
 * Keeps the list of feature buttons that the HUD's layers host, sorted by rank, and applies their
 * callbacks for one layer at a time. HostedButtons remembers the node of each list entry by index,
 * so the list must not change once a layer has begun to take buttons. Gates, set-up and visibility
 * are then driven by where the player is, by a layer's opening or by a data event.
 */
#include "hud/hud_layer_buttons.h"

#include <algorithm>

#include "ui/layer_bases.h"
#include "util/node_extensions.h"

namespace thornvale {
namespace {

// Added before the game starts, the same for every run.
std::vector<HudLayerButton>& Added() {
  static std::vector<HudLayerButton> buttons;
  return buttons;
}

void Gate(const HudLayerButton& entry, const Handle<Node>& button, bool open) {
  // Callbacks are optional, so an entry without a gate passes through here unchanged.
  if (entry.gate) entry.gate(button, open);
}

void SetUp(const HudLayerButton& entry, const Handle<Node>& button, BaseHud& layer) {
  if (entry.initialize) entry.initialize(button, layer);
}

// The common layer's copy at home: the features layer holds the button there.
void Close(const HudLayerButton& entry, const Handle<Node>& button, BaseHud& layer, bool setUp) {
  // The gate closes before the set-up, so that the set-up already finds it closed, and the button
  // is hidden last, whatever the set-up did to its visibility.
  Gate(entry, button, false);
  if (setUp) SetUp(entry, button, layer);
  SelfSetActive(button, false);
}

}  // namespace

void HudLayerButtons::Add(HudLayerButton button) {
  auto& buttons = Added();
  const auto after = std::ranges::upper_bound(buttons, button.rank, {}, &HudLayerButton::rank);
  buttons.insert(after, std::move(button));
}

const std::vector<HudLayerButton>& HudLayerButtons::All() { return Added(); }

std::vector<EventId> HudLayerButtons::DataEvents() {
  std::vector<EventId> events;
  for (const HudLayerButton& entry : Added()) {
    for (const EventId event : entry.setUpAgainOn) {
      // An event that several buttons share is listed once, so a layer that binds the list does
      // not bind it twice.
      if (std::ranges::find(events, event) == events.end()) events.push_back(event);
    }
  }
  return events;
}

Handle<Node> HostedButtons::Take(BaseHud& layer, size_t index, bool* takenNow) {
  _taken.resize(HudLayerButtons::All().size());
  Handle<Node>& held = _taken[index];
  // A button that the template lacks stays null and is looked up again at the next call;
  // `takenNow` is then false, as it is for one that was held before.
  const bool now = !held;
  if (now) held = layer.GetDict(HudLayerButtons::All()[index].button);
  if (takenNow) *takenNow = now && held;
  return held;
}

void HostedButtons::LayOutByIsland(BaseHud& layer, bool home, bool developer) {
  const auto& entries = HudLayerButtons::All();
  for (size_t index = 0; index < entries.size(); ++index) {
    const HudLayerButton& entry = entries[index];
    bool takenNow = false;
    const Handle<Node> button = Take(layer, index, &takenNow);
    if (!button) continue;
    // Away from home the developer switch plays no part. At home it is asked before
    // setUpOnlyWhenTakenAtHome, so with the switch on that flag has no effect.
    if (!home) {
      Gate(entry, button, true);
      SetUp(entry, button, layer);
    } else if (developer) {
      if (entry.onlyHiddenAtHomeForDevelopers) {
        SelfSetActive(button, false);
      } else {
        Close(entry, button, layer, true);
      }
    } else if (entry.setUpOnlyWhenTakenAtHome) {
      // Set up once, as it is taken, and then closed.
      if (takenNow) SetUp(entry, button, layer);
      Close(entry, button, layer, false);
    } else {
      Close(entry, button, layer, true);
    }
  }
}

void HostedButtons::Host(BaseHud& layer) {
  const auto& entries = HudLayerButtons::All();
  for (size_t index = 0; index < entries.size(); ++index) {
    bool takenNow = false;
    const Handle<Node> button = Take(layer, index, &takenNow);
    if (!button) continue;
    // On the first take the gate is left as it stands; from the second call on it is opened again
    // before the set-up.
    if (!takenNow) Gate(entries[index], button, true);
    SetUp(entries[index], button, layer);
  }
}

void HostedButtons::SetUpAgain(BaseHud& layer, EventId event, bool reopen) {
  const auto& entries = HudLayerButtons::All();
  for (size_t index = 0; index < entries.size(); ++index) {
    const HudLayerButton& entry = entries[index];
    // Tested before Take, so a button that does not follow the event is not looked up for it.
    if (std::ranges::find(entry.setUpAgainOn, event) == entry.setUpAgainOn.end()) continue;
    const Handle<Node> button = Take(layer, index);
    if (!button) continue;
    if (reopen) Gate(entry, button, true);
    SetUp(entry, button, layer);
  }
}

void HostedButtons::Dispose() {
  const auto& entries = HudLayerButtons::All();
  // The bound covers a layer that has taken nothing yet, whose `_taken` is empty. The nodes stay
  // held afterwards, so the next opening does not count them as newly taken.
  for (size_t index = 0; index < _taken.size() && index < entries.size(); ++index) {
    if (_taken[index] && entries[index].dispose) entries[index].dispose(_taken[index]);
  }
}

}  // namespace thornvale
