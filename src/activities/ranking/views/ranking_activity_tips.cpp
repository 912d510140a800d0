/*
 * Turns the text of a buff timetable into entries with hours in the player's clock, and fills two
 * popups. CreateInfos cuts the text into entries, Create reads one entry, and ShiftWindow moves
 * its hours. The buff tooltip takes a list of such entries in its OpenParams and shows a line for
 * each. The other popup pairs pictures with captions from the day's table row. Both close at once
 * when opened with a payload of another type.
 */
#include "activities/ranking/views/ranking_activity_tips.h"

#include "activities/ranking/ranking_center_module.h"
#include "core/time_util.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "engine/widgets/layout.h"
#include "tables/Champion.h"
#include "tables/CostDiscount.h"
#include "ui/view_kit.h"
#include "util/ui_coordinates.h"

namespace thornvale {
namespace {

constexpr float kTipDrop = 20;

int ParseOr0(const std::string& text) { return TryParseInt(text).value_or(0); }

// A window of the server's hours in the player's: "10:00-12:30" with UTCHours 8 is 02:00-04:30.
std::string ShiftWindow(const std::string& window) {
  const int shift = TimeUtil::UTCHours();
  // A shift of whole days changes no hour. Below, text that is not of the form a:b-c:d is returned
  // as it came.
  if (shift % 24 == 0) return window;
  const auto ends = Split(window, '-');
  if (ends.size() != 2) return window;
  const auto from = Split(ends[0], ':');
  const auto to = Split(ends[1], ':');
  if (from.size() != 2 || to.size() != 2) return window;
  using Tips = RankingActivityBuffTips::BuffInfo;
  // Only the hours move; the minutes are copied as text. Each end wraps separately, so with
  // UTCHours 8 "06:00-10:00" becomes 22:00-02:00, across midnight.
  return fmt::format("{:02}:{}-{:02}:{}", Tips::Clamp24(ParseOr0(from[0]) - shift), from[1],
                     Tips::Clamp24(ParseOr0(to[0]) - shift), to[1]);
}

}  // namespace

// Wraps by a single day, so the hour must lie between -24 and 47 to land in 0 to 23: -5 gives 19
// and 24 gives 0.
int RankingActivityBuffTips::BuffInfo::Clamp24(int hour) {
  if (hour < 0) return hour + 24;
  return hour < 24 ? hour : hour - 24;
}

RankingActivityBuffTips::BuffInfo RankingActivityBuffTips::BuffInfo::Create(
    const std::string& text) {
  const auto parts = Split(text, '#');
  BuffInfo info;
  info.effectiveTime = ShiftWindow(parts.at(0));
  // Fields are optional from the right and stay 0 when absent: "1_5" sets type 1 and id 5 and
  // leaves the duration at 0.
  const auto buff = parts.size() > 1 ? Split(parts[1], '_') : std::vector<std::string>{};
  if (buff.size() > 0) info.buffType = ParseOr0(buff[0]);
  if (buff.size() > 1) info.buffId = ParseOr0(buff[1]);
  if (buff.size() > 2) info.buffDuration = ParseOr0(buff[2]);
  return info;
}

RankingActivityBuffTips::BuffInfos RankingActivityBuffTips::CreateInfos(const std::string& text) {
  BuffInfos infos;
  for (const std::string& entry : Split(text, ';', EmptyParts::kSkip)) {
    const BuffInfo info = BuffInfo::Create(entry);
    // An entry without a buff part has id 0 and is grouped under that key.
    infos[info.buffId].push_back(info);
  }
  return infos;
}

void RankingActivityBuffTips::InitUI() {
  _tipsRoot = Find("Tips");
  _itemRoot = Find("RootV");
}

void RankingActivityBuffTips::onOpen(const Payload& arg) {
  if (!arg.Is<OpenParams>()) return CloseView();
  const auto params = arg.GetOr<OpenParams>();
  const Vec2 size = _tipsRoot->Size();
  ScreenUtility::SetEdge(_tipsRoot,
                         Vec2(size.x / 2 + params.Position.x, params.Position.y - kTipDrop));
  UpdateView(params.BuffList);
}

void RankingActivityBuffTips::UpdateView(const std::vector<BuffInfo>& list) {
  if (list.empty()) return;
  // The first entry speaks for the whole list in the title, so the entries are expected to share
  // one buff id.
  const auto config = CostDiscount_Config::Get(list.front().buffId);
  const auto skin = config ? CostDiscount_skin::Get(config->type) : nullptr;
  if (!skin) return;
  if (const auto title = Find<Text>("TitleText"))
    title->SetText(Game::Localize(skin->rankingDescription, config->discount));
  // Lines are cloned from the first child, which the template must hold, and are kept for reuse:
  // after three entries, a list of two hides the third line.
  while (_itemRoot->ChildCount() < static_cast<int>(list.size()))
    Instantiate(_itemRoot->Child(0), _itemRoot);
  for (int i = 0; i < _itemRoot->ChildCount(); ++i) {
    const Handle<Node> line = _itemRoot->Child(i);
    const bool shown = i < static_cast<int>(list.size());
    line->SetActive(shown);
    const auto text = line->GetInChildren<Text>(Include::Inactive);
    if (shown && text) text->SetText(list[i].effectiveTime);
  }
  RebuildLayout(_itemRoot);
}

void RankingActivityDescTips::InitUI() {
  _descRoot = Find("mask");
  OnClick("close", {this, [this] { CloseView(); }});
}

void RankingActivityDescTips::onOpen(const Payload& arg) {
  if (!arg.Is<ActivityType>()) return CloseView();
  UpdateView(arg.GetOr<ActivityType>());
}

// A page shows only when its picture and its caption are both given.
void RankingActivityDescTips::UpdateView(ActivityType type) {
  const auto row = Injected<IRankingCenterModule>()->QueryChampion_Data(static_cast<int>(type));
  const auto images = row ? Split(row->DescImages, '|') : std::vector<std::string>{};
  const auto texts = row ? Split(row->DescText, '|') : std::vector<std::string>{};
  for (int i = 0; i < _descRoot->ChildCount(); ++i) {
    const Handle<Node> page = _descRoot->Child(i);
    // Pages pair up by position, so three pictures with two captions show two pages. Without a
    // table row both lists are empty and every page is hidden.
    const bool shown = i < static_cast<int>(std::min(images.size(), texts.size()));
    page->SetActive(shown);
    if (!shown) continue;
    LoadSprite(page->Get<Image>(), images[i]);
    if (const auto caption = page->GetInChildren<Text>(Include::Inactive))
      caption->SetText(Game::Localize(texts[i]));
  }
}

}  // namespace thornvale
