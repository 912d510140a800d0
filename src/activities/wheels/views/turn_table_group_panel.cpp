/*
 * Draws a strip of reward cells for one ranking group and plays the player's progress along it.
 * SetData finds the nodes by name and must run before ShowMineReward, which loads the group's
 * rows, draws the cells, sets the slider, counts the score up and scrolls the strip. When the
 * record holds rewards, the slider starts at the score of the last grant and its fill ends in
 * PayRewards, which opens the popup and clears the record. The two subclasses decide what counts
 * as a reward, which icon stands by the score and how the popup is opened.
 */
#include "activities/wheels/views/turn_table_group_panel.h"

#include <algorithm>

#include "activities/limit_time_activity.h"
#include "activities/ranking/champion.h"
#include "activities/ranking/ranking_center_module.h"
#include "activities/ranking/views/ranking_activity_panels.h"
#include "activities/wheels/turn_table_data_module2.h"
#include "core/game.h"
#include "core/log.h"
#include "core/storage_service.h"
#include "engine/anim/tween.h"
#include "engine/base/parse.h"
#include "engine/input/input.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "player/assets_extension.h"
#include "protos/activity_records.h"
#include "services/guide/guide_service.h"
#include "tables/ActivityBlindbox.h"
#include "tables/Champion.h"
#include "tables/Item.h"
#include "tables/LimitTimeActivity.h"
#include "tables/TurnTable.h"
#include "ui/common/rewards/reward_module.h"
#include "ui/common/tips/reward_tips.h"
#include "ui/common/tips/tip_control_extension.h"
#include "ui/ui_service.h"
#include "ui/view_kit.h"
#include "util/node_extensions.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

constexpr float kFillDelay = 0.5f;
constexpr float kFillSeconds = 0.6f;
constexpr float kPopupDelay = 0.5f;
constexpr float kCountSeconds = 0.8f;
constexpr float kArrowSeconds = 0.2f;
constexpr float kTipSeconds = 5;
// The reward popup waits while one of these shows.
constexpr const char* kRewardViews[] = {"RewardView", "HeroPhotosRewardView", "FlyRewardView",
                                        "JouneryPhotoPackageRewardView", "JouneryPhotosRewardView"};

Handle<Node> Named(const OrderedMap<std::string, Handle<Node>>& goDic, const std::string& name) {
  const Handle<Node>* node = goDic.Find(name);
  return node ? *node : Handle<Node>();
}

// Tells a scroll by the player from one made by code, during which nothing need be held.
bool AnyInputHeld() {
  return Input::TouchCount() > 0 || Input::PointerHeld() || !Input::Keystrokes().empty();
}

bool RewardViewOpen() {
  return std::ranges::any_of(kRewardViews,
                             [](const char* key) { return Game::UI()->IsOpened(key); });
}

// Null when the view is closed or is not a spinning wheel; the caller then fills the slider at
// once.
Ref<ISpinningWheelView> SpinningView(const std::string& key) {
  if (!Game::UI()->IsOpened(key)) return nullptr;
  return RefCast<ISpinningWheelView>(Game::UI()->GetVmByName(key));
}

std::vector<AssetsEntry> Merged(const std::vector<Ref<protos::Assets>>& assets) {
  return ProtoToAssets(Injected<IChampionImp>()->MergeAsset(assets));
}

}  // namespace

