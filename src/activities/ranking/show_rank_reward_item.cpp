/*
 * Fills one cell of a reward list with a picture and a line of text, or puts a marker on it. Each
 * public method binds the child nodes first, so they can be called in any order on a fresh cell.
 */
#include "activities/ranking/show_rank_reward_item.h"

#include "activities/ranking/champion_ranking.h"
#include "core/constants/build_up_gain.h"
#include "ui/view_kit.h"

namespace thornvale {

// The markers are hidden only at the first binding, so a later SetData leaves a marker set by
// SetSign in place.
void ShowRankRewardItem::Bind() {
  if (_bound) return;
  _bound = true;
  _icon = Find<Image>("Icon");
  _rankTxt = Find<Text>("Num");
  mSign = Find("Sign");
  mNew = Find("Sign/New");
  mAddIcon = Find("Sign/Add");
  mAddValue = Find<Text>("Sign/Add/AddValue");
  mDoublie = Find("Sign/Double");
  for (const Handle<Node>& hidden : {mSign, mNew, mAddIcon, mDoublie}) SelfSetActive(hidden, false);
}

// Only the kinds that have a picture of their own change the icon.
bool ShowRankRewardItem::LoadIcon(AssetsType type, int id) {
  if (type != AssetsType::Currency && type != AssetsType::Item && type != AssetsType::ItemBox &&
      type != AssetsType::Special)
    return false;
  LoadSprite(_icon, ChampionRanking::GetIcon({type, id, 0}));
  return true;
}

void ShowRankRewardItem::SetData(AssetsType type, int id, int count) {
  Bind();
  // A currency entry with id 0 and count 0 changes nothing: the cell keeps the picture and number
  // it had.
  if (type == AssetsType::Currency && id == 0 && count == 0) return;
  LoadIcon(type, id);
  if (_rankTxt) _rankTxt->SetText(std::to_string(count));
}

void ShowRankRewardItem::SetData(AssetsType type, int id, const std::string& text) {
  Bind();
  if (type == AssetsType::Currency && id == 0 && text.empty()) return;
  LoadIcon(type, id);
  if (_rankTxt) _rankTxt->SetText(text);
}

void ShowRankRewardItem::SetBenefit(const std::string& icon, const std::string&) {
  Bind();
  if (!icon.empty()) LoadSprite(_icon, icon);
  // Blanked so that a number from an earlier SetData does not stand beside the benefit; an empty
  // icon name leaves the former picture.
  if (_rankTxt) _rankTxt->SetText("");
}

// AddValue lights the double marker, not the one named Add; the text in `value` is used only by
// the last branch.
void ShowRankRewardItem::SetSign(int signType, const std::string& value) {
  Bind();
  SelfSetActive(mSign, true);
  if (signType == BuildUpGainType::UnlockItem) {
    SelfSetActive(mNew, true);
    SelfSetActive(mAddIcon, false);
    SelfSetActive(mDoublie, false);
  } else if (signType == BuildUpGainType::AddValue) {
    SelfSetActive(mDoublie, true);
    SelfSetActive(mNew, false);
    SelfSetActive(mAddIcon, false);
  } else {
    SelfSetActive(mAddIcon, true);
    if (mAddValue) mAddValue->SetText(value);
  }
}

}  // namespace thornvale
