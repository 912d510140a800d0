/*
 * Keeps the hub's button in the strip: it decides whether the button is active, feeds it the red
 * count and opens the hub on a tap. Initialize wires the click and the red callback, and Dispose
 * takes both away again. Account level-ups and centre refreshes arrive as events and run the same
 * visibility check as Initialize.
 */
#include "activities/operating/views/operating_center_icon.h"

#include "activities/operating/operating_center.h"
#include "buildings/red/red_const.h"
#include "buildings/red/red_manager.h"
#include "buildings/red/red_util.h"
#include "core/constants/c_const.h"
#include "core/event_system.h"
#include "core/game.h"
#include "core/log.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "services/guide/guide_service.h"
#include "ui/sequence/chunk_settings.h"
#include "ui/sequence/sequence_line_service.h"
#include "ui/ui_service.h"
#include "util/widget_extensions.h"

namespace thornvale {
namespace {

constexpr char kHub[] = "OperatingCenterView";

}  // namespace

void OperatingCenterIcon::Initialize(BaseHud& baseView) {
  GiftIconBaseView::Initialize(baseView);
  mainBtn = GetNode()->Get<Button>();
  SetOnClick(mainBtn, {this, &OperatingCenterIcon::OnOperatingCenterBtnClick});
  OperatingCenterBtnShowHide();
  RedManager::Instance().SetRedCallBack(
      RedConst::Main_Ui_OperatingCenter_Main,
      {this, &OperatingCenterIcon::OnOperatingCenterRedNumberChange});
}

void OperatingCenterIcon::SubscribeEvents(EventSystem& events) {
  for (const LocalMessageType id :
       {LocalMessageType::EVENT_ACCOUNT_LEVEL_UP, LocalMessageType::RefreshOperatingCenterUI}) {
    events.subscribeEvent(id, this);
  }
}

void OperatingCenterIcon::UnSubscribeEvents(EventSystem& events) {
  for (const LocalMessageType id :
       {LocalMessageType::EVENT_ACCOUNT_LEVEL_UP, LocalMessageType::RefreshOperatingCenterUI}) {
    events.unsubscribeEvent(id, Sender(this));
  }
}

void OperatingCenterIcon::OperatingCenterBtnShowHide() {
  Log::Guard([&] {
    // Below the opening level the icon's active state is left as it stands; from that level on it
    // follows whether the centre has an activity.
    if (SelfLevel() < ActivityIconOpenLevel::ACTIVITY_CENTER) return;
    GetNode()->SetActive(!Injected<IOperatingCenterImp>()->AllActivity().empty());
  });
}

void OperatingCenterIcon::OnOperatingCenterRedNumberChange(const RedNode& node) {
  // The count is kept before the active check, so IsRedState stays right while the icon is hidden
  // and its badge is not redrawn.
  _redCount = node.pointNum;
  if (!GetNode()->ActiveSelf()) return;
  Log::Guard([&] { RedUtil::SetRedNum(GetNode(), node); });
}

void OperatingCenterIcon::OnOperatingCenterBtnClick() {
  // A running guide gets the hub at once; otherwise the opening takes its turn in the UI sequence.
  if (Game::Guide()->HasGoingGuide()) {
    OpenView(kHub);
    return;
  }
  Game::Sequence()->Insert(ShowUIFormChunkSetting(kHub).Tagged("open operatingcenter"));
}

void OperatingCenterIcon::Dispose() {
  GiftIconBaseView::Dispose();
  if (mainBtn) mainBtn->onClick.RemoveAll(Owner(this));
  RedManager::Instance().RemoveCallBack(RedConst::Main_Ui_OperatingCenter_Main);
}

}  // namespace thornvale