void TurnTableGroupPanel::SetData(const OrderedMap<std::string, Handle<Node>>& goDic) {
  _progressRoot = Named(goDic, "ProgressRoot");
  const Handle<Node> slider = Named(goDic, "ExpSlider");
  _expSlider = slider ? slider->Get<Slider>() : nullptr;
  _rewardScroll = Named(goDic, "RewardScroll");
  _rewardContent = Named(goDic, "Content");
  _rewardGroup = Named(goDic, "RewardGroup");
  // The cells already under the group are taken over, including clones from an earlier opening, so
  // DrawCells adds only what is still lacking.
  _rewardObj.clear();
  if (_rewardGroup) {
    for (const Handle<Node>& cell : _rewardGroup->Children()) _rewardObj.push_back(cell);
  }
  if (_progressRoot) {
    const Handle<Node> image = _progressRoot->FindDeep("RankValue");
    _valueImg = image ? image->Find<Image>("Image") : nullptr;
    _valueTxt = image ? image->Find<Text>("ValueTxt") : nullptr;
  }
  if (const auto scroll = _rewardScroll ? _rewardScroll->Get<ScrollView>() : nullptr) {
    // The panel is set up again at each opening of its view.
    scroll->onValueChanged.RemoveAll(this);
    scroll->onValueChanged.Add({this, [](Vec2) {
                                  if (AnyInputHeld()) RewardTips::Close();
                                }});
  }
  if (const Handle<Node> arrow = Named(goDic, "ArrowBg"))
    SetOnClick(arrow->GetOrAdd<Button>(), {this, &TurnTableGroupPanel::OnArrow});
}

void TurnTableGroupPanel::OnDisable() { RewardTips::Close(); }

// Reads rewardList, so the rows of the group must be loaded before the slider is set.
float TurnTableGroupPanel::Progress(int score) const {
  std::vector<int> thresholds;
  for (const auto& row : rewardList) thresholds.push_back(row->Experience);
  return RankingActivityGroupPanel::Progress(score, thresholds);
}

void TurnTableGroupPanel::ShowMineReward(int groupId) {
  SetActive(true);
  const Injected<IRankingCenterModule> ranking;
  Ref<protos::ChampionShips> ships = Injected<IChampionImp>()->ChampionMyRankInfo(_activityType);
  // A player with no record yet gets a new one, so the code below can read scores and rewards
  // without further tests.
  if (!ships) ships = ranking->NewSelfChampionShips(static_cast<int>(_activityType));
  const int score = ships->score;
  const int last = ships->lastGetScore;
  rewardList = ranking->QueryChampion_TimeLimits(static_cast<int>(_activityType), groupId);
  DrawCells(score);
  BaseUIView::CloseView("RankingActivityRewardTips");
  // Decided once, before a fill can pay the rewards and clear them, because the last line of this
  // method needs the same answer.
  const bool toShow = HasRewards(*ships);
  if (toShow && _expSlider) {
    // Put back to the last granted score, so that the fill has a distance to run.
    _expSlider->SetValueSilently(Progress(last));
    const float target = Progress(score);
    if (const auto view = SpinningView(WheelView()); view && view->IsSpinning()) {
      // The rewards must not appear before the wheel has stopped, so the fill is handed to the
      // view to run at the end of the spin.
      view->TurnEndSetCallBack({this, [this, ships, target] { Fill(ships, target); }});
    } else {
      Fill(ships, target);
    }
  } else if (_expSlider) {
    _expSlider->SetValueSilently(Progress(score));
  }
  const auto tableData =
      Injected<ILimitTimeActivityImp>()->GetLimitTimeActivityTableData(_activityType, 0);
  if (!tableData) {
    Log::Error("{0}.ShowMineReward() activityType={1}, limitTimeData is null", ClassName(),
               static_cast<int>(_activityType));
    return;
  }
  ShowIcon(groupId, *tableData);
  CountScore(score, last);
  // Comes after the slider has been set, since the scroll offset is worked out from its value.
  LayOut();
  // With nothing to pay and no gift flagged on the record, the activity's view is closed as well.
  if (!toShow && !ships->isHaveGift) BaseUIView::CloseView("TimeLimitActivityView");
}

