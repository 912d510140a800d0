/*
 * Shows one island's scraps paper as a popup, together with its paged help. Opening it looks the
 * record up by instance id, keeps references to its activity, config and theme, and draws the
 * cards, milestone cells and offer from them. Taps on cards and cells send requests elsewhere, and
 * the answers come back as events: a gift leads through the reward popup into the card animation,
 * and a milestone reward redraws its own cell. The cards are addressed by their order under
 * centerRoot, so the animation has to reorder them before it hands out new gifts. One flag,
 * isplayEffect, links that animation to the close buttons.
 */
#include "activities/scraps/views/scraps_view.h"

#include <algorithm>
#include <cmath>

#include "activities/activity_info.h"
#include "activities/battle_pass/views/pass_track.h"
#include "activities/enter_game/enter_game_popup.h"
#include "activities/limit_time_activity.h"
#include "activities/scraps/views/scraps_view_items.h"
#include "buildings/tags/building_unlock_tag.h"
#include "core/game.h"
#include "core/serializable_data.h"
#include "core/storage_service.h"
#include "core/storage_tag.h"
#include "core/time_util.h"
#include "engine/anim/tween.h"
#include "engine/base/parse.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/slider.h"
#include "heroes/photos/views/album_side_views.h"
#include "instances/instance_data_module.h"
#include "player/item_data_module.h"
#include "protos/activity.h"
#include "protos/activity_records.h"
#include "services/platform/sdk_service.h"
#include "tables/ShopMall.h"
#include "tasks/main_task_module.h"
#include "ui/common/asset_icons.h"
#include "ui/common/rewards/reward_module.h"
#include "ui/view_kit.h"
#include "util/sprite_loading.h"
#include "util/string_extension.h"
#include "util/widget_extensions.h"

