/*
 * Draws the parts of a pass track from the values it is handed, so that the rules for reached,
 * claimable and taken stand in one place. It keeps no state: callers pass the view or cell, the
 * flags and the callbacks, and get back what they must act on, such as the current level or
 * whether a reward can be taken. The level from DrawProgress is what ShowLine expects as curLevel.
 * Claims and offers go out only through the callbacks.
 */
#include "activities/battle_pass/views/pass_track.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "ui/base_item.h"
#include "ui/base_ui_view.h"
#include "ui/common/asset_icons.h"
#include "ui/common/rewards/fly_reward_view.h"
#include "ui/ui_service.h"
#include "ui/view_kit.h"
#include "util/sprite_loading.h"
#include "util/string_extension.h"
#include "util/ui_coordinates.h"
#include "util/widget_extensions.h"

namespace thornvale::PassTrack {
namespace {

// The distance SnapLater moves the content for each place, so it has to match the spacing of the
// places on the track.
constexpr float kCellWidth = 291;
constexpr float kSnapSeconds = 0.2f;
// The reward type whose count is shown as minutes and not as an amount.
constexpr int kDiscountBuff = 7;

void Show(BaseUIView& view, int level, int progress, int experience, float fill) {
  SetContent(view.Find<Text>("nextScoreText"), std::to_string(level));
  SetContent(view.Find<Text>("processText"), fmt::format("{0}/{1}", progress, experience));
  view.Find<Slider>("scoreSlider")->SetValue(fill);
}

// A whole of zero or less counts as full, which avoids a division by zero. The share is not
// capped: 150 of 100 gives 1.5.
float Share(int part, int whole) { return whole > 0 ? float(part) / float(whole) : 1; }

}  // namespace

// Expects levels in rising order of allExperience and finds the first one the score has not
// filled. With levels of 100 and 150 points, so totals of 100 and 250, a score of 180 passes the
// first, shows 80/150 and returns the second level.
int DrawProgress(BaseUIView& view, const std::vector<Level>& levels, int score, bool wholeAtLast) {
  // Switched on first, because an earlier draw may have hidden it at full score.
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
  // Reached only when the score fills every level. With totals of 100 and 250 and a score of 250,
  // the text reads 150/150; wholeAtLast puts the score itself in front instead, but only at
  // exactly that total.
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
  // The view may have closed during the wait, so the handle is tested again before use.
  if (!scroll) co_return;
  const Handle<Node> content = scroll->content;
  // Stops one place short of the target: index 5 moves the content to -1164, while 0 and 1 both
  // leave it at the start. The height is kept.
  content->SetAnchoredPosition(
      {-kCellWidth * static_cast<float>(std::max(index - 1, 0)), content->AnchoredPosition().y});
}

void ShowFirstReward(const std::vector<AssetsEntry>& rewards, const std::string& icon,
                     const std::string& discountCount, Handle<Text> num, Handle<Image> image,
                     Handle<Text> minutes) {
  if (rewards.empty()) return;
  const AssetsEntry& first = rewards.front();
  // A count of 30 reads "x30" for a common reward. For the discount it becomes "30M" in the
  // minutes text, and num shows discountCount. The minutes are emptied otherwise, so that a reused
  // cell keeps no old value.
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
    // The number of slots is fixed by the node: two rewards in four slots hide the last two, and
    // rewards beyond the fourth are not shown.
    const bool shown = i < static_cast<int>(rewards.size());
    SelfSetActive(slot, shown);
    if (!shown) continue;
    LoadSprite(slot->Find<Image>("icon"), rewards[i].type, rewards[i].id);
    SetContent(slot->Find<Text>("num"), std::to_string(rewards[i].count));
  }
}

void ShowNode(const baseObject& cell, bool reached, bool isSmall, int level, int pointItemId,
              Callback<> openTip) {
  SelfSetActive(cell.Find("process_Left"), !reached);
  SelfSetActive(cell.Find("process_Right"), !reached);
  SelfSetActive(cell.Find("process_LeftLight"), reached);
  SelfSetActive(cell.Find("process_RightLight"), reached);
  SelfSetActive(cell.Find("process_levText"), !isSmall);
  if (!isSmall) SetContent(cell.Find<Text>("process_levText"), std::to_string(level));
  // The icon's parent is switched, so whatever surrounds the icon disappears with it on level
  // places.
  if (const Handle<Node> zero = cell.Find("process_zeroImage"))
    SelfSetActive(zero->Parent(), isSmall);
  if (isSmall) LoadSprite(cell.Find<Image>("process_zeroImage"), pointItemId);
  SelfSetActive(cell.Find("process_LeftLight/numbgLight"), !isSmall);
  SetOnClick(cell.Find<Button>("openTipButton"), std::move(openTip));
}

