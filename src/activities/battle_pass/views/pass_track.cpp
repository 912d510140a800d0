#include "activities/battle_pass/views/pass_track.h"

#include <algorithm>

#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "ui/base_ui_view.h"
#include "ui/common/asset_icons.h"
#include "ui/view_kit.h"
#include "util/sprite_loading.h"

namespace thornvale::PassTrack {
namespace {

constexpr float kCellWidth = 291;
constexpr float kSnapSeconds = 0.2f;
constexpr int kDiscountBuff = 7;

void Show(BaseUIView& view, int level, int progress, int experience, float fill) {
  SetContent(view.Find<Text>("nextScoreText"), std::to_string(level));
  SetContent(view.Find<Text>("processText"), fmt::format("{0}/{1}", progress, experience));
  view.Find<Slider>("scoreSlider")->SetValue(fill);
}

float Share(int part, int whole) { return whole > 0 ? float(part) / float(whole) : 1; }

}  // namespace

int DrawProgress(BaseUIView& view, const std::vector<Level>& levels, int score, bool wholeAtLast) {
  SelfSetActive(view.Find("getScoreBtn"), true);
  if (levels.empty()) return 0;
  int previous = 0;
  for (const Level& row : levels) {
    if (score < row.allExperience) {
      const int progress = score - previous;
      Show(view, row.level, progress, row.experience, Share(progress, row.experience));
      return row.level;
    }
    previous = row.allExperience;
  }
  const Level& last = levels.back();
  const int before = levels.size() > 1 ? levels[levels.size() - 2].allExperience : 0;
  const bool whole = wholeAtLast && score == last.allExperience;
  Show(view, last.level, whole ? score : score - before, last.experience,
       Share(score, last.experience));
  SelfSetActive(view.Find("getScoreBtn"), false);
  return last.level;
}

Task<> SnapLater(Handle<ScrollView> scroll, int index) {
  co_await DelayReal(kSnapSeconds);
  if (!scroll) co_return;
  const Handle<Node> content = scroll->content;
  content->SetAnchoredPosition(
      {-kCellWidth * static_cast<float>(std::max(index - 1, 0)), content->AnchoredPosition().y});
}

void ShowFirstReward(const std::vector<AssetsEntry>& rewards, const std::string& icon,
                     const std::string& discountCount, Handle<Text> num, Handle<Image> image,
                     Handle<Text> minutes) {
  if (rewards.empty()) return;
  const AssetsEntry& first = rewards.front();
  const bool discount = static_cast<int>(first.type) == kDiscountBuff;
  SetContent(num, discount ? discountCount : "x" + std::to_string(first.count));
  if (minutes) SetContent(minutes, discount ? std::to_string(first.count) + "M" : std::string());
  if (icon.empty()) {
    LoadSprite(image, first.type, first.id);
  } else {
    LoadSprite(image, icon);
  }
}

void FillRewardSlots(const Handle<Node>& slots, const std::vector<AssetsEntry>& rewards) {
  if (!slots) return;
  for (int i = 0; i < slots->ChildCount(); ++i) {
    const Handle<Node> slot = slots->Child(i);
    const bool shown = i < static_cast<int>(rewards.size());
    SelfSetActive(slot, shown);
    if (!shown) continue;
    LoadSprite(slot->Find<Image>("icon"), rewards[i].type, rewards[i].id);
    SetContent(slot->Find<Text>("num"), std::to_string(rewards[i].count));
  }
}

}  // namespace thornvale::PassTrack
