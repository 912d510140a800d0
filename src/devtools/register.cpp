/*
 * Adds the developer views to the registry that the caller passes in, so one call makes them all
 * known to it. The mail view's history row is a class of its own and is added too.
 */
#include "core/class_registry.h"
#include "devtools/views/gm_mail_view.h"
#include "devtools/views/gm_view.h"
#include "devtools/views/graphic_view.h"
#include "devtools/views/region_preview_view.h"
#include "devtools/views/skill_time_lines_editor_view.h"
#include "devtools/views/test_view.h"

namespace thornvale {

void RegisterDevtools(ClassRegistry& registry) {
  registry.Add<TestView>();
  registry.Add<GmView>();
  registry.Add<GMMailView>();
  registry.Add<GMMailHistoryItem>();
  registry.Add<GraphicView>();
  registry.Add<EditMapView>();
  registry.Add<EditorBigRegionView>();
  registry.Add<SkillTimeLinesEditorView>();
}

}  // namespace thornvale