// Cells are added as the group needs them and hidden when it needs fewer.
void TurnTableGroupPanel::DrawCells(int score) {
  // The last cell serves as the template for new ones, so at least one must exist.
  if (!_rewardGroup || _rewardObj.empty()) return;
  while (_rewardObj.size() < rewardList.size())
    _rewardObj.push_back(Instantiate(_rewardObj.back(), _rewardGroup));
  for (size_t i = 0; i < _rewardObj.size(); ++i) {
    const Handle<Node> cell = _rewardObj[i];
    const bool used = i < rewardList.size();
    cell->SetActive(used);
    if (!used) continue;
    const auto& row = rewardList[i];
    SelfSetActive(cell->FindDeep("ImgStart"), false);
    if (const Handle<Node> icon = cell->FindDeep("icon"); icon && icon->Get<Image>())
      LoadSprite(icon->Get<Image>(), row->Icon);
    // A threshold counts as reached on equality: a score of 100 opens the cell of 100.
    SelfSetActive(cell->FindDeep("icon_open"), score >= row->Experience);
    if (const Handle<Node> value = cell->FindDeep("ValueTxt"); value && value->Get<Text>())
      value->Get<Text>()->SetText(std::to_string(row->Experience));
    // The handler keeps its own cell and row, so a tap does not depend on rewardList, which the
    // next ShowMineReward replaces.
    SetOnClick(cell->GetOrAdd<Button>(), {this, [this, cell, row] { OpenTips(cell, row); }});
    OpenTips(cell, row);
  }
}

// A card pack keeps its own tip for a tap; a blind box shows what it may hold.
void TurnTableGroupPanel::OpenTips(Handle<Node> button, const Ref<Champion_TimeLimit>& row) {
  // The reward team takes precedence, and the blind box is looked at only when the team is empty.
  // Only the first reward is tested for being a card pack.
  if (!row->RewardItemTeam.empty()) {
    const auto rewards = CoverToMultassetsT(row->RewardItemTeam);
    if (!rewards.empty() && rewards.front().type == AssetsType::JouneryPhotos) {
      TipControlExtension::JouneryPhotosCardPackageTip(button, rewards.front().id,
                                                       TipDirection::Up);
      return;
    }
    // The prize stands at the end of the cell's share of the slider: the tip points at it.
    const Handle<Node> prize = button->FindDeep("icon");
    const Handle<Node> at = prize ? prize : button;
    // Raised by half the height of the node it points at: an icon 80 high gives an offset of 40.
    RewardTips::Open<RewardTipsParams>(at, TipDirection::Up, {0, at->Size().y / 2, 0},
                                       row->RewardItemTeam, kTipSeconds);
    TipControlExtension::RemoveTipListen(button);
    return;
  }
  if (row->BlindBoxID.empty()) {
    Log::Error("{0}.OpenTips() RewardItemTeam & BlindBoxID is null or empty! ", ClassName());
    return;
  }
  // An id that is not a number, or that has no row in the table, leaves the cell without a tip.
  const auto id = TryParseInt(row->BlindBoxID);
  const auto box = id ? ActivityBlindbox_Data::Get(*id) : nullptr;
  if (box) {
    TipControlExtension::TipBox(button, TipDirection::Up, "ui_levelup_Reward",
                                CoverToMultassetsT2(box->ShowReward));
  }
}

void TurnTableGroupPanel::Fill(Ref<protos::ChampionShips> ships, float target) {
  if (!_expSlider) return;
  const Handle<Slider> slider = _expSlider;
  // The tween starts from where the slider stands when Fill is called. With the delay of 0.5 and
  // the run of 0.6 seconds, PayRewards comes about 1.1 seconds later.
  TweenValue(slider->Value(), target, kFillSeconds,
             {this,
              [slider](float value) {
                if (slider) slider->SetValueSilently(value);
              }})
      ->SetDelay(kFillDelay)
      ->SetTarget(GetNode())
      ->OnComplete({this, [this, ships] { PayRewards(ships); }});
}

