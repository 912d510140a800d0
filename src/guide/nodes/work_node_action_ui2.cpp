/*
 * Opens, closes and finds interface views by name for guide steps. GetUGUIView is the shared
 * lookup behind ExistUGUIView, which also asks for a module and an active object.
 */
#include "guide/nodes/work_node_action_ui2.h"

#include "core/game.h"
#include "core/log.h"
#include "engine/scene/node.h"
#include "ui/input/pointer_components.h"
#include "ui/ui_service.h"
#include "ui/view_module_manager.h"

namespace thornvale {

Ref<BaseUIView> WorkNode_Action_UI2::OpenViewUGUI(const std::string& uiName, const Payload& value) {
  if (uiName.empty()) return nullptr;
  return OpenView(uiName, uiName == "WorkNodeView_TaskTipView" ? value : Payload());
}

void WorkNode_Action_UI2::CloseViewUGUI(const std::string& uiName) {
  if (!uiName.empty()) Game::UI()->CloseView(uiName);
}

GuideViewLookup WorkNode_Action_UI2::GetUGUIView(const std::string& viewName) {
  if (viewName.empty()) {
    Log::Error("view name is empty.");
    return {};
  }
  const Ref<IUIService> ui = Game::UI();
  GuideViewLookup found{ui->GetOpenedView(viewName), ui->GetVmByName(viewName)};
  // Half an answer counts as a miss: the manager's pair then replaces both halves, even the one
  // the service had found.
  if (!found.object || !found.module) {
    const auto [root, view] = ViewModuleManager::Instance().getUGUIView(viewName);
    found = {root, view};
  }
  // The scene search fills in just the object. With no module from above, the result converts to
  // true while ExistUGUIView still answers false.
  if (!found.object) found.object = Node::FindInScene(viewName + "(Clone)");
  if (!found.object) found.object = Node::FindInScene(viewName);
  return found;
}

bool WorkNode_Action_UI2::ExistUGUIView(const std::string& viewName) {
  const GuideViewLookup found = GetUGUIView(viewName);
  return found.object && found.module && found.object->ActiveInTree();
}

std::optional<Vec2> WorkNode_Action_UI2::OnUpdateInputPosition() {
  return InputXPlatform::TouchUp();
}

}  // namespace thornvale
