/*
 * Draws the calendar popup: a header of seven days and a scrolling list with one bar for each
 * activity. The view hands itself and the calendar module to the scroll, which fills recycled
 * cells by row index; each cell turns its activity's start and end into columns and sizes its bar
 * to them. A tap on a bar goes back to the view, which opens the detail panel beside that cell's
 * icon. The ActivityCalendar message redraws list and header, while ZeroRefreshData only requests
 * new data and refreshes the red tip.
 */
#include "hud/calendar/views/activity_calendar_view.h"

#include "buildings/red/red_const.h"
#include "buildings/red/red_manager.h"
#include "core/game.h"
#include "core/storage_service.h"
#include "core/storage_tag.h"
#include "core/time_util.h"
#include "engine/widgets/recycling_list.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "hud/calendar/activity_calender_module.h"
#include "hud/calendar/calendar_entries.h"
#include "hud/calendar/views/activity_calendar_tips.h"
#include "protos/activity_records.h"
#include "tables/LimitTimeActivity.h"
#include "ui/inner_panel.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

constexpr char kHub[] = "OperatingCenterView";
constexpr int kColumns = 7;
constexpr float kNameHeight = 80;
constexpr float kEllipsisMargin = 40;
constexpr int kMillis = 1000;

}  // namespace

void ActivityCalendarView::InitUI() {
  _closeBtn = Find<Button>("CloseBtn");
  _scroll = Find("MessageScrollbar")->GetOrAdd<ActivityCalendarScroll>();
  _tips = Find("ActivityCalendarTips")->GetOrAdd<ActivityCalendarTips>();
  _closeTips = Find<Button>("CloseTips");
  _buttonTalk = Find<Button>("ButtonTalk");
  _introduceText = Find<Text>("IntroduceText");
  _talkTips = Find("BtnTips");
}

// Inside the hub the hub closes it and darkens the screen; alone it does both itself.
Handle<Node> ActivityCalendarView::ChangeRootParent() {
  const bool inHub = Game::UI()->IsOpened(kHub);
  // Kept until onClose, because the hub's state may have changed by then and only a mask created
  // here may be destroyed here.
  _ownMask = !inHub;
  if (_ownMask) Game::UI()->CreateUIMask(gameobject, kKey, MaskType::OnlyBlur);
  SelfSetActive(_closeBtn ? _closeBtn->GetNode() : Handle<Node>(), !inHub);
  return {};
}

void ActivityCalendarView::onOpen(const Payload&) {
  CloseTips();
  SetOnClick(_closeBtn, {this, [] { CloseView(kKey); }});
  SetOnClick(_closeTips, {this, &ActivityCalendarView::CloseTips});
  SetOnClick(_buttonTalk, {this, &ActivityCalendarView::OnTalk});
  BindEvent(LocalMessageType::ActivityCalendar, {this, &ActivityCalendarView::OnCalendar});
  BindEvent(LocalMessageType::ZeroRefreshData, {this, &ActivityCalendarView::OnZeroRefresh});
  // SetData must come before StartShow, which uses the list and the module that it stores.
  _scroll->SetData(Ref<ActivityCalendarView>(this), _activityCalenderModule.Get());
  _scroll->StartShow();
  RefreshHeader();
  SaveNewPresent();
}

// Undoes what onOpen set up on the buttons, which it sets again at the next opening.
void ActivityCalendarView::onClose() {
  BasePopup::onClose();
  if (_ownMask) Game::UI()->DestroyUIMask(kKey);
  for (const auto& button : {_closeBtn, _closeTips, _buttonTalk}) {
    if (button) button->onClick.Clear();
  }
}

void ActivityCalendarView::RefreshHeader() {
  const std::vector<int> times = _activityCalenderModule->GetSevenCalendarTimes();
  for (int column = 1; column <= kColumns; ++column) {
    // Columns count from 1 and the times from 0: column 3 reads times.at(2), which is today, and
    // fills Texta3 and Text3. Fewer than seven times would make at() throw.
    const DateTime day = TimeUtil::CoverToServerDateTime(std::to_string(times.at(column - 1)));
    const std::string n = std::to_string(column);
    SetContent(Find<Text>("Texta" + n), TimeUtil::DateTimeToString(day, "MM/dd"));
    SetTips(Find<Text>("Text" + n), "dayweek_" + std::to_string(day.DayOfWeek()));
  }
}