// From the score at the last grant, unless this score has been shown already.
void TurnTableGroupPanel::CountScore(int score, int last) {
  if (!_valueTxt) return;
  const auto storage = Injected<IStorageService>();
  const int shown = storage->UserLoad<int>(StorageTag::TimelimitActivityOldScore, 0);
  // With 100 at the last grant and a score of 120, the label counts from 100 to 120 the first
  // time. The next call finds 120 stored and starts at 120, so the number stands still.
  const float from = static_cast<float>(shown == score ? score : last);
  const Handle<Text> label = _valueTxt;
  label->SetText(std::to_string(static_cast<int>(from)));
  TweenValue(from, static_cast<float>(score), kCountSeconds,
             {this,
              [label](float value) {
                if (label) label->SetText(std::to_string(static_cast<int>(value)));
              }})
      ->SetTarget(GetNode());
  // Saved at once and not when the count ends, so a panel closed midway does not count the same
  // score again.
  storage->UserSave(StorageTag::TimelimitActivityOldScore, score);
}

// The slider spans the cells, and the strip is scrolled to where the slider has filled.
void TurnTableGroupPanel::LayOut() {
  const auto scroll = _rewardScroll ? _rewardScroll->Get<ScrollView>() : nullptr;
  if (!_rewardGroup || !_rewardContent || !scroll || !_expSlider) return;
  // The group's width is read just below and depends on the cells shown, so the layout has to be
  // rebuilt first.
  RebuildLayout(_rewardGroup);
  const float g = _rewardGroup->Size().x;
  const auto layout = _rewardGroup->Get<LinearLayout>();
  const Handle<Node> slider = _expSlider->GetNode();
  // The right padding is left out, so that a full slider ends at the last cell and not at the edge
  // of the group.
  slider->SetSize({g - (layout ? layout->padding.right : 0), slider->Size().y});
  _rewardContent->SetSize({g, _rewardContent->Size().y});
  const float s = _rewardScroll->Size().x;
  // Puts the filled end in the middle of the visible part. With a group of 1000, a right padding
  // of 100 and a view of 400, a value of 0.5 gives 450 - 200 = 250.
  const float filled = _expSlider->Value() * slider->Size().x - s / 2;
  // In the same example a value of 0.1 gives -110 and is held at 0, while a full slider gives 700
  // and is held at 600. The inner max keeps the upper bound from falling below zero when the group
  // is narrower than the view, which std::clamp does not allow.
  scroll->SetOffset({std::clamp(filled, 0.0f, std::max(g - s, 0.0f)), scroll->Offset().y});
}

// One cell further along, up to the strip's end.
void TurnTableGroupPanel::OnArrow() {
  const auto scroll = _rewardScroll ? _rewardScroll->Get<ScrollView>() : nullptr;
  if (!scroll) return;
  // Any glide still under way is stopped before the offset is read, so the step starts from a
  // settled position.
  scroll->StopMovement();
  const auto layout = _rewardGroup ? _rewardGroup->Get<LinearLayout>() : nullptr;
  const float step =
      (layout ? layout->gap : 0) + (_rewardObj.empty() ? 0 : _rewardObj.front()->Size().x);
  const Vec2 at = scroll->Offset();
  // With a gap of 20 and cells 130 wide, a tap at 200 goes to 350, or to 300 if that is the
  // furthest offset.
  scroll->ScrollTo({std::min(at.x + step, scroll->MaxOffset().x), at.y}, kArrowSeconds);
  RewardTips::Close();
}

void TurnTableGroupPanel::OpenDesc() {
  // The rules stay closed while a guide is running.
  if (Injected<IGuideService>()->HasGoingGuide()) return;
  OpenView("RankingActivityDescTips", static_cast<int>(_activityType));
}

Vec3 TurnTableGroupPanel::GetFlyStartPos(int score) const {
  for (const auto& row : rewardList) {
    // Level counts from 1 and the cells from 0. A row whose level has no cell is passed over and
    // the search goes on.
    const int index = row->Level - 1;
    // With thresholds of 100 and 200, a score of 100 still gives the first cell and 101 the
    // second. Above the last threshold no row matches and the zero vector is returned.
    if (row->Experience >= score && index >= 0 && index < static_cast<int>(_rewardObj.size()))
      return _rewardObj[index]->Position();
  }
  return {};
}

