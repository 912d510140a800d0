#pragma once

#include <optional>
#include <string>
#include <vector>

#include "guide/nodes/work_node_action_function_base2.h"

namespace engine {
class Node;
}

namespace thornvale {

class BaseUIView;

// A view found by name: its object, and its module when the UI service knows it.
struct GuideViewLookup {
  Handle<Node> object;
  Ref<BaseUIView> module;
  explicit operator bool() const { return static_cast<bool>(object); }
};

// The base of the guide steps that work with views.
class WorkNode_Action_UI2 : public WorkNode_Action_FunctionBase2 {
 public:
  // Opens a view; only the task tip is given the value. An empty name opens nothing.
  static Ref<BaseUIView> OpenViewUGUI(const std::string& uiName, const Payload& value = {});
  static void CloseViewUGUI(const std::string& uiName);
  // The one way guide code finds an open view: through the UI service, then by the name of a
  // scene object. An empty name is an error.
  static GuideViewLookup GetUGUIView(const std::string& viewName);
  // Found, and active.
  static bool ExistUGUIView(const std::string& viewName);
  // A colour channel of a table (0 to 255) as a fraction.
  static float FormatColor(float value) { return value / 255; }
  // Where a touch or the mouse was released in this frame, if anywhere.
  static std::optional<Vec2> OnUpdateInputPosition();

  virtual bool IsFullCloseCondition() const { return true; }
};

}  // namespace thornvale
