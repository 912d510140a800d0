/*
 * Writes a notification out as labelled text for debugging, with Line turning field values into
 * text and NotificationLine fixing the layout they share.
 */
#include "sdk/notifications/notification.h"

#include "engine/base/format.h"

namespace thornvale {
namespace {

// Takes values of different types through FormatArg, so a Number of 3 ends up as "3" between the
// brackets.
std::string Line(std::string_view label, const FormatArg& value) {
  return NotificationLine(label, Format("{0}", value));
}

}  // namespace

std::string NotificationLine(std::string_view label, const std::string& value) {
  return Format("{0} : [{1}]\n", label, value);
}

std::string Notification::ToString() const {
  std::string text = Line("主键 (id)", Id);
  text += Line("频道 (channel)", Channel);
  text += Line("标题 (title)", Title);
  text += Line("内容 (body)", Body);
  text += Line("小图标 (small icon)", SmallIcon);
  text += Line("大图标 (large icon)", LargeIcon);
  text += Line("样式 (style)", NotificationStyle);
  text += Line("数字 (number)", Number);
  text += Line("自动取消 (auto cancel)", ShouldAutoCancel);
  text += Line("排序 (sort key)", SortKey);
  text += Line("触发时间 (fire time)", FireTime.ToString());
  // Only whether a colour is set is shown, not its value.
  text += Line("颜色 (colour)", Color ? "set" : "none");
  text += Line("分组 (group)", Group);
  text += Line("分组摘要 (group summary)", GroupSummary);
  // The interval is given in seconds, so 90 minutes appears as 5400.
  text += Line("重复间隔 (repeat interval)", RepeatInterval.TotalSeconds());
  text += Line("意图数据 (intent data)", IntentData);
  text += Line("秒表 (stopwatch)", UsesStopwatch);
  text += Line("内容键 (body key)", BodyLocKey);
  // Gives a line per argument, in order, and none when the list is empty.
  for (const std::string& arg : BodyLocArgs) text += Line("内容参数 (body argument)", arg);
  return text;
}

}  // namespace thornvale