bool ShowLine(const baseObject& cell, const std::string& group, bool anyClaimed, int rowLevel,
              int curLevel, int score, int allExperience) {
  // The score test matters for the last level: DrawProgress keeps returning it once all is filled,
  // so the level alone cannot tell finished from under way.
  const bool reachedLine = rowLevel < curLevel || (rowLevel == curLevel && score >= allExperience);
  SelfSetActive(cell.Find("levelReach"), !anyClaimed && reachedLine);
  SelfSetActive(cell.Find("completeBgReach"), anyClaimed);
  SelfSetActive(cell.Find(group), true);
  SelfSetActive(cell.Find("line_dotline"), false);
  const bool working = rowLevel == curLevel && score < allExperience;
  SelfSetActive(cell.Find("line_lockRoot"), working);
  return working;
}

// prefix names the badge nodes and group the one with the glow: "freeItem" switches freeItem_red
// and freeItem_get.
void ShowReward(const baseObject& cell, const std::string& prefix, const std::string& group,
                bool claimable, bool claimed) {
  SelfSetActive(cell.Find(group + "/BattlePassView_saoguangEffect"), claimable);
  SelfSetActive(cell.Find(prefix + "_red"), claimable);
  SelfSetActive(cell.Find(prefix + "_get"), claimed);
}

void ShowStart(const baseObject& cell, const std::string& group, bool paid, bool smallTaken,
               const std::string& unlockRewards, Callback<> offerPaidRow) {
  SelfSetActive(cell.Find(group), true);
  SelfSetActive(cell.Find(group + "/BattlePassView_saoguangEffect"), !paid);
  SelfSetActive(cell.Find("passportItem_unlock"), !paid);
  SelfSetActive(cell.Find("passportItem_get"), paid);
  SelfSetActive(cell.Find("levelReach"), !smallTaken && !paid);
  SelfSetActive(cell.Find("completeBgReach"), smallTaken || paid);
  const auto entries = CovertToMultAssets(unlockRewards);
  for (size_t i = 0; i < entries.size(); ++i) {
    // Slots are named from 1, so the first reward goes to bg1; rewards without a slot are skipped.
    if (const auto slot = cell.Find<Image>("bg" + std::to_string(i + 1) + "/icon"))
      LoadSprite(slot, entries[i].type, entries[i].id);
  }
  // A paid row sets an empty callback, which also clears the offer left by an earlier draw.
  SetOnClick(cell.Find<Button>("passport_bgButton"), paid ? Callback<>{} : std::move(offerPaidRow));
}

bool ShowPaidReward(const baseObject& cell, const std::string& group, bool paid, bool claimed,
                    bool reached) {
  SelfSetActive(cell.Find(group), true);
  // All three must hold: a reached level on an unpaid row shows its unlock mark but cannot be
  // claimed.
  const bool claimable = reached && !claimed && paid;
  ShowReward(cell, "payItem", group, claimable, claimed);
  SelfSetActive(cell.Find("payItem_unlock"), !paid);
  return claimable;
}

// On a paid row exactly one of payIcon and collectIcon shows, by whether the end is reached. After
// the claim collectIcon stays with its other animation, while the button gives way to the complete
// flag.
void ShowEnd(const baseObject& end, bool paid, bool reached, bool finalTaken) {
  SelfSetActive(end.Find("lockIcon"), !paid);
  SelfSetActive(end.Find("unpayIcon"), !paid);
  SelfSetActive(end.Find("payIcon"), paid && !reached);
  SelfSetActive(end.Find("collectIcon"), paid && reached);
  if (paid && reached) {
    if (const auto animator = end.Find<Animator>("collectIcon"))
      animator->Play(finalTaken ? "BattlePassViewstop" : "BattlePassViewover", 0);
  }
  SetTips(end.Find<Text>("descText"),
          paid ? "BattlePassView_PayItem_Desc" : "BattlePassView_PayItem_NotPay");
  SelfSetActive(end.Find("line_dotline"), false);
  SelfSetActive(end.Find("collectButton"), reached && paid && !finalTaken);
  SelfSetActive(end.Find("completeFlag"), finalTaken);
  SelfSetActive(end.Find("levelReach"), reached);
  SelfSetActive(end.Find("levelUnReach"), !reached);
}

// Starts the flight from the collect icon's place on the canvas and moves the claim into the
// view's data, so sending it is left to FlyRewardView.
void FlyThenClaim(const baseObject& end, Callback<> claim) {
  const Handle<Image> icon = end.Find<Image>("collectIcon");
  const Vec2 at = UIUtil::WorldPos2CanvasPosWithCamera(icon->GetNode()->Position());
  OpenView("FlyRewardView",
           FlyRewardViewData(icon->sprite, {at.x, at.y, 0}, FlyRewardViewData::EffectType::ShowType,
                             std::move(claim)));
}

}  // namespace thornvale::PassTrack
