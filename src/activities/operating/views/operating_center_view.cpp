/*
 * Shows the hub as a column of tabs with one entry's page standing inside it. Opening turns the
 * argument into a starting entry and a list, RefreshUI makes a tab for each listed entry, and the
 * chosen tab calls back into OnBtnClick, which opens and places the page. A tap on another tab
 * does not swap pages in place: it stores a re-opening and closes the hub, and onClose runs the
 * stored step last. The busy check, the close button and the cleanup find the open page through
 * _tableData, the row of the current entry.
 */
#include "activities/operating/views/operating_center_view.h"
#include "activities/operating/operating_tabs.h"

#include <algorithm>

#include "account/icons/jump_func.h"
#include "activities/enter_game/enter_game_popup.h"
#include "activities/gifts/activity_gift_duplicate_module.h"
#include "activities/operating/operating_gift.h"
#include "activities/operating/views/hosted_page.h"
#include "buildings/red/red_manager.h"
#include "buildings/red/red_util.h"
#include "core/local_message_type.h"
#include "core/log.h"
#include "engine/anim/tween.h"
#include "engine/base/parse.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "guide/arrow_helper.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "services/guide/guide_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/EnterGame.h"
#include "tables/GiftBag.h"
#include "tables/OperatingCenter.h"
#include "tasks/daily/activity_daily_task_data.h"
#include "ui/ui_data_binder.h"
#include "ui/view_kit.h"
#include "util/string_extension.h"
#include "util/timer_component.h"
#include "util/ui_coordinates.h"