bool TimeLimitActivityGroupPanel_TurnTable::HasRewards(const protos::ChampionShips& ships) const {
  return !ships.reward.empty() || !ships.blindBoxAssets.empty();
}

void TimeLimitActivityGroupPanel_TurnTable::ShowIcon(int groupId,
                                                     const LimitTimeActivity_LimitTime& tableData) {
  const auto logMissing = [&] {
    Log::Error("{0}.SetData() activityType={1}, dressID={2}", ClassName(), tableData.id,
               tableData.dressID);
  };
  const auto logFailure = [&](std::string_view failure) {
    logMissing();
    Log::Error("{0}.SetData() Message = {1}", ClassName(), failure);
  };
  // An exception from the lookups ends here as a log entry, so ShowMineReward still goes on to
  // count the score and lay out the strip.
  try {
    const auto wheel = Injected<ITurnTableDataModule2>()->GetData(groupId);
    if (!wheel) return logFailure(Format("the wheel group {0} has no row", groupId));
    // The wheel's own stage icon goes before the dress icon, and the log entry is written only
    // when neither is set.
    if (!wheel->StageRewardIcon.empty()) {
      if (_valueImg) LoadSprite(_valueImg, wheel->StageRewardIcon);
      return;
    }
    const auto dress = Item_items::Get(tableData.dressID);
    if (dress && !dress->icon.empty()) {
      if (_valueImg) LoadSprite(_valueImg, dress->icon);
      return;
    }
    logMissing();
  } catch (const std::exception& error) {
    logFailure(error.what());
  }
}

// The popup waits for any reward view that shows.
void TimeLimitActivityGroupPanel_TurnTable::PayRewards(Ref<protos::ChampionShips> ships) {
  // A second fill for the same record finds it paid already, and must not replace the reward
  // that waits with an empty one.
  if (!HasRewards(*ships)) return;
  // Taken out of the record before ClearRewardInfo runs; the popup opens later and has to hold its
  // own list.
  const auto rewards = Merged(ships->reward.empty() ? ships->blindBoxAssets : ships->reward);
  getRewardAction = {this, [rewards] { OpenView("RewardView", RewardModule(rewards, {}, true)); }};
  Injected<IChampionImp>()->ClearRewardInfo(_activityType);
  DelayedCall(kPopupDelay, {this, [this] {
                              // If a reward view is showing after the delay, the action stays
                              // stored until ShowGetReward is called.
                              if (!RewardViewOpen()) ShowGetReward();
                            }});
}

void TimeLimitActivityGroupPanel_TurnTable::ShowGetReward() {
  // The member is emptied before the action runs, so a second call opens nothing.
  if (getRewardAction) std::exchange(getRewardAction, {})();
}

// Blind box assets alone do not count here, so they start no fill and no popup.
bool TimeLimitActivityGroupPanel_TurnTable42::HasRewards(const protos::ChampionShips& ships) const {
  return !ships.reward.empty();
}

void TimeLimitActivityGroupPanel_TurnTable42::ShowIcon(
    int, const LimitTimeActivity_LimitTime& tableData) {
  // A missing dress or icon leaves the image as it was, without a log entry.
  const auto dress = Item_items::Get(tableData.dressID);
  if (dress && !dress->icon.empty() && _valueImg) LoadSprite(_valueImg, dress->icon);
}

void TimeLimitActivityGroupPanel_TurnTable42::PayRewards(Ref<protos::ChampionShips> ships) {
  if (!HasRewards(*ships)) return;
  // Opened at once, without looking for other reward views. The rewards are merged into the
  // popup's argument before the record is cleared.
  OpenView("RewardView", RewardModule(Merged(ships->reward), {}, true));
  Injected<IChampionImp>()->ClearRewardInfo(_activityType);
}

}  // namespace thornvale
