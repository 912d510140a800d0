/*
 * Shows a festival's entrance icon and turns its red code into markers. The base class does the
 * shared work, while each festival supplies its type, red path, third marker and callbacks.
 * Initialize hooks the button to the click, the red path and the activity registry, and Dispose
 * undoes all three with the same path and node. A click first passes the button's entrance state,
 * and only then opens the festival window.
 */
#include "activities/festival/template/views/festival_day_icons.h"

#include "activities/activity_btn_state.h"
#include "activities/limit_time_activity.h"
#include "buildings/red/red_const.h"
#include "buildings/red/red_manager.h"
#include "core/storage_service.h"
#include "core/storage_tag.h"
#include "core/time_util.h"
#include "services/platform/sdk_service.h"
#include "services/sound/sound_service_extension.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

constexpr char kRedRoot[] = "RedRoot";
constexpr char kEasterAnalytics[] = "OnDuplicateRankBtnClick_打开复活节";

}  // namespace

bool FestivalDayIcon::IsOpen() const {
  return IsUnlock(Festival()) && GameApp::Resolve<ILimitTimeActivityImp>()->GetActivityState(
                                     Festival(), 0) == ActivityState::Starting;
}

void FestivalDayIcon::Initialize(BaseHud& baseView) {
  ActivityIconBaseView::Initialize(baseView);
  // An unset field falls back to the button on the icon's own node; the registrations below all
  // need one.
  if (!mainBtn) mainBtn = GetNode()->Get<Button>();
  mainBtn->onClick.Add(ClickHandler());
  RedManager::Instance().SetRedCallBack(RedPath(), RedHandler(), RedManager::kNoSid);
  GameApp::Resolve<ILimitTimeActivityImp>()->RegistActivity(Festival(), mainBtn->GetNode(), {});
}

void FestivalDayIcon::Dispose() {
  ActivityIconBaseView::Dispose();
  // Without a button Initialize has registered nothing, so there is nothing to undo.
  if (!mainBtn) return;
  RedManager::Instance().RemoveCallBack(RedPath(), RedManager::kNoSid);
  mainBtn->onClick.RemoveAll(Owner(this));
  GameApp::Resolve<ILimitTimeActivityImp>()->UnRegisterActivity(Festival(), mainBtn->GetNode(), {});
}

// For Valentine's, code 212 lights markers 0 and 2: 212 lies in 200 to 299, its remainder 12 is
// below 20, and its last digit is 2. With fewer than three child nodes, the loop leaves the
// surplus markers out.
void FestivalDayIcon::ShowMarkers(const RedNode& node) {
  const Handle<Node> markers = mainBtn->GetNode()->FindDeep(kRedRoot);
  if (!markers) return;
  const int code = node.pointNum;
  const bool lit[] = {HasTaskDigit(code), HasAwardDigit(code), ThirdMarker(code)};
  for (int index = 0; index < 3 && index < markers->ChildCount(); ++index)
    SelfSetActive(markers->Child(index), lit[index]);
}

void FestivalDayIcon::TryClick() {
  PlayNormalUIBtnSound();
  const auto state = ActivityBtnState::Of(mainBtn->GetNode());
  if (!state) return;
  state->TryClick({this, [this] { OnPermittedClick(); }}, "0", true);
}

void FestivalDayIcon::OnPermittedClick() { OpenView("TemplateActivityView", Festival()); }

const char* ValentinesDayIcon::RedPath() const { return RedConst::main_ui_valentines; }

const char* EasterDayIcon::RedPath() const { return RedConst::main_ui_easter; }

bool EasterDayIcon::ThirdMarker(int) const {
  return TimeUtil::IsYesterday(Game::Storage()->UserLoad<int64_t>(StorageTag::EasterOpenDay, 0));
}

void EasterDayIcon::OnPermittedClick() {
  GameApp::Resolve<ISdkService>()->ViewButtonClick("CommonView", kEasterAnalytics, "");
  FestivalDayIcon::OnPermittedClick();
}

}  // namespace thornvale
