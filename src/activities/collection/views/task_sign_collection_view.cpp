/*
 * Gathers the task board, the daily tasks and a sign-in calendar behind tabs and decides which
 * page opens first. onOpen has to run in order: it clears the red choice, sets up the board's tab,
 * then the hub's tabs, whose red callbacks fill _redChosen, and then opens the first page. A tab's
 * handler asks CommonHandler to close the old page and mark the tab, after which the new page goes
 * into the frame; the daily tasks take a detour through a request event and its answer.
 * curopenView names the current page for the tabs, the close button and onClose.
 */
#include "activities/collection/views/task_sign_collection_view.h"

#include "account/icons/jump_func.h"
#include "activities/collection/views/task_sign_share_icons.h"
#include "activities/enter_game/enter_game_popup.h"
#include "activities/operating/operating_center.h"
#include "activities/operating/views/hosted_page.h"
#include "activities/regist_activity.h"
#include "buildings/red/red_manager.h"
#include "buildings/red/red_util.h"
#include "core/local_message_type.h"
#include "core/zero_refresh_data_module.h"
#include "engine/base/parse.h"
#include "services/guide/guide_service.h"
#include "tables/OperatingCenter.h"
#include "ui/view_kit.h"
#include "util/timer_component.h"

namespace thornvale {
namespace {

constexpr char kEightDayBtn[] = "EightDayBtn";
constexpr char kDailyTaskBtn[] = "DailyTaskBtn";
constexpr char kSignBtn[] = "SignBtn";
constexpr char kCloseBtn[] = "CloseBtn";
constexpr char kPageRoot[] = "TaskSignViewRoot";
constexpr char kEightDayView[] = "AccountTaskView";
constexpr char kArrowView[] = "WorkNodeView_ArrowGuide2";
constexpr char kEightDayGuide[] = "barirenwu";
constexpr char kNoSid[] = "noSid";
constexpr float kGuardedClose = 2;

bool IsSignKind(OperatingItemType kind) {
  return kind == OperatingItemType::Sign || kind == OperatingItemType::SignTryo;
}

}  // namespace

void TaskSignCollectionView::InitUI() {
  SelfSetActive(Find(kDailyTaskBtn), false);
  SelfSetActive(Find(kSignBtn), false);
}

// A jump names the hub's entry by its number.
Payload TaskSignCollectionView::PageArgument(const Payload& arg) {
  if (!arg.Is<JumpFunc>()) return arg;
  const int kind = engine::TryParseInt(arg.Get<JumpFunc>().Param).value_or(0);
  return static_cast<OperatingItemType>(kind);
}

void TaskSignCollectionView::onOpen(const Payload& given) {
  const Payload arg = PageArgument(given);
  OnClick(kCloseBtn, {});
  OnClick(kEightDayBtn, {this, &TaskSignCollectionView::EightDayBtnHandler});
  OnClick(kDailyTaskBtn, {this, &TaskSignCollectionView::DailyTaskBtnHandler});
  // Both red fields must be set before InitHubTabs: OnTabRed runs inside it and reads them to
  // decide whether its tab may be chosen.
  _redChosen = OperatingItemType::None;
  _eightDayRed = InitEightDayTab();
  InitHubTabs();
  if (signTyrotaskData) {
    const bool sevenDay = signTyrotaskData->ID == static_cast<int>(OperatingItemType::SignTryo);
    OnClick(kSignBtn, sevenDay ? Callback<>{this, &TaskSignCollectionView::SignTyroBtnHandler}
                               : Callback<>{this, &TaskSignCollectionView::SignBtnHandler});
  }
  const bool eightDayFirst = OpenFirstPage(arg);
  const bool guideWaits = Game::Guide()->ExistPanelGuide(kEightDayGuide);
  // The two-second hold applies when the board opened as the first choice and its guide is still
  // to come; in other cases the button works at once.
  BindCloseButton(eightDayFirst && guideWaits ? kGuardedClose : 0);
  SelfSetActive(Find("TaskRoot"), Injected<IEnterGamePopupImpl>()->ShowTabs());
  for (const LocalMessageType id :
       {LocalMessageType::EVENT_HAS_FES, LocalMessageType::ResponseActivityDailyTask,
        LocalMessageType::BattleGuideEvent, LocalMessageType::CloseOperatingCenter,
        LocalMessageType::ZeroRefreshData}) {
    BindEvent(id);
  }
}

// The board's own icon stands on the tab: its badge is the tab's red dot while the board runs.
bool TaskSignCollectionView::InitEightDayTab() {
  const Handle<ActivityTaskIcon> icon = Find<ActivityTaskIcon>(kEightDayBtn);
  if (!icon) return false;
  // Init comes first because it shows or hides the button and binds the badge; its red state
  // counts only while the board is open.
  const bool red = icon->Init() && icon->IsOpen();
  AddTimerComponent(Find(std::string(kEightDayBtn) + "/GiftTime"),
                    Injected<IRegistActivityImp>()->ActivityTimeID(
                        static_cast<int>(RegistActivityType::AccountTask), 0));
  return red;
}

// Starts from nothing at each opening, so a kind the hub no longer lists leaves neither a tab nor
// a row behind.
void TaskSignCollectionView::InitHubTabs() {
  SelfSetActive(Find(kDailyTaskBtn), false);
  SelfSetActive(Find(kSignBtn), false);
  redtypelist.clear();
  dailytaskData = nullptr;
  signTyrotaskData = nullptr;
  for (const auto& [kind, row] : Injected<IOperatingCenterImp>()->AllActivity()) {
    if (IsSignKind(kind)) {
      signTyrotaskData = row;
      WatchTabRed(row, kSignBtn, kind);
    } else if (kind == OperatingItemType::ActivityDailyTask) {
      dailytaskData = row;
      WatchTabRed(row, kDailyTaskBtn, kind);
    }
  }
}

// Setting the callback calls it at once, so the page that a red dot chooses is known at the end.
void TaskSignCollectionView::WatchTabRed(const Ref<OperatingCenter_Data>& row, const char* button,
                                         OperatingItemType kind) {
  SelfSetActive(Find(button), true);
  CountDownToTheDailyReset(button);
  // A row without a red path keeps its tab and countdown but gets no badge from here and cannot be
  // chosen by red dot.
  if (row->RedConst.empty()) return;
  redtypelist.push_back(row->RedConst);
  RedManager& reds = RedManager::Instance();
  // A callback left under the same path and key is removed before the new one is set; onClose
  // removes them again through redtypelist.
  reds.RemoveCallBack(row->RedConst, kNoSid);
  reds.SetRedCallBack(
      row->RedConst,
      {this, [this, button, kind](const RedNode& node) { OnTabRed(node, button, kind); }}, kNoSid);
}

// Each day's reset has a timer of its own: a label left on the one that has run out would read
// nothing left beside the new day's countdown.
void TaskSignCollectionView::CountDownToTheDailyReset(const char* button) {
  AddTimerComponent(Find(std::string(button) + "/GiftTime"),
                    Injected<ZeroRefreshDataModule>()->ZeroTimerID());
}

void TaskSignCollectionView::OnTabRed(const RedNode& node, const char* button,
                                      OperatingItemType kind) {
  if (const auto tab = Find(button)) RedUtil::SetRedNum(tab, node.pointNum);
  // The first hub tab with a red dot wins, and a red board rules them all out. With no red on the
  // board, 0 on the daily tab and 2 on the sign tab, the sign kind is chosen; with the board red,
  // _redChosen stays None and OpenFirstPage reaches the board.
  if (node.pointNum > 0 && !_eightDayRed && _redChosen == OperatingItemType::None)
    _redChosen = kind;
}

// The argument names a calendar; without one the red dots choose, and else the board comes first.
// True when the board's page opened that way.
bool TaskSignCollectionView::OpenFirstPage(const Payload& arg) {
  if (arg.HasValue()) {
    const auto kind = arg.GetOr<OperatingItemType>(OperatingItemType::None);
    const std::string key = arg.GetOr<std::string>();
    if (kind == OperatingItemType::SignTryo || key == "SignTyroView") {
      SignTyroBtnHandler();
    } else if (kind == OperatingItemType::Sign || key == "SignView") {
      SignBtnHandler();
    }
    return false;
  }
  switch (_redChosen) {
    case OperatingItemType::ActivityDailyTask:
      DailyTaskBtnHandler();
      return false;
    case OperatingItemType::SignTryo:
      SignTyroBtnHandler();
      return false;
    case OperatingItemType::Sign:
      SignBtnHandler();
      return false;
    default:
      break;
  }
  // Nothing red was chosen among the hub's tabs: the board comes first if it runs, then the daily
  // tasks, then the sign-in, and with none of them the frame stays empty.
  const Handle<ActivityTaskIcon> eightDay = Find<ActivityTaskIcon>(kEightDayBtn);
  if (eightDay && eightDay->IsOpen()) {
    EightDayBtnHandler();
    return true;
  }
  if (dailytaskData) {
    DailyTaskBtnHandler();
  } else if (signTyrotaskData) {
    OpenSignPage(static_cast<OperatingItemType>(signTyrotaskData->ID));
  }
  return false;
}

// While the first guide of the board waits, the frame cannot be closed at once.
void TaskSignCollectionView::BindCloseButton(float delay) {
  // A wait in progress is cancelled and begun anew. When BattleGuideEvent comes 1.5 seconds into a
  // two-second hold, the button works 3.5 seconds after the hold began.
  RemoveOneTimer(std::exchange(_closeTimer, 0));
  OnClick(kCloseBtn, {});
  const auto bind = [this] {
    _closeTimer = 0;
    OnClick(kCloseBtn, {this, [this] { OnEscape(); }});
  };
  if (delay <= 0) return bind();
  _closeTimer = RegTimerOneWithSecond(delay, {this, [bind](const Payload&) { bind(); }});
}

void TaskSignCollectionView::SignBtnHandler() { OpenSignPage(OperatingItemType::Sign); }

void TaskSignCollectionView::SignTyroBtnHandler() { OpenSignPage(OperatingItemType::SignTryo); }

void TaskSignCollectionView::OpenSignPage(OperatingItemType kind) {
  // An argument can ask for a calendar while the hub lists none; then there is no row and nothing
  // opens.
  if (!signTyrotaskData) return;
  if (CommonHandler(signTyrotaskData->OpenViewKey, Find<Button>(kSignBtn)))
    OpenCenterView(kind, signTyrotaskData->Params, {});
}

// The daily tasks module answers with the page's data, which opens it.
void TaskSignCollectionView::DailyTaskBtnHandler() {
  if (!dailytaskData) return;
  if (CommonHandler(dailytaskData->OpenViewKey, Find<Button>(kDailyTaskBtn)))
    Game::Event().Dispatch(LocalMessageType::RequestActivityDaliyTask, dailytaskData->Params);
}

void TaskSignCollectionView::EightDayBtnHandler() {
  if (!CommonHandler(kEightDayView, Find<Button>(kEightDayBtn))) return;
  curopenView = kEightDayView;
  PlacePage(OpenSubView(kEightDayView));
}

// The daily page receives the data of the answer and ignores param; the sign page receives param,
// its row's Params, and ignores data. The name is recorded before the view opens.
void TaskSignCollectionView::OpenCenterView(OperatingItemType item, int param,
                                            const Payload& data) {
  if (item == OperatingItemType::ActivityDailyTask) {
    if (!dailytaskData) return;
    curopenView = dailytaskData->OpenViewKey;
    PlacePage(OpenSubView(curopenView, data));
    return;
  }
  if (!signTyrotaskData) return;
  curopenView = signTyrotaskData->OpenViewKey;
  PlacePage(OpenSubView(curopenView, param));
}

void TaskSignCollectionView::PlacePage(const Ref<BaseUIView>& page) {
  _pageFrame.Show(*this, page, Find(kPageRoot), Find("PageRoom"));
}

bool TaskSignCollectionView::CommonHandler(const std::string& viewName,
                                           const Handle<Button>& button) {
  // Compared by name alone, so a tap on the current tab neither closes nor reloads its page.
  if (curopenView == viewName) return false;
  if (!curopenView.empty()) CloseView(curopenView);
  for (const char* tab : {kEightDayBtn, kDailyTaskBtn, kSignBtn}) {
    SelfSetActive(Find(std::string(tab) + "/selectEffect"), false);
  }
  if (button) SelfSetActive(button->GetNode()->Find("selectEffect"), true);
  return true;
}

void TaskSignCollectionView::OnEscape() {
  if (!curopenView.empty() && Game::UI()->IsOpened(curopenView)) {
    const auto page = Game::UI()->GetVmByName(curopenView);
    if (auto* sub = dynamic_cast<IOperatingCenterSubview*>(page.get())) {
      // False means the page has something to finish first; it was given a callback that comes
      // back through OnEscape and asks the page once more. A page that is no such subview cannot
      // delay the close.
      if (!sub->OnCloseBtn({this, [this] { OnEscape(); }})) return;
    }
  }
  CloseView();
}

void TaskSignCollectionView::handleEvent(const EventObject& event) {
  BasePopup::handleEvent(event);
  using enum LocalMessageType;
  switch (event.Type()) {
    case EVENT_HAS_FES:
      // Remembered so that onClose takes the arrow down with the frame.
      _hasPointFES = true;
      PointAtSignDay(event.Data<int>());
      break;
    case ResponseActivityDailyTask:
      OpenCenterView(OperatingItemType::ActivityDailyTask, 0, event.m_eventData);
      break;
    case BattleGuideEvent:
      BindCloseButton(kGuardedClose);
      break;
    case ZeroRefreshData:
      if (dailytaskData) CountDownToTheDailyReset(kDailyTaskBtn);
      if (signTyrotaskData) CountDownToTheDailyReset(kSignBtn);
      break;
    // A page that leads the player elsewhere closes its host, as it would close the operating
    // center; otherwise its pointer would point behind this view.
    case CloseOperatingCenter:
      CloseView();
      break;
    default:
      break;
  }
}

void TaskSignCollectionView::onClose() {
  OnClick(kEightDayBtn, {});
  OnClick(kDailyTaskBtn, {});
  OnClick(kCloseBtn, {});
  if (!curopenView.empty() && Game::UI()->IsOpened(curopenView)) CloseView(curopenView);
  if (std::exchange(_hasPointFES, false)) CloseView(kArrowView);
  // CommonHandler refuses a page whose name is still recorded, so without this the next opening
  // could not show the same page again.
  curopenView.clear();
  _pageFrame.Restore();
  for (const std::string& path : redtypelist) RedManager::Instance().RemoveCallBack(path, kNoSid);
  redtypelist.clear();
  BasePopup::onClose();
  Injected<IEnterGamePopupImpl>()->PopupNext();
}

}  // namespace thornvale
