/*
 * Registers the guide's workflow, guide and progress services under their interfaces, the workflow
 * service under two, and adds the summary hooks to the shared reply hooks.
 */
#include "core/class_registry.h"
#include "guide/service/guide_progress_service.h"
#include "guide/service/guide_service_impl.h"
#include "guide/workflow/work_flow_service_impl.h"
#include "net/reply_hooks.h"

namespace thornvale {

void RegisterGuide(ClassRegistry& registry) {
  registry.Add<WorkFlowServiceImpl, IWorkFlowService, IGuideFlows>();
  registry.Add<GuideServiceImpl, IGuideService>();
  registry.Add<GuideProgressService, IGuideProgress>();
  AddGuideSummaryHooks(ReplyHooks::Instance());
}

}  // namespace thornvale