// Stores the time until which ActivityCenterRed stays quiet. The save comes before the refresh
// because that check reads the stored value.
void ActivityCalendarView::SaveNewPresent() {
  Game::Storage()->UserSave(StorageTag::ActivityCalendar, TimeUtil::GetRestTimeStampByZero());
  RedManager::Instance().Refresh(RedConst::farm_activitycenter);
}

// Each showing of the bubble draws another hint of today's activities.
void ActivityCalendarView::OnTalk() {
  // The panel is hidden even when the tap only closes the bubble, so the two are not shown
  // together.
  _tips->Hide();
  if (_talkTips->ActiveSelf()) {
    _talkTips->SetActive(false);
    return;
  }
  _talkTips->SetActive(true);
  const auto hints = _activityCalenderModule->AvaliableContent();
  // The hints come shuffled, so the first one is a random pick. With none for today the bubble
  // keeps the text it had.
  if (!hints.empty()) SetTips(_introduceText, hints.front());
}

void ActivityCalendarView::ShowTips(int index, Handle<Node> trans) {
  _tips->SetData(_activityCalenderModule.Get(), index, std::move(trans));
  _talkTips->SetActive(false);
}

void ActivityCalendarView::CloseTips() {
  _tips->Hide();
  _talkTips->SetActive(false);
}

// The first escape closes an open panel or bubble; only with both hidden does it reach the popup
// itself.
void ActivityCalendarView::OnEscape() {
  if (!IsShown(_tips ? _tips->GetNode() : Handle<Node>()) && !IsShown(_talkTips))
    return BasePopup::OnEscape();
  CloseTips();
}

// The row count may have changed, so the list is reloaded with the new one. The header is redrawn
// too, since the seven days move on with the date.
void ActivityCalendarView::OnCalendar() {
  _scroll->SetData(Ref<ActivityCalendarView>(this), _activityCalenderModule.Get());
  _scroll->Refresh();
  RefreshHeader();
}

void ActivityCalendarView::OnZeroRefresh() {
  _activityCalenderModule->RequestData();
  RedManager::Instance().Refresh(RedConst::farm_activitycenter);
}

void ActivityCalendarScroll::SetData(Ref<ActivityCalendarView> view, Ref<IActivityCalender> value) {
  _view = std::move(view);
  _activityCalenderModule = std::move(value);
  // SetData runs again at each calendar update. The new view and module are taken above, but the
  // setup below is done once, or the drag handler would be added again.
  if (_scroller) return;
  _scroller = GetNode()->Get<RecyclingList>();
  _scroller->lengthOf = [](int) { return kCellLength; };
  _scroller->snapping = true;
  _scroller->snapVelocityThreshold = kSnapVelocityThreshold;
  if (const auto scroll = GetNode()->Get<ScrollView>()) {
    scroll->onDragBegin.Add({this, &ActivityCalendarScroll::OnDragBeginHandle});
  }
}

void ActivityCalendarScroll::StartShow() {
  _scroller->Show(static_cast<int>(_activityCalenderModule->ActivityInfos().size()),
                  {this, &ActivityCalendarScroll::FillCell});
}

// Passes only a new count, so StartShow must already have given the list its fill function.
void ActivityCalendarScroll::Refresh() {
  _scroller->Reload(static_cast<int>(_activityCalenderModule->ActivityInfos().size()));
}

void ActivityCalendarScroll::FillCell(Handle<Node> cell, int dataIndex) {
  cell->GetOrAdd<ActivityCalendarScrollCell>()->SetData(_view, _activityCalenderModule, dataIndex);
}

// The panel was placed beside a row that is about to move, so it closes as the drag starts.
void ActivityCalendarScroll::OnDragBeginHandle() {
  if (_view) _view->CloseTips();
  _scroller->StopSnap();
}