namespace thornvale {
namespace {

constexpr char kTip[] = "ScrapsViewTip";
constexpr char kRewardItemPath[] = "Prefab/UI/ScrapsView/ScrapsView_RewardItem";
// Cards handled under centerRoot; giftitemXList has to hold at least this many positions.
constexpr int kCards = 3;
// Compared with an entry's asset type in OnGift, where matching entries are left out of the reward
// popup.
constexpr int kJouneryPhotos = 10;
constexpr int kOpeningTask = 4040035;
constexpr float kSliderSeconds = 0.5f;
constexpr float kCountSeconds = 1;
constexpr float kTipsScaleSeconds = 0.3f;

// Where the milestone bar stands after `exchanges`: the milestones passed, and the share of the way
// to the next one.
float BarValue(const std::vector<Ref<ScrapsPaper_ScoreReward>>& rows, int exchanges) {
  // Also keeps back() and the divisions below away from an empty list. The rows must be sorted by
  // rising UnlockCount, since the last one is taken as the highest.
  if (rows.empty() || exchanges >= rows.back()->UnlockCount) return 1;
  int passed = 0;
  int below = 0;
  int above = 0;
  // Each milestone owns an equal share of the bar, however many exchanges it takes. With unlock
  // counts 3, 6 and 10 and 4 exchanges, passed is 1, below 3 and above 6, so the bar stands at 1/3
  // + (1/3)/3, about 0.44. Reaching 6 gives exactly 2/3, and 10 or more gives 1.
  for (const auto& row : rows) {
    if (row->UnlockCount <= exchanges) {
      ++passed;
      // Ends as the highest count already reached, or stays 0 before the first milestone, so that
      // the first stretch is measured from zero.
      below = row->UnlockCount;
    } else if (above == 0) {
      // Taken once, from the first row not yet reached; zero means none has been found so far.
      above = row->UnlockCount;
    }
  }
  const float n = static_cast<float>(rows.size());
  const float part = above > below ? float(exchanges - below) / float(above - below) : 0;
  return passed / n + part / n;
}

// Spreads the cells along the bar, the start cell at its left end and each milestone where the
// bar stands when it is reached.
void FitBar(const Handle<Node>& cells, const Handle<Node>& bar, int milestones) {
  const auto grid = cells->Get<GridLayout>();
  if (!grid) return;
  // There is one cell more than there are milestones, because of the start cell, so the container
  // is made one cell wider than the bar. A 600 wide bar with 3 milestones gives cells of 200 in a
  // container of 800, whose centres lie 200 apart and span exactly 600. The count must not be
  // zero; SetRewardData checks that before calling.
  const float cell = bar->SizeDelta().x / static_cast<float>(milestones);
  cells->SetSizeDelta({bar->SizeDelta().x + cell, cells->SizeDelta().y});
  grid->cellSize = {cell, grid->cellSize.y};
}

}  // namespace

// Wires the buttons and reads the animation timings stored on the prefab. Each timing passes its
// present value as the fallback, so the defaults in the class hold where the prefab has none.
void ScrapsView::InitUI() {
  OnClick("closeButton", {this, &ScrapsView::OnCloseButton});
  OnClick("maskImage", {this, &ScrapsView::OnCloseButton});
  OnClick("GiftTog", {this, [this] { SelectHandler(ScrapsViewTogEnum::GiftTogType); }});
  OnClick("BonusTog", {this, [this] { SelectHandler(ScrapsViewTogEnum::BonusTogType); }});
  OnClick("payButton", {this, &ScrapsView::Buy});
  OnClick("markTip", {this, [] { OpenView(kTip); }});
  OnClick("tipsButton", {this, [this] {
                           SelfSetActive(Find("tipsRoot"), true);
                           // The board starts at zero scale so that the tween has something to
                           // grow from each time the tips are opened.
                           Find("tipsBoard")->SetLocalScale({0, 0, 1});
                           tipscaleTween = TweenScale(Find("tipsBoard"), 1, kTipsScaleSeconds);
                         }});
  OnClick("maskButton", {this, [this] {
                           // Stopped before hiding, so that a quick close does not leave the board
                           // growing while it is out of sight.
                           if (tipscaleTween) tipscaleTween->Kill();
                           SelfSetActive(Find("tipsRoot"), false);
                         }});
  removeScaleTime = SerializableData::GetFloat(gameobject, "removeScaleTime", removeScaleTime);
  addScaleTime = SerializableData::GetFloat(gameobject, "addScaleTime", addScaleTime);
  addScaleDelayTime =
      SerializableData::GetFloat(gameobject, "addScaleDelayTime", addScaleDelayTime);
  moveTime = SerializableData::GetFloat(gameobject, "moveTime", moveTime);
  removeCurve = SerializableData::GetCurve(gameobject, "removeCurve").value_or(removeCurve);
}

// Takes the instance id as an int or as text; text that does not parse and any other payload count
// as 0. Drawing begins only when the record and all three of its parts are there, because the
// methods called below use them without checking.
void ScrapsView::onOpen(const Payload& arg) {
  // Bound before the record is looked up: a view left empty by a missing record still hears the
  // activities' news, and says that it has nothing to weigh them against.
  BindEvents();
  // A jump from an activity card names the island in words.
  const int instanceId = arg.Is<int>()           ? arg.Get<int>()
                         : arg.Is<std::string>() ? TryParseInt(arg.Get<std::string>()).value_or(0)
                                                 : 0;
  if (instanceId == 0) CloseView();
  paperData = Injected<IScrapsDataImpl>()->GetPaperData(instanceId);
  if (!paperData) {
    Log::Error("{0}.onOpen() _paperData is null, instanceId:{1}", getName(), instanceId);
    return;
  }
  activityInfo = paperData->activityInfo;
  configData = paperData->configData;
  themeData = paperData->themeData;
  if (!activityInfo || !configData || !themeData) {
    Log::Error("{0}.onOpen() _paperData.activityInfo is null, instanceId:{1}", getName(),
               instanceId);
    return;
  }
  // The help marks itself as seen in ScrapsViewTip::onOpen, so it comes up unasked only until that
  // flag is stored for the user.
  if (!Game::Storage()->UserLoad<bool>(EnumName(StorageTag::ScrapsViewTips), false)) OpenView(kTip);
  LoadSprite(Find<Image>("GiftTog/giftImage"), themeData->CupBG);
  ArmCountdown();
  ShowScore();
  SetBgPrefab();
  SetGiftData();
  SetRewardData();
  SetBounsData();
  // SelectHandler returns at once when the type is unchanged; None makes sure the first choice
  // really sets both tabs and both roots.
  curSelectType = ScrapsViewTogEnum::None;
  SelectHandler(ScrapsViewTogEnum::GiftTogType);
  if (Injected<IInstanceDataModule>()->ExistMajorCity())
    Injected<IMainTaskModule>()->ForceCompletedRunningTask(kOpeningTask);
}

// The handlers can run while paperData or activityInfo is still null, so each one that needs them
// checks first.
void ScrapsView::BindEvents() {
  BindEvent(protos::GetAllActivity_C::kId, {this, &ScrapsView::OnActivities});
  BindEvent(LocalMessageType::LimitActivityStateChange,
            {this, [this] {
               if (activityInfo && activityInfo->GetActivityState() == ActivityState::Close)
                 CloseView();
             }});
  BindEvent(LocalMessageType::Scraps_SeverGetReward, {this, &ScrapsView::OnReward});
  BindEvent(LocalMessageType::Scraps_SeverGetGift, {this, &ScrapsView::OnGift});
}

// The island's run is over once the server no longer lists it as going on.
void ScrapsView::OnActivities() {
  if (!paperData) return Log::Error("{0}.handleEvent() _paperData is null", getName());
  const auto info = Injected<ILimitTimeActivityImp>()->GetActivityInfo(ActivityType::Duplicate,
                                                                       paperData->instanceId);
  // An entry that is missing and one in any state other than Starting are treated alike.
  if (!info || info->GetActivityState() != ActivityState::Starting) CloseView();
}

// Stops the running animation and drops the state tied to this opening, so that the next one
// starts with no chosen tab, no cells and a cleared flag. The base close comes before PopupNext,
// so this popup is already closed when the next one is asked for.
void ScrapsView::onClose() {
  curSelectType = ScrapsViewTogEnum::None;
  SelfSetActive(Find("tipsRoot"), false);
  if (effectSequence) effectSequence->Kill(true);
  for (const auto& tween : {sliderTween, txtTween, tipscaleTween}) {
    if (tween) tween->Kill();
  }
  effectSequence = nullptr;
  isplayEffect = false;
  rewardItemList.clear();
  activityTimerid = 0;
  BasePopup::onClose();
  Injected<IEnterGamePopupImpl>()->PopupNext();
}

// A press during the exchange's animation only lets the animation go.
void ScrapsView::OnCloseButton() {
  // Only the flag is cleared; the sequence plays on. A second press therefore closes the view even
  // if the cards are still moving.
  if (isplayEffect) {
    isplayEffect = false;
    return;
  }
  CloseView();
}

// Shows the seconds left until the activity's end in timeText and closes the view when they run
// out. An earlier timer is removed first, so calling this again does not leave two of them
// running. With no time left no timer is armed and the id stays 0, which stands for none.
void ScrapsView::ArmCountdown() {
  const int64_t left = TimeUtil::GetSecond(activityInfo->ActivityData().endTime);
  if (activityTimerid) RemoveOneTimer(activityTimerid);
  activityTimerid = 0;
  if (left <= 0) return;
  activityTimerid = RegTimerOneWithSecond(Find("timeText"), static_cast<float>(left),
                                          {this, [this](const Payload&) {
                                             // Forgotten before closing, because this timer has
                                             // already fired.
                                             activityTimerid = 0;
                                             CloseView();
                                           }});
}

// Writes the held amount as a bare number. RefreshRewardState parses this text back to know where
// its count starts, so adding a unit or separators here would break that. The parent's layout is
// rebuilt because the text's width changes with its digits.
void ScrapsView::ShowScore() {
  LoadSprite(Find<Image>("scoreImage"), paperData->scrapsItemId);
  SetContent(Find<Text>("scoreNumText"),
             std::to_string(Injected<IItemDataModule>()->getItemNumById(paperData->scrapsItemId)));
  RebuildLayout(Find("scoreNumText")->Parent());
}

// Puts the theme's background under bgRoot with its position and scale reset. The title is
// optional: a prefab without a tileText node is shown as it is.
void ScrapsView::SetBgPrefab() {
  const Handle<Node> bg = LoadAndBindChild(themeData->viewBgPrefab, Find("bgRoot"));
  if (!bg) return;
  bg->SetLocalPosition({0, 0, 0});
  bg->SetLocalScale(1);
  if (const auto title = bg->FindDeep<Text>("tileText")) SetTips(title, themeData->tileDesc);
}

// Finds a card by its current place among centerRoot's children, not by a fixed identity. Once the
// first card has been moved to the end, Card(0) is the one that used to be second. Gives null when
// there are fewer children than asked for, so callers must check.
Handle<ScrapsView_GiftItem> ScrapsView::Card(int index) const {
  const Handle<Node> root = Find("centerRoot");
  return index < root->ChildCount() ? root->Child(index)->Get<ScrapsView_GiftItem>() : nullptr;
}

void ScrapsView::SetGiftData() {
  const auto& current = paperData->curGiftData;
  if (!current || current->UnlockIndex >= paperData->getMaxGiftIndex - 2)
    SelfSetActive(Find("arrowRoot"), false);
  // The gift tab's button stays visible only if at least one card received a gift.
  bool anyShown = false;
  for (int i = 0; i < kCards; ++i) {
    const auto card = Card(i);
    if (!card) continue;
    const auto& gifts = paperData->uigiftDataList;
    const auto gift = i < static_cast<int>(gifts.size()) ? gifts[i] : nullptr;
    // Called for an empty place too, since a null gift is what makes the card hide itself.
    card->SetData(paperData, gift);
    if (!gift) continue;
    anyShown = true;
    if (const Handle<Node> holder = card->bgParent()) {
      const Handle<Node> bg = LoadAndBindChild(themeData->giftBgPrefab, holder);
      // Placed first among the holder's children, so that whatever else the holder contains comes
      // after it.
      if (bg) bg->SetAsFirstSibling();
    }
  }
  RefreshGiftItem();
  isplayEffect = false;
  SelfSetActive(Find("GiftTog"), anyShown);
}

// Puts the cards back in their resting places by child order, at full scale, and leaves y and z
// alone. The lower of the two counts is used so that extra children never index past
// giftitemXList.
void ScrapsView::RefreshGiftItem() {
  const Handle<Node> root = Find("centerRoot");
  for (int i = 0; i < std::min(root->ChildCount(), kCards); ++i) {
    const Handle<Node> card = root->Child(i);
    const Vec3 at = card->LocalPosition();
    card->SetLocalPosition({giftitemXList[i], at.y, at.z});
    card->SetLocalScale(1);
  }
}

// Rebuilds the milestone row from nothing: old cells are released before the list that refers to
// them is emptied, then come the start cell and one cell for each row. The bar jumps to its value
// here, while RefreshRewardState slides it.
void ScrapsView::SetRewardData() {
  for (const auto& cell : rewardItemList) ReleaseItem(cell->GetNode());
  rewardItemList.clear();
  const Handle<Node> parent = Find("rewardParent");
  const auto start = AddItem<ScrapsView_RewardItem>(kRewardItemPath, parent);
  // This cell carries no reward, which is how RefreshRewardState and OnReward know to pass over
  // it.
  start->SetDataDefault(paperData);
  rewardItemList.push_back(start);
  for (const auto& row : paperData->scoreRewardDataList) {
    const auto cell = AddItem<ScrapsView_RewardItem>(kRewardItemPath, parent);
    cell->SetData(paperData, row);
    rewardItemList.push_back(cell);
  }
  const auto& rows = paperData->scoreRewardDataList;
  // The last row counts as the highest milestone, so this relies on the same rising order as
  // BarValue.
  maxUnlcokNum = rows.empty() ? 0 : rows.back()->UnlockCount;
  // Widths are fitted before the layout is rebuilt, so that the rebuild places the cells by their
  // new size.
  if (!rows.empty()) FitBar(parent, Find("scoreSlider"), static_cast<int>(rows.size()));
  RebuildLayout(parent);
  Find<Slider>("scoreSlider")->SetValue(SliderValue());
}

// The record's getMaxGiftIndex serves as the number of exchanges made.
float ScrapsView::SliderValue() const {
  return BarValue(paperData->scoreRewardDataList, paperData->getMaxGiftIndex);
}

// A PurchaseId of 0 means that nothing is on sale, and both the tab and its page are hidden. If
// the id has no shop row, the multiplier and the pay button are still drawn, but the reward slots
// and the discount are left as they were.
void ScrapsView::SetBounsData() {
  const bool sold = configData->PurchaseId != 0;
  SelfSetActive(Find("BonusTog"), sold);
  if (!sold) {
    SelfSetActive(Find("BonusRoot"), false);
    return;
  }
  SetContent(Find<Text>("num"), "X" + std::to_string(configData->RewardTriple));
  RefreshPayButton();
  const auto row = ShopMall_Purchase::Get(configData->PurchaseId);
  if (!row) return;
  PassTrack::FillRewardSlots(Find("BonusParent"), thornvale::CovertToMultAssets(row->reward));
  SetContent(Find<Text>("SaleTxt"), std::to_string(row->Discount) + "%");
}

void ScrapsView::RefreshPayButton() {
  // A multiplier above 1 on the record is what marks the offer as bought; Buy tests the same
  // thing.
  const bool bought = paperData->rewardTriple > 1;
  SetGray(Find<Button>("payButton"), bought, true);
  Find<Button>("payButton")->interactable = !bought;
  if (bought) {
    SetTips(Find<Text>("paynumText"), "ScrapsView_BonusBtnTxt");
  } else {
    SetContent(Find<Text>("paynumText"), Game::Sdk()->GetSkuPrice(configData->PurchaseId));
  }
  LoadSprite(Find<Image>("LeftImage"), themeData->RewardTripleIcon);
  LoadSprite(Find<Image>("RightImage"), themeData->RewardTripleIcon2);
  // A purchase that completes during the card animation also clears the flag, so the next close
  // press closes the view.
  isplayEffect = false;
}

void ScrapsView::Buy() {
  if (paperData->rewardTriple > 1) return;
  // The record and the multiplier are captured by value, because the view may be closed or
  // reopened for another island before the purchase completes. The result then still goes to the
  // island it was bought for, and the button is redrawn only if the view is open.
  const Ref<ScrapsPaperData> paper = paperData;
  const int triple = configData->RewardTriple;
  Game::Sdk()->Purchase(configData->PurchaseId, {this, [this, paper, triple] {
                                                   paper->RefreshRewardTriple(triple);
                                                   if (IsOpen()) RefreshPayButton();
                                                   BuildingUnLockTagLogic::CloseAll();
                                                 }});
}

// Switches the highlights and pages together. Whatever is not GiftTogType shows the bonus page, so
// None is meant for the field and not as an argument.
void ScrapsView::SelectHandler(ScrapsViewTogEnum type) {
  if (type == curSelectType) return;
  curSelectType = type;
  const bool gifts = type == ScrapsViewTogEnum::GiftTogType;
  SelfSetActive(Find("GiftTog/selectEffect"), gifts);
  SelfSetActive(Find("BonusTog/selectEffect"), !gifts);
  SelfSetActive(Find("GiftRoot"), gifts);
  SelfSetActive(Find("BonusRoot"), !gifts);
}

// Handles the answer to an exchange. The gift is kept in lastgiftdata because the animation may
// start much later, from the reward popup's callback. An event carrying some other payload is
// ignored.
void ScrapsView::OnGift(const EventObject& event) {
  const auto gift = event.m_eventData.As<ScrapsPaper_ScoreData>();
  if (!gift || !paperData) return;
  lastgiftdata = gift;
  auto rewards = ScrapsConst::CovertToMultAssets(*gift, paperData->instanceId);
  // A gift made up solely of entries of this type ends with an empty list, and so goes straight to
  // the animation without a popup.
  std::erase_if(rewards, [](const AssetsEntry& entry) {
    return static_cast<int>(entry.type) == kJouneryPhotos;
  });
  // Cleared before the animation is due, so that a gift without rewards keeps the flag while its
  // cards move: the first close press then only lets the animation go.
  isplayEffect = false;
  if (rewards.empty()) {
    isplayEffect = true;
    GetGiftEffect();
  } else {
    OpenView("RewardView", RewardModule(rewards,
                                        {this,
                                         [this] {
                                           // Raised only now and not when the popup opens, so the
                                           // flag covers just the time in which the cards move.
                                           isplayEffect = true;
                                           GetGiftEffect();
                                         }},
                                        true));
  }
  if (gift->UnlockIndex >= paperData->getMaxGiftIndex) SetRewardData();
}

void ScrapsView::ShowArrow(const ScrapsPaper_ScoreData& gift) {
  // With a last milestone at 10, a gift with index 7 still shows the arrow and one with index 8
  // hides it.
  SelfSetActive(Find("arrowRoot"), gift.UnlockIndex < maxUnlcokNum - 2);
}

// The card just exchanged shrinks away, the two behind it move up, and it comes back last with
// the next gift.
void ScrapsView::GetGiftEffect() {
  // The reward popup's callback can arrive after this view has been closed, when there is nothing
  // left to animate.
  if (!IsOpen() || !lastgiftdata) return;
  ShowArrow(*lastgiftdata);
  const auto first = Card(0);
  if (!first) return;
  first->RefreshData();
  if (effectSequence) effectSequence->Kill(true);
  const Handle<Node> card0 = first->GetNode();
  const auto second = Card(1);
  const auto third = Card(2);
  effectSequence = TweenSequence(gameobject);
  // With three cards and the default timings, card0 shrinks from 0 to 0.5 s. The other two then
  // slide left together from 0.5 to 1.2 s, while card0 waits 0.4 s and grows back from 0.9 to 1.4
  // s. AfterGiftEffect follows at the end of it all.
  effectSequence->Append(
      TweenScale(card0, 0, removeScaleTime)
          ->SetEase(removeCurve)
          ->OnComplete({this, [this, card0] {
                          // The jump to the last place happens at zero scale, so the player does
                          // not see the card cross the row. It already takes the list's last gift
                          // here, so that it grows back with new content.
                          const Vec3 at = card0->LocalPosition();
                          card0->SetLocalPosition({giftitemXList[2], at.y, at.z});
                          if (const auto card = card0->Get<ScrapsView_GiftItem>();
                              card && !paperData->uigiftDataList.empty())
                            card->SetData(paperData, paperData->uigiftDataList.back());
                        }}));
  if (second)
    effectSequence->Append(TweenLocalMoveX(second->GetNode(), giftitemXList[0], moveTime));
  if (third) effectSequence->Join(TweenLocalMoveX(third->GetNode(), giftitemXList[1], moveTime));
  effectSequence->Join(TweenScale(card0, 1, addScaleTime)->SetDelay(addScaleDelayTime));
  effectSequence->AppendCallback({this, &ScrapsView::AfterGiftEffect});
}

void ScrapsView::AfterGiftEffect() {
  const auto first = Card(0);
  // This must come before the Card calls below. Children A, B, C become B, C, A, which matches
  // where the animation left them, and each index then names the right card again.
  if (first) first->GetNode()->SetAsLastSibling();
  RefreshRewardState();
  const auto& gifts = paperData->uigiftDataList;
  if (const auto last = Card(2); last && !gifts.empty()) last->SetData(paperData, gifts.back());
  for (int i = 0; i < kCards; ++i) {
    const auto card = Card(i);
    // The list may have run short near the end of the chain; the cards beyond it get null and
    // hide.
    const auto gift = i < static_cast<int>(gifts.size()) ? gifts[i] : nullptr;
    if (card) card->SetData(paperData, gift);
  }
  // Sets the exact resting places, whatever positions the tweens ended on.
  RefreshGiftItem();
  isplayEffect = false;
  if (lastgiftdata) ShowArrow(*lastgiftdata);
  // With no current gift left the chain is finished and its tab button goes away.
  SelfSetActive(Find("GiftTog"), paperData->curGiftData != nullptr);
}

// Brings milestones, bar and scraps count up to date after an exchange. The start cell has no
// reward and is skipped.
void ScrapsView::RefreshRewardState() {
  for (const auto& cell : rewardItemList) {
    if (cell && cell->Reward()) cell->RefreshState();
  }
  const auto slider = Find<Slider>("scoreSlider");
  // The old tween is stopped first so that two of them never write the same bar, and the new one
  // starts from wherever the bar stands now.
  if (sliderTween) sliderTween->Kill();
  sliderTween = TweenValue(slider->Value(), SliderValue(), kSliderSeconds,
                           {this, [slider](float value) { slider->SetValue(value); }});
  const Handle<Text> count = Find<Text>("scoreNumText");
  // The count starts from the number on screen, not from a stored one. If the text says 120 and 70
  // are held, it runs from 120 down to 70 in one second; text that does not parse starts from 0.
  const float from = static_cast<float>(TryParseInt(count->GetText()).value_or(0));
  const float to =
      static_cast<float>(Injected<IItemDataModule>()->getItemNumById(paperData->scrapsItemId));
  if (txtTween) txtTween->Kill();
  txtTween =
      TweenValue(from, to, kCountSeconds,
                 {this,
                  [count](float value) {
                    SetContent(count, std::to_string(static_cast<int>(std::nearbyint(value))));
                  }})
          ->OnComplete({this, [this, count, to] {
                          // Writes the final amount itself, and rebuilds the layout once here
                          // instead of on every step of the count.
                          SetContent(count, std::to_string(static_cast<int>(to)));
                          RebuildLayout(Find("scoreNumText")->Parent());
                        }});
}

// Handles the answer to a milestone request, whose payload is the reward's id. The cell is redrawn
// before the popup opens, and an id that no cell carries is dropped.
void ScrapsView::OnReward(const EventObject& event) {
  if (!event.m_eventData.Is<int>()) return;
  const int rewardId = event.m_eventData.Get<int>();
  const auto cell = std::ranges::find_if(rewardItemList, [rewardId](const auto& item) {
    return item && item->Reward() && item->Reward()->ID == rewardId;
  });
  isplayEffect = false;
  if (cell == rewardItemList.end()) return;
  const auto row = (*cell)->Reward();
  (*cell)->SetData(paperData, row);
  OpenView("RewardView", RewardModule(ScrapsConst::CovertToMultAssets(*row),
                                      {this,
                                       [this] {
                                         // Judged when the popup calls back. With three
                                         // milestones, the last at 10, the view closes once 10
                                         // exchanges are made and three reward ids are on the
                                         // received list.
                                         const bool all =
                                             paperData->getMaxGiftIndex >= maxUnlcokNum &&
                                             paperData->getrewardIdList().size() >=
                                                 paperData->scoreRewardDataList.size();
                                         if (all) CloseView();
                                       }},
                                      true));
}

// The pager is looked up once here and used unchecked afterwards, so the prefab must have a Pages
// node carrying that component.
void ScrapsViewTip::InitUI() {
  _pages = Find<JouneryIntroduceDrag>("Pages");
  OnClick("CloseButton", {this, [this] { CloseView(); }});
  // The pager steps back on 1 and on for any other value.
  OnClick("LeftBtn", {this, [this] { Move(1); }});
  OnClick("RightBtn", {this, [this] { Move(-1); }});
}

void ScrapsViewTip::onOpen(const Payload&) {
  // Stored on opening, so leaving on the first page already counts as having seen the help.
  Game::Storage()->UserSave(EnumName(StorageTag::ScrapsViewTips), true);
  _pages->DragCallback = {this, [this](int) { RefreshArrows(); }};
  // Returns to the starting position on each opening; the arrows are then refreshed directly,
  // without relying on the drag callback.
  _pages->resetPosition();
  RefreshArrows();
}

void ScrapsViewTip::onClose() {
  // The callback holds this view, so it is taken off the pager before the view closes.
  _pages->DragCallback = {};
  BasePopup::onClose();
}

// Refreshes the arrows itself after a step, just as the drag callback does after a swipe.
void ScrapsViewTip::Move(int direction) {
  _pages->MoveData(direction);
  RefreshArrows();
}

// An arrow is hidden when the pager cannot move that way.
void ScrapsViewTip::RefreshArrows() {
  SelfSetActive(Find("LeftBtn"), _pages->CanLeft());
  SelfSetActive(Find("RightBtn"), _pages->CanRight());
}

}  // namespace thornvale
