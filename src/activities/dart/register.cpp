/*
 * Registers the dart's modules, views and buttons, and enters the dart and fane buttons in the HUD
 * layer.
 */
#include "activities/dart/dart_activity_data_module.h"
#include "activities/dart/views/dart_activity_view.h"
#include "activities/dart/views/grid_activity_btn.h"
#include "activities/dart/views/grid_help_view.h"
#include "core/class_registry.h"
#include "hud/hud_layer_buttons.h"

namespace thornvale {

void RegisterDart(ClassRegistry& registry) {
  registry.Add<DartActivityUpdateModule>();
  // The second type is the interface through which the dart view finds the module.
  registry.Add<DartActivityDataModule, IDartActivityDataImpl>();
  registry.Add<DartActivityView>();
  registry.Add<DartActivityTipsView>();
  registry.Add<DartActivityBtn>();
  registry.Add<FaneActivityBtn>();
  // InitDezaData dispatches DartActivityDataInit, so the button is set up again each time the
  // board is rebuilt from a data reply.
  HudLayerButtons::Add({.rank = 20,
                        .button = "DartActivityBtn",
                        .gate = HudLayerButtons::OpensShowBtn<DartActivityBtn>,
                        .initialize = HudLayerButtons::InitializesWithNoId<DartActivityBtn>,
                        .setUpAgainOn = {LocalMessageType::DartActivityDataInit}});
  // Built like the dart's entry, with its own rank and the fane's data event.
  HudLayerButtons::Add({.rank = 30,
                        .button = "FaneActivityBtn",
                        .gate = HudLayerButtons::OpensShowBtn<FaneActivityBtn>,
                        .initialize = HudLayerButtons::InitializesWithNoId<FaneActivityBtn>,
                        .setUpAgainOn = {LocalMessageType::FaneActivityDataInit}});
}

}  // namespace thornvale
