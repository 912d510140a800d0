/*
 * Joins the Deza activity to the class registry and to the HUD. RegisterDeza adds the modules and
 * views, then describes one HUD entry whose functions ask DeZaActivityModule whether it is open,
 * what red count it has, and which icon and end timer to show. Opening the entry leads to
 * DeZaActivityView.
 */
#include "activities/deza/deza_activity_module.h"
#include "activities/deza/views/deza_activity_view.h"
#include "activities/deza/views/deza_entry_tips.h"
#include "buildings/red/red_const.h"
#include "core/class_registry.h"
#include "hud/hud_entries.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

bool DezaRuns() { return Injected<DeZaActivityModule>()->IsOpen(-1); }

int DezaRed(const std::string&) {
  return DezaRuns() && Injected<DeZaActivityModule>()->GetRed() > 0 ? 1 : 0;
}

void UpdateDezaActivity(HudGiftAndActivityView& strip, const Handle<Node>& button) {
  // A hidden entry gets no tips, icon or countdown.
  if (!HudEntries::ShowEntry(button, DezaRuns())) return;
  DezaOpenTips(strip);
  const auto deza = Injected<DeZaActivityModule>();
  HudEntries::LoadIcon(button, "ActivityIcon", deza->EnterIcon());
  HudEntries::CountDown(button, deza->endTimerid);
}

void OpenDeza() {
  // Asked again on opening, since the activity may have ended after the button was last refreshed.
  if (DezaRuns()) OpenView("DeZaActivityView");
}

void ShowTips(HudGiftAndActivityView& strip, const EventObject&) { DezaOpenTips(strip); }

}  // namespace

void RegisterDeza(ClassRegistry& registry) {
  registry.Add<DeZaActivityModule>();
  registry.Add<DeZaActivityInitModule>();
  registry.Add<DeZaActivityView>();
  registry.Add<DeZaActivityItem>();
  registry.Add<DeZaTipsView>();
  using enum LocalMessageType;
  // DezaDataRefresh has a reaction here and is not in refreshOn, so a changed score plays the
  // waiting tips.
  HudEntries::Add({.rank = 60,
                   .button = "DezaActivityBtn",
                   .redPath = RedConst::Main_Ui_DezaActivity_Center,
                   .red = DezaRed,
                   .runs = DezaRuns,
                   .update = UpdateDezaActivity,
                   .refreshAfterDot = true,
                   .open = OpenDeza,
                   .addsToTemplateTap = true,
                   .refreshOn = {ACTIVITY_Deza_REMOVE, DezaDataInit, DezaDataEnd},
                   .reactions = {{DezaDataRefresh, ShowTips}}});
}

}  // namespace thornvale
