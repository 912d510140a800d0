/*
 * Switches a view's bound widgets off while a guide runs and back on afterwards. Apply notes the
 * view, subscribes to the end of a guide group and locks; Lift undoes this, called directly or
 * through LiftIfLocked. Both work through SetGameObjectEnable, which gathers the nodes and passes
 * each to SwitchWidgets with a rule for the new state. _keepSet carries what was off from the lock
 * to the lift.
 */
#include "ui/guide_lock.h"

#include "core/game.h"
#include "core/log.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/toggle.h"
#include "services/guide/guide_service.h"
#include "ui/ui_data_binder.h"
#include "ui/ui_service.h"
#include "ui/view_tools.h"

namespace thornvale {
namespace {

// A control that the guide switches off only waits its turn, and keeps its look; one that was off
// already stays as it looked.
void Hold(Control& control, bool on) {
  if (on) {
    // Switching on ends the held state, whichever call began it.
    control.heldStill = false;
  } else if (control.interactable) {
    control.heldStill = true;
  }
  control.interactable = on;
}

// `next` is given each of the node's widgets and whether it is on, and says whether it will be.
template <class Next>
void SwitchWidgets(Handle<Node> node, bool available, Next next) {
  if (!node) return;
  const Handle<Image> image = node->Get<Image>();
  const Handle<Button> button = node->Get<Button>();
  const Handle<Toggle> toggle = node->Get<Toggle>();
  const Handle<ScrollView> scroll = node->Get<ScrollView>();
  if (image) image->raycastTarget = next(image, image->raycastTarget);
  if (button) Hold(*button, next(button, button->interactable));
  if (toggle) Hold(*toggle, next(toggle, toggle->interactable));
  if (scroll) scroll->SetEnabled(next(scroll, scroll->Enabled()));
  // The graphics below are switched only for a node with none of these four widgets, and they
  // follow `available`, not `next`.
  if (image || button || toggle || scroll) return;
  for (const Handle<Graphic>& graphic : node->GetAllInChildren<Graphic>()) {
    graphic->raycastTarget = available;
  }
}

// The bound nodes and the named nodes below them, each once.
std::vector<Handle<Node>> LockableNodes(Handle<Node> root) {
  std::vector<Handle<Node>> nodes;
  std::unordered_set<Handle<Node>> visited;
  for (const Handle<Node>& bound : FindGoByBinderData(root)) {
    if (!bound || !visited.insert(bound).second) continue;
    nodes.push_back(bound);
    for (const auto& [name, below] : ViewTools::collectAllGameObjects(bound)) {
      if (name != bound->name && visited.insert(below).second) nodes.push_back(below);
    }
  }
  return nodes;
}

}  // namespace

void SetWidgetsAvailable(Handle<Node> node, bool available) {
  SwitchWidgets(node, available, [=](Handle<Component>, bool) { return available; });
}

void GuideLock::Apply(const std::string& viewName, Handle<Node> root) {
  if (UIManager::Instance()->CheckGuideUIIgnore(viewName)) return;
  _viewName = viewName;
  _lockedRoot = root;
  _keepSet.clear();
  // Old subscriptions go first, so applying twice does not leave two handlers for one event.
  UnBindAllEvents();
  BindEvent(LocalMessageType::EVENT_GUIDE_GROUP_OVER, {this, &GuideLock::OnGuideGroupOver});
  SetGameObjectEnable(root, false);
}

void GuideLock::Lift(const std::string& viewName, Handle<Node> root) {
  if (UIManager::Instance()->CheckGuideUIIgnore(viewName)) return;
  UnBindAllEvents();
  _viewName = viewName;
  // This reads _keepSet and _viewName, so the set may be cleared only afterwards.
  SetGameObjectEnable(root, true);
  _lockedRoot = nullptr;
  _keepSet.clear();
}

void GuideLock::LiftIfLocked() {
  if (_lockedRoot) Lift(_viewName, _lockedRoot);
}

void GuideLock::OnGuideGroupOver() {
  // One group may end while another guide is going, and then the lock stays.
  if (!Game::Guide()->HasGoingGuide()) LiftIfLocked();
}

void GuideLock::SetGameObjectEnable(Handle<Node> root, bool isActive) {
  if (!root) return Log::Debug("BaseUIView.SetGameObjectEnable:{0} GameObject is null", isActive);
  if (!root->Get<UIDataBinder>()) {
    return Log::Debug("BaseUIView.SetGameObjectEnable:{0} UIName = {1} UIDataBinder is null",
                      isActive, _viewName);
  }
  const std::vector<Handle<Node>> nodes = LockableNodes(root);
  // Look at everything first: switching a panel also switches the images below it.
  if (!isActive) {
    for (const Handle<Node>& node : nodes) {
      // Without this test, a node without widgets would have the graphics below it switched on by
      // a pass that is only meant to look.
      if (!node->Get<Image>() && !node->Get<Control>() && !node->Get<ScrollView>()) continue;
      SwitchWidgets(node, true, [&](Handle<Component> widget, bool isOn) {
        if (!isOn) _keepSet.insert(widget);
        // Handing back the present state leaves the widget as it is.
        return isOn;
      });
    }
  }
  for (const Handle<Node>& node : nodes) {
    SwitchWidgets(node, isActive, [&](Handle<Component> widget, bool isOn) {
      // Locking turns everything off. Lifting turns a widget on unless it was noted as off and
      // still is: a button noted as off but enabled meanwhile stays on.
      return isActive && (isOn || !_keepSet.contains(widget));
    });
  }
}

}  // namespace thornvale
