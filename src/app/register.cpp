/*
 * Hands GameApp the AppSteps functions that report a step and clear the features.
 */
#include "app/game_app_features.h"
#include "core/class_registry.h"
#include "core/game_app.h"

namespace thornvale {

void RegisterApp(ClassRegistry&) {
  GameApp::SetFeatureSteps(
      {.reportStep = &AppSteps::ReportStep, .clearFeatures = &AppSteps::ClearFeatures});
}

}  // namespace thornvale
