#include "tasks/views/main_task_view.h"

#include "engine/base/run_local.h"

namespace thornvale {
namespace {

// What the strip shares with the task windows, for one run of the client.
struct SharedPlacement {
  Handle<Node> defaultPos;
  float defaultPosX = 0;
  std::vector<int> alreadyShown;
  float offsetWithActivityBtn = 0;
  float taskWindowHeight = 0;
};
constinit engine::RunLocal<SharedPlacement> shared;

}  // namespace

Handle<Node>& MainTaskView::DefaultPos() { return shared->defaultPos; }
float& MainTaskView::DefaultPosX() { return shared->defaultPosX; }
std::vector<int>& MainTaskView::ALREADY_SHOW_TASK_Id() { return shared->alreadyShown; }
float& MainTaskView::OffsetWithActivityBtn() { return shared->offsetWithActivityBtn; }
float& MainTaskView::mTaskWindowHeight() { return shared->taskWindowHeight; }
bool MainTaskView::IsIgnoredView(const std::string& viewName) { return viewName == "SkipFunTip"; }

}  // namespace thornvale