// Searches from the last column back, with 0 in either index meaning not found yet. startIdx is
// the column in which the activity starts, or 0 if it started earlier; endIdx is one past the
// column in which it ends. A start in column index 2 and an end in index 4 give 2 and 5, three
// columns. An end exactly at a column's start counts that column in, and one before the first
// column leaves 0.
ActivityCalendarScrollCell::Span ActivityCalendarScrollCell::SpanOf(const std::vector<int>& times,
                                                                    int64_t startSeconds,
                                                                    int64_t endSeconds) {
  Span span;
  for (int i = kColumns - 1; i >= 0; --i) {
    if (span.startIdx == 0 && startSeconds >= times.at(i)) span.startIdx = i;
    if (span.endIdx == 0 && endSeconds >= times.at(i)) span.endIdx = i + 1;
  }
  return span;
}

void ActivityCalendarScrollCell::SetData(Ref<ActivityCalendarView> view, Ref<IActivityCalender> ac,
                                         int index) {
  _activityCalenderModule = std::move(ac);
  _info = _activityCalenderModule->ActivityInfos().at(index);
  // The activity's times are in milliseconds and the columns in seconds.
  const Span span = SpanOf(_activityCalenderModule->GetSevenCalendarTimes(),
                           _info->startTime / kMillis, _info->endTime / kMillis);
  _index = index;
  _view = std::move(view);
  // A recycled cell may still show the bar of another row, so all three are hidden before one is
  // chosen.
  for (int variant = 1; variant <= 3; ++variant) {
    SelfSetActive(Find("Slider_" + std::to_string(variant)), false);
  }
  const std::string bar = "Slider_" + std::to_string(span.Variant());
  SelfSetActive(Find(bar), true);
  _slider = Find<RangeSlider>(bar);
  _text = Find<Text>(bar + "/HandleSlideArea/Handle2/Group/Content");
  _icon = Find<Image>(bar + "/HandleSlideArea/Handle2/Group/Icon");
  _sliderImg = Find(bar + "/FillArea/Fill");
  // The handler reads _index and _icon when tapped, so a reused cell opens the row it shows now.
  SetOnClick(Find<Button>("Btn"), {this, [this] { _view->ShowTips(_index, _icon->GetNode()); }});
  SetOnClick(Find<Button>("CloseTipBtn"), {this, [this] { _view->CloseTips(); }});
  _config = _activityCalenderModule->GetConfigByType(_info->activityType, _info->instanceId);

  // Indexed by the number of columns covered: 5 - 2 picks entry 3. The width must be set before
  // ShowNameAndIcon, which reads it back to cut the name.
  const float width = _textWidth[span.endIdx - span.startIdx];
  _text->GetNode()->SetSizeDelta({width, kNameHeight});
  RebuildLayout(_text->GetNode()->Parent());
  ShowNameAndIcon();
  _slider->SetHighValue(_highpercentPosition[span.endIdx]);
  _slider->SetLowValue(_lowpercentPosition[span.startIdx]);
  // Comes last because it copies the fill's place, which depends on the slider values just set.
  CoverBar();
}

// A name longer than the bar ends in an ellipsis.
void ActivityCalendarScrollCell::ShowNameAndIcon() {
  const auto found = CalendarEntries::RowNameAndIcon(*_info, _config);
  if (!found) return;
  // The margin is taken off the text's width: at 300 the name is cut to fit 260.
  const int width = static_cast<int>(_text->GetNode()->SizeDelta().x - kEllipsisMargin);
  SetTextWithEllipsis(_text, Game::Localize(found->first), width);
  LoadSprite(_icon, found->second);
}

// The button over the bar takes exactly the fill's place.
void ActivityCalendarScrollCell::CoverBar() {
  const Handle<Node> button = Find("Btn");
  if (!button || !_sliderImg) return;
  // The fill's layout has to be current before its position and size are read.
  RebuildLayout(_sliderImg);
  button->SetPosition(_sliderImg->Position());
  SetRectTransformSize(button, _sliderImg->LocalRect().size());
}

// Adds the difference between wanted and present size to the size delta, so it also works when the
// two are not equal: a width of 100 with a delta of 20 reaches 150 with a delta of 70.
void ActivityCalendarScrollCell::SetRectTransformSize(Handle<Node> trans, Vec2 newSize) {
  // A rectangle grows about its pivot.
  trans->SetSizeDelta(trans->SizeDelta() + newSize - trans->LocalRect().size());
}

}  // namespace thornvale
