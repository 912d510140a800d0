/*
 * Shows the player's level, their experience as text and as a bar, the features of the next level
 * and a list of ways to gain experience. InitUI wires the toggles and buttons, and onOpen then
 * fills both scroll lists and opens on the experience tab. Level totals come from the
 * AccountLevelUp table, summed from its first row, to match a player total that is also summed.
 */
#include "ui/common/level_show_view.h"

#include "activities/gain_exp/gain_exp_skip_item.h"
#include "buildings/building_picture.h"
#include "engine/anim/animator.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/toggle.h"
#include "player/level_features.h"
#include "player/user_data_module.h"
#include "services/sound/sound_service_extension.h"
#include "tables/AccountLevelUp.h"
#include "tables/ItemSkip.h"
#include "ui/common/tips/tip_control_extension.h"
#include "ui/ui_data_binder.h"
#include "ui/view_kit.h"
#include "world/regions/unlock_const.h"
#include "world/regions/unlock_util.h"

namespace thornvale {
namespace {

constexpr int kFirstWayBinderId = 12;

// Fills one cell with a feature. Its three unused nodes are switched off, and its tip opens
// upwards while the button is pressed.
void ShowFeature(Handle<Node> cell, const NewItemData& feature) {
  for (const char* unused : {"shengjijiemian_tx2", "Num", "Title"}) {
    SelfSetActive(cell->FindDeep(unused), false);
  }
  cell->FindDeep("New")->SetActive(feature.isNew);
  const Handle<Node> icon = cell->FindDeep("Icon");
  // A BuildingId below 1 marks a feature without a building. It gets a plain sprite at 0.8 scale,
  // and a building picture that the node may still hold is released first.
  icon->SetLocalScale(feature.BuildingId < 1 ? 0.8f : 1);
  if (feature.BuildingId < 1) {
    ReleaseBuildingInRectTran(icon);
    LoadSprite(icon->Get<Image>(), feature.icon);
  } else {
    // The level is at least 1, so a feature with BuildUpLev 0 shows the building at level 1. The
    // animators are then switched off, which leaves a still picture.
    LoadBuildingInRectTran(icon, feature.BuildingId, std::max(feature.BuildUpLev, 1));
    for (const auto& animator : icon->GetAllInChildren<Animator>()) animator->SetEnabled(false);
  }
  TipControlExtension::TipTitleAndDesc(cell->FindDeep("Btn"), TipDirection::Up, feature.title,
                                       feature.desc, TipTrigger::Pressed);
  cell->SetLocalScale(0.8f);
}

}  // namespace

// Adds ExpToNextLevel over rows 1 to `level`. With rows of 100, 200 and 300, level 2 gives 300,
// and a level below 1 gives 0. Each id in that range needs a row, because the row is used
// unchecked.
int LevelShowView::GetMaxExpSumValue(int level) {
  int sum = 0;
  for (int id = 1; id <= level; ++id) sum += AccountLevelUp_Data::Get(id)->ExpToNextLevel;
  return sum;
}

void LevelShowView::InitUI() {
  // The two toggles mirror each other: either one, switched on or off, leaves exactly one of the
  // two panels visible.
  SetOnValueChange(Find<Toggle>("levelToggle"), {this, [this](bool on) { ShowTab(on); }});
  SetOnValueChange(Find<Toggle>("expToggle"), {this, [this](bool on) { ShowTab(!on); }});
  OnClick("CloseBtn", {this, [this] { CloseView(); }});
  OnClick("GainButton", {this, &LevelShowView::GainButtonHandler});
}

void LevelShowView::onOpen(const Payload&) {
  const Ref<UserData> user = Injected<IUserDataModule>()->GetSelfUser();
  const int level = user->ExpLevel;
  SetRewardItem(level + 1);
  SetGainExpPanel();

  const int gained = user->GetSumExp();
  const int needed = GetMaxExpSumValue(level);
  Find<Text>("ExTxt")->SetText(Format("{0}/{1}", gained, needed));
  // The cast keeps the division from being done in integers, where 150 of 300 would give 0 and not
  // 0.5. A needed sum of 0 empties the bar instead of dividing by zero.
  Find<Slider>("Slider")->SetValue(needed > 0 ? static_cast<float>(gained) / needed : 0);
  SetTips(Find<Text>("RewardHintTxt"), "UI_LowerReward_txt", level + 1);
  SetContent(Find<Text>("LevelTxt"), level);

  Find<ScrollView>("Scroll View")->SetVerticalPosition(1);
  Find<ScrollView>("GainexpScrollView")->SetVerticalPosition(1);
  Find<Toggle>("expToggle")->SetOn(true);
  // Sets the panels directly, so they are right whether or not the toggle reports a change.
  ShowTab(false);
}

void LevelShowView::ShowTab(bool levelTab) {
  Find("LevelPanel")->SetActive(levelTab);
  Find("GainExpPanel")->SetActive(!levelTab);
}

void LevelShowView::SetRewardItem(int level) {
  for (const auto& feature : GetAllNewFeatureDates(level)) {
    ShowFeature(AddItem("Prefab/UI/Account/ShowUnlockFeature/FeatureItemView",
                        Find<ScrollView>("Scroll View")->content),
                feature);
  }
}

void LevelShowView::SetGainExpPanel() {
  for (const auto& way : ItemSkip_GetExp::All()) {
    // This way is left out of the list until the unlock OrderBuilding is open.
    if (way->SkipTile == "doxiaochuan" &&
        !UnlockUtil::IsOpen(UnlockConst::UnlockID::OrderBuilding)) {
      continue;
    }
    const auto row = AddItem<GainExpSkipView_Item>("Prefab/UI/GainExpSkipView/GainExpSkipView_Item",
                                                   Find<ScrollView>("GainexpScrollView")->content);
    row->SetData(way);
    // A way of this type also has its skipButton bound, under the one id kFirstWayBinderId, with
    // this view's gameobject as the owner passed along.
    if (way->SkipFuncType == 1) {
      UIDataBinder::DynamicBindProxy(kFirstWayBinderId, gameobject, row->Find("skipButton"));
    }
  }
}

void LevelShowView::GainButtonHandler() {
  PlayNormalUIBtnSound();
  DispatchEvent(LocalMessageType::CC_GUIDE_CLICK_LEVUPBTN);
  OpenView("GainExpSkipView");
}

}  // namespace thornvale
