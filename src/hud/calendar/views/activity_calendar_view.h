#pragma once

#include "protos/fwd.h"
#include "tables/fwd.h"
#include "ui/base_item.h"
#include "ui/layer_bases.h"

namespace engine {
class RangeSlider;
class RecyclingList;
}  // namespace engine

namespace thornvale {

class ActivityCalendarTips;
class IActivityCalender;

// The seven days from the day before yesterday on, with a row for each activity that the server
// lists and its bar over the days it runs; a bar opens the activity's details.
class ActivityCalendarView : public BasePopup {
 public:
  static constexpr char kKey[] = "ActivityCalendarView";

  void ShowTips(int index, Handle<Node> trans);
  void CloseTips();
  // The calendar counts as seen until the coming midnight.
  static void SaveNewPresent();

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;
  Handle<Node> ChangeRootParent() override;
  // An activity's card, or the bubble of today's hints, goes before the calendar.
  void OnEscape() override;

 private:
  void RefreshHeader();
  void OnTalk();
  void OnCalendar();
  void OnZeroRefresh();

  Injected<IActivityCalender> _activityCalenderModule;
  Handle<class ActivityCalendarScroll> _scroll;
  Handle<ActivityCalendarTips> _tips;
  Handle<Button> _closeBtn;
  Handle<Button> _closeTips;
  Handle<Button> _buttonTalk;
  Handle<Text> _introduceText;
  Handle<Node> _talkTips;
  bool _ownMask = false;
};

// The rows of the calendar, on a recycling list: only those in view are made.
class ActivityCalendarScroll : public BaseItem {
 public:
  static constexpr float kCellLength = 102;
  static constexpr float kSnapVelocityThreshold = 100;

  void SetData(Ref<ActivityCalendarView> view, Ref<IActivityCalender> value);
  void StartShow();
  void Refresh();

 private:
  void FillCell(Handle<Node> cell, int dataIndex);
  void OnDragBeginHandle();

  Handle<engine::RecyclingList> _scroller;
  Ref<IActivityCalender> _activityCalenderModule;
  Ref<ActivityCalendarView> _view;
};

// One activity's row: its bar over its days, with its name and icon on the bar.
class ActivityCalendarScrollCell : public BaseItem {
 public:
  struct Span {
    int startIdx = 0;  // The column in which it starts.
    int endIdx = 0;    // One past the column in which it ends; 0 for one that ended before.
    int Variant() const { return endIdx <= 2 ? 1 : startIdx >= 3 ? 3 : 2; }
  };
  static constexpr float _lowpercentPosition[] = {0,      0.125f, 0.267f, 0.409f,
                                                  0.551f, 0.69f,  0.835f, 0.96f};
  static constexpr float _highpercentPosition[] = {0,      0.105f, 0.245f, 0.387f,
                                                   0.529f, 0.671f, 0.813f, 0.96f};
  static constexpr float _textWidth[] = {100, 110, 200, 250, 300, 500, 500, 500};

  static Span SpanOf(const std::vector<int>& times, int64_t startSeconds, int64_t endSeconds);
  void SetData(Ref<ActivityCalendarView> view, Ref<IActivityCalender> ac, int index);
  static void SetRectTransformSize(Handle<Node> trans, Vec2 newSize);

 private:
  void ShowNameAndIcon();
  void CoverBar();

  Ref<IActivityCalender> _activityCalenderModule;
  Ref<protos::ActivityInfo> _info;
  Ref<LimitTimeActivity_LimitTime> _config;
  Ref<ActivityCalendarView> _view;
  int _index = 0;
  Handle<engine::RangeSlider> _slider;
  Handle<Text> _text;
  Handle<Image> _icon;
  Handle<Node> _sliderImg;
};

}  // namespace thornvale