namespace thornvale {
namespace {

constexpr char kView[] = "OperatingCenterView";
constexpr char kTabPath[] = "Prefab/UI/OperatingCenterView/OperatingBtn";
constexpr char kArrowView[] = "WorkNodeView_ArrowGuide2";
constexpr char kTabSound[] = "1067";
constexpr float kTabEntrance = 0.1f;

Ref<IOperatingCenterImp> Center() { return Injected<IOperatingCenterImp>(); }
int Id(OperatingItemType type) { return static_cast<int>(type); }

std::string TabIcon(const OperatingCenter_Data& row) {
  const OperatingTabs::Face* face = OperatingTabs::Instance().Find(row.DataModule);
  const std::string icon = face && face->icon ? face->icon(row) : "";
  return icon.empty() ? row.iconImage : icon;
}

std::string TabRedSid(const OperatingCenter_Data& row) {
  const OperatingTabs::Face* face = OperatingTabs::Instance().Find(row.DataModule);
  return face && face->redSid ? face->redSid(row) : std::string(RedManager::kNoSid);
}

OperatingCenterViewData Reopening(const OperatingCenter_Data& row) {
  return {.uitype = static_cast<OperatingUIType>(row.isShow),
          .itemtype = static_cast<OperatingItemType>(row.ID),
          .uiData = row.OpenViewKey};
}

}  // namespace

void OperatingBtn::Awake() {
  OnClick("Btn", {this, [this] { OnBtnClickFun(false); }});
}

// A tab that cannot be drawn is reported and stands without a badge, so the hub still opens.
bool OperatingBtn::SetData(const IOperatingCenterImp::Entry& data, Action action) {
  bool red = false;
  Log::Guard([&] { red = Fill(data, std::move(action)); });
  return red;
}

bool OperatingBtn::Fill(const IOperatingCenterImp::Entry& data, Action action) {
  _action = std::move(action);
  _itemType = data.first;
  _tableData = data.second;
  SetTips(Find<Text>("Btn/Choose/ChooseTxt"), _tableData->name);
  SetTips(Find<Text>("Btn/UnChooseTxt"), _tableData->name);
  LoadSprite(Find<Image>("Btn/iconImage"), TabIcon(*_tableData));
  _isChoose = false;
  Find("Btn/Choose")->SetActive(false);
  // The old callback is removed under the old keys, so this has to come before they are
  // overwritten; otherwise a tab filled a second time would leave its first registration behind.
  Dispose();
  saveRedConst = _tableData->RedConst;
  saveSid = TabRedSid(*_tableData);
  _redCount = 0;
  if (saveRedConst.empty()) {
    HideBadge();
    return false;
  }
  RedManager::Instance().SetRedCallBack(saveRedConst, {this, &OperatingBtn::ShowRed}, saveSid);
  // Counts only what ShowRed has reported by the time the registration returns; a later report
  // still updates the badge but no longer sways which tab RefreshUI opens.
  return _redCount > 0;
}

void OperatingBtn::HideBadge() {
  const Handle<Node> badge = Find(RedUtil::redNodeName);
  if (!badge)
    return Log::Error("OperatingBtn redNode is null，transform find node:{0},dataValueID:{1}",
                      GetNode()->name, _tableData->ID);
  badge->SetActive(false);
}

void OperatingBtn::ShowRed(const RedNode& node) {
  _redCount = node.pointNum;
  RedUtil::SetRedNum(Find("Btn"), node.pointNum, 0, 0, 1, true);
}

// The hub's own first choice passes while a guide runs, a tap does not. A running centre effect or
// a tab already lit stops both, so tapping the lit tab does not close and re-open the hub.
bool OperatingBtn::Blocked(bool isFirst) const {
  return Center()->isOperatingCenterViewEffect() || (GuideRuns() && !isFirst) || _isChoose;
}

void OperatingBtn::SetBtnClick(bool isFirst) {
  if (Blocked(isFirst)) return;
  if (!isFirst) PlayUISound(kTabSound);
  _isChoose = true;
  Find("Btn/Choose")->SetActive(true);
  if (_action) _action(_itemType, _tableData->Params);
}

// A tap closes the hub, which opens again on this tab once it is closed: the re-opening is kept
// first, since the hub's close step may run at once.
void OperatingBtn::OnBtnClickFun(bool isFirst) {
  if (Blocked(isFirst) || !_tableData) return;
  PlayUISound(kTabSound);
  Center()->SetOperatingCenterCloseAct(Reopening(*_tableData));
  if (Game::UI()->IsOpened(kView)) BaseUIView::CloseView(kView);
}

// A tab that is not lit returns at once and closes no view, so OnBtnClick can call this on all
// tabs but the new one.
void OperatingBtn::SetBtnUnChoose() {
  if (!_isChoose) return;
  _isChoose = false;
  Find("Btn/Choose")->SetActive(false);
  if (_tableData && Game::UI()->IsOpened(_tableData->OpenViewKey)) {
    BaseUIView::CloseView(_tableData->OpenViewKey);
  }
}

// True shows the four roots and false hides them; RefreshUI passes false for the first tab and
// true for the rest.
void OperatingBtn::SetHideRoot(bool isShow) {
  for (const char* root : {"Root1", "Root2", "Root3", "Root4"}) SelfSetActive(Find(root), isShow);
}

// Clearing the keys lets a second call do nothing, as when onClose has disposed of a tab before
// its OnDestroy runs.
void OperatingBtn::Dispose() {
  if (!saveRedConst.empty()) RedManager::Instance().RemoveCallBack(saveRedConst, saveSid);
  saveRedConst.clear();
  saveSid.clear();
}

void OperatingBtn::OnDestroy() {
  Dispose();
  BaseItem::OnDestroy();
}

void OperatingCenterView::InitUI() {
  OnClick("Close", {this, &OperatingCenterView::OnCloseButton});
}

void OperatingCenterView::onOpen(const Payload& arg) {
  for (const LocalMessageType id :
       {LocalMessageType::RefreshOperatingCenterUI, LocalMessageType::EVENT_HAS_FES,
        LocalMessageType::ResponseActivityDailyTask, LocalMessageType::CloseOperatingCenter}) {
    BindEvent(id);
  }
  const std::optional<Entries> entries = EntriesToShow(arg);
  if (entries) RefreshUI(*entries);
}

// The page of the entry to open on; none leaves the hub without tabs.
std::optional<OperatingCenterView::Entries> OperatingCenterView::EntriesToShow(const Payload& arg) {
  if (arg.Is<OperatingCenterViewData>()) {
    const auto data = arg.Get<OperatingCenterViewData>();
    if (data.uitype == OperatingUIType::ActivityCollectionUI) {
      const Entries gifts = _center->AllGiftActivity();
      const auto chosen =
          std::ranges::find(gifts, data.itemtype, &IOperatingCenterImp::Entry::first);
      // An entry that is not among the gifts keeps the earlier _initType, and only when that is
      // None does the first gift stand in. The list is returned at once, without the row lookup
      // below.
      if (chosen != gifts.end())
        _initType = chosen->first;
      else if (_initType == OperatingItemType::None && !gifts.empty())
        _initType = gifts.front().first;
      return gifts;
    }
    if (data.itemtype != OperatingItemType::None) {
      _initType = data.itemtype;
      opendata = data.uiData;
    }
  } else if (arg.Is<JumpFunc>()) {
    const auto jump = arg.Get<JumpFunc>();
    _initType = static_cast<OperatingItemType>(engine::TryParseInt(jump.Param).value_or(0));
    if (jump.Callback) jump.Callback(true);
  } else if (arg.Is<OperatingItemType>()) {
    _initType = arg.Get<OperatingItemType>();
    const auto popup = Injected<IEnterGamePopupImpl>()->Popup();
    if (_initType == OperatingItemType::ActivityGift &&
        Injected<IEnterGamePopupImpl>()->IsPopped() && popup && !popup->data_params.empty()) {
      opendata = popup->data_params;
    }
  } else if (arg.Is<std::string>()) {
    // An activity's jump is text, so the card of a gift in the hub names its entry by number.
    if (const auto entry = engine::TryParseInt(arg.Get<std::string>()))
      _initType = static_cast<OperatingItemType>(*entry);
  } else if (!arg.HasValue()) {
    const auto& rows = OperatingCenter_Data::All();
    _initType = rows.empty() ? OperatingItemType::OperatingGift1
                             : static_cast<OperatingItemType>(rows.front()->ID);
  }
  // The starting entry fixes the page through its row's isShow, and the result is that page's
  // whole list rather than the one entry. A row marked hidden closes the hub instead.
  const auto row = OperatingCenter_Data::Get(Id(_initType));
  if (!row) return std::nullopt;
  if (row->isShow == static_cast<int>(OperatingUIType::hiden)) {
    CloseView();
    return std::nullopt;
  }
  return _center->Get(static_cast<OperatingUIType>(row->isShow));
}

void OperatingCenterView::RefreshUI(const Entries& list) {
  if (list.empty()) return CloseView();
  _operatingBtnDic.clear();
  const Handle<Node> group = Find("BtnGroup");
  std::optional<OperatingItemType> firstRed;
  for (size_t index = 0; index < list.size(); ++index) {
    const auto& [type, row] = list[index];
    const Handle<OperatingBtn> tab = AddItem<OperatingBtn>(kTabPath, group);
    UIDataBinder::DynamicBindProxy(Id(type), gameobject, tab->GetNode());
    _operatingBtnDic[type] = tab;
    // SetData stands first in the condition because it must run for each tab; with firstRed tested
    // first, the tabs after the first red one would stay unfilled.
    if (tab->SetData(list[index], {this, &OperatingCenterView::OnBtnClick}) && !firstRed) {
      firstRed = type;
    }
    tab->SetHideRoot(index != 0);
    PopIn(tab->GetNode(), index);
  }
  // The asked entry wins, then the first tab with a red count, then the first of the list. With
  // tabs A, B and C, red on B and C and an asked entry that is not listed, B opens.
  OperatingItemType chosen = list.front().first;
  if (_operatingBtnDic.contains(_initType)) {
    chosen = _initType;
  } else if (firstRed) {
    chosen = *firstRed;
  }
  // Runs only once the map is full: the choice goes through OnBtnClick, which walks the map to put
  // out the other tabs before it opens the page.
  _operatingBtnDic.at(chosen)->SetBtnClick(true);
  ShowTab(_operatingBtnDic.at(chosen)->GetNode());
  FitTabColumn();
}

// Each tab grows and fades in at an even pace, a tenth of a second after the one above it.
void OperatingCenterView::PopIn(const Handle<Node>& tab, size_t index) {
  // The tab at index 3 starts after 0.3 s and is full size at 0.4 s. Scale and alpha are zeroed at
  // once, or the tab would stand fully drawn during its delay.
  const float delay = static_cast<float>(index) * kTabEntrance;
  tab->SetLocalScale(0);
  TweenScale(tab, 1, kTabEntrance)->SetDelay(delay)->SetEase(Ease::Linear);
  const auto fade = tab->GetOrAdd<CanvasGroup>();
  if (!fade) return;
  fade->alpha = 0;
  TweenValue(0.f, 1.f, kTabEntrance,
             {this,
              [fade](float a) {
                if (fade) fade->alpha = a;
              }})
      ->SetDelay(delay)
      ->SetEase(Ease::Linear);
}

// A hub whose column of tabs runs along the screen's edge keeps the column clear of a notch and
// shows the entry's view in the middle; a column inside the hub's own frame is left as it stands.
void OperatingCenterView::FitTabColumn() {
  const Handle<Node> column = Find("BtnGroupScroll");
  if (!column) return;
  if (const Handle<Node> room = Find("GiftRoot")) room->SetAnchoredPosition({0, 0});
  CalibrationScreen(column);
}

// A tab chosen below the fold of the column, or above it, is scrolled into sight, so that the page
// shown has its lit tab beside it.
void OperatingCenterView::ShowTab(const Handle<Node>& tab) {
  const Handle<Node> group = tab->Parent();
  const auto scroll = group ? group->GetInParents<ScrollView>() : Handle<ScrollView>();
  if (!scroll) return;
  RebuildLayout(group);
  // Both edges are distances down from the group's top. With a tab from 500 to 600, a viewport of
  // 400 and an offset of 0, the tab ends below the fold and the offset becomes 600 - 400 = 200;
  // for a tab above the view the offset becomes the tab's top edge. The clamp below keeps the
  // result within the scroll range.
  const float top =
      group->LocalRect().max().y - (tab->LocalPosition().y + tab->LocalRect().max().y);
  const float bottom = top + tab->Size().y;
  const float shown = scroll->Viewport()->Size().y;
  const Vec2 offset = scroll->Offset();
  if (top >= offset.y && bottom <= offset.y + shown) return;
  const float wanted = top < offset.y ? top : bottom - shown;
  scroll->SetOffset({offset.x, std::clamp(wanted, 0.f, scroll->MaxOffset().y)});
}

void OperatingCenterView::OnBtnClick(OperatingItemType item, int param) {
  // Asked before _tableData changes, because IsBusying looks at the page of the row shown so far;
  // a busy page keeps its place.
  if (IsBusying()) return;
  for (const auto& [type, tab] : _operatingBtnDic) {
    if (type != item && tab) tab->SetBtnUnChoose();
  }
  _curOperatingType = item;
  _center->SetCurOperatingItemType(item);
  _tableData = _center->GetTableDataSingle(item);
  if (!_tableData) return;
  using enum OperatingItemType;
  switch (item) {
    case ActivityDailyTask: {
      const auto daily = Injected<IActivityDailyTaskDataModule>();
      // Held data is shown at once, and while the tasks are unfinished a request goes out as well.
      // The response opens the page through handleEvent, which is also how it first appears when
      // no data is held.
      if (daily->HasDailyData()) OpenCenterView(item, param, daily->GetDailyDataById(0));
      if (!daily->IsFinish())
        Game::Event().Dispatch(LocalMessageType::RequestActivityDaliyTask, param);
      return;
    }
    // The pack that the login offered is for that opening alone: kept, it would turn every later
    // opening of the centre in the hub to that pack, past the free pack before it.
    case ActivityGift:
      return OpenCenterView(item, 0, std::exchange(opendata, {}));
    case ActivityGiftDuplicate_Biology: {
      const auto user = Injected<IUserDataModule>()->GetSelfUser();
      return OpenCenterView(item, 0,
                            InstanceGiftParams{.InstanceID = user ? user->InstanceId : 0,
                                               .sourceType = GiftSourceType::GiftPackBiology});
    }
    case ADGiftView:
    case GrowGiftGift: {
      const Payload data = std::exchange(opendata, {});
      return OpenCenterView(item, param, data);
    }
    default:
      return OpenCenterView(item, param, {});
  }
}

void OperatingCenterView::OpenCenterView(OperatingItemType item, int param, const Payload& data) {
  if (!_tableData) return;
  const std::string& key = _tableData->OpenViewKey;
  // A page that is already open is closed first so that it opens anew with the new data, as when
  // the daily tasks' response follows the held data.
  if (Game::UI()->IsOpened(key)) CloseView(key);
  using enum OperatingItemType;
  Ref<BaseUIView> page;
  switch (item) {
    case ActivityDailyTask:
    case ActivityGift:
    case ActivityGiftDuplicate_Biology:
      page = OpenView(key, data);
      break;
    case ActivityGiftDuplicate:
    case ThreeAndOneGift:
      page = OpenView(key);
      break;
    case ADGiftView:
    case GrowGiftGift:
      page = OpenView(key, data.HasValue() ? data : Payload(param));
      break;
    default:
      page = OpenSubView(key, param);
      break;
  }
  PlaceEntryView(page);
}

// The entry's view stands inside the hub; the offers of the month show their countdown above it.
void OperatingCenterView::PlaceEntryView(const Ref<BaseUIView>& page) {
  // A page that is missing or has already closed itself is not placed, and the timer stays as it
  // was. An offset that is not a number counts as 0.
  if (!_pageFrame.Show(*this, page, Find("GiftRoot/PageRoot"), Find("GiftRoot"),
                       engine::TryParseFloat(_tableData->OffsetsX).value_or(0))) {
    return;
  }
  const bool monthly = _curOperatingType == OperatingItemType::OperatingGift1 ||
                       _curOperatingType == OperatingItemType::OperatingGift2;
  const Handle<Node> timer = Find("TimerBg");
  SelfSetActive(timer, monthly);
  if (!monthly) return;
  AddTimerComponent(Find("AllTimeTxt"), Injected<IOperatingGiftImp>()->TimeID(_tableData->Params));
  RebuildLayout(timer);
}

// A page without the subview interface, or none at all, counts as not busy, so it holds up neither
// a change of tab nor the close button.
bool OperatingCenterView::IsBusying() const {
  if (!_tableData) return false;
  const auto page = Game::UI()->GetVmByName(_tableData->OpenViewKey);
  const auto* sub = dynamic_cast<IOperatingCenterSubview*>(page.get());
  return sub && sub->IsBusying();
}

void OperatingCenterView::OnCloseButton() {
  if (!IsBusying()) OnEscape();
}

void OperatingCenterView::OnEscape() {
  if (_center->isOperatingCenterViewEffect() || GuideRuns()) return;
  if (_tableData) {
    const auto page = Game::UI()->GetVmByName(_tableData->OpenViewKey);
    if (auto* sub = dynamic_cast<IOperatingCenterSubview*>(page.get())) {
      // The page may hold the close back by answering false. It is handed OnCloseButton, with
      // which it can start the close again; that passes the busy check and this question once
      // more.
      if (!sub->OnCloseBtn({this, &OperatingCenterView::OnCloseButton})) return;
    }
  }
  CloseView();
  if (std::exchange(_hasPointFES, false)) CloseView(kArrowView);
}

void OperatingCenterView::CloseEntryView() {
  if (_tableData && Game::UI()->IsOpened(_tableData->OpenViewKey)) {
    CloseView(_tableData->OpenViewKey);
  }
}

// The order matters at the end: the stored close step may open the hub again on the tapped tab, so
// it runs after the tabs' red callbacks, the entry's page and the hidden frame parts have been
// dealt with.
void OperatingCenterView::onClose() {
  BasePopup::onClose();
  for (const auto& [type, tab] : _operatingBtnDic) {
    if (tab) tab->Dispose();
  }
  CloseEntryView();
  _pageFrame.Restore();
  Injected<IEnterGamePopupImpl>()->PopupNext();
  _center->CallOperatingCenterCloseAct();
}

void OperatingCenterView::handleEvent(const EventObject& event) {
  BasePopup::handleEvent(event);
  using enum LocalMessageType;
  switch (event.Type()) {
    case RefreshOperatingCenterUI: {
      ClearItem();
      CloseEntryView();
      // The current entry settles which page's list is rebuilt, while the tab to light is picked
      // again by RefreshUI's own order. An empty list closes the hub.
      const auto row = _center->GetTableDataSingle(_curOperatingType);
      if (row) RefreshUI(_center->Get(static_cast<OperatingUIType>(row->isShow)));
      break;
    }
    case EVENT_HAS_FES:
      PointFES(event.Data<int>());
      break;
    case ResponseActivityDailyTask:
      OpenCenterView(OperatingItemType::ActivityDailyTask, 0, event.m_eventData);
      break;
    case CloseOperatingCenter:
      // Goes the way of the button, so a busy page, a running centre effect or a guide keeps the
      // hub open against this event.
      OnCloseButton();
      break;
    default:
      break;
  }
}

void OperatingCenterView::PointFES(int type) {
  // Remembered so that OnEscape also closes the arrow's view when it closes the hub.
  _hasPointFES = true;
  PointAtSignDay(type);
}

}  // namespace thornvale
