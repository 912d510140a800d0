/*
 * Shows one festival as a row of stage cards and plays its progress in step with the server's
 * score. Opening resolves the record and its config row, fills the template slots, builds the
 * cards and then binds the events. A level-up runs timed clips and a size tween on the current
 * card, after which LevelUp2 counts one stage and looks again for more. Stage rewards take a
 * separate path: a queue feeds one chest at a time through OpenReward and DropReward.
 * _levelUpRunning marks the first path as busy, a filled _flyData the second.
 */
#include "activities/festival/building/views/festival_activity_view.h"

#include <algorithm>

#include "activities/enter_game/enter_game_popup.h"
#include "activities/festival/building/views/festival_activity_gift_view.h"
#include "activities/festival/building/views/festival_activity_item.h"
#include "activities/festival/building/views/festival_activity_reward_bar.h"
#include "activities/festival/festival_activity_data_module.h"
#include "activities/limit_time_activity.h"
#include "activities/operating/operating_center_view_data.h"
#include "core/container.h"
#include "core/log.h"
#include "core/serializable_data.h"
#include "core/storage_service.h"
#include "engine/anim/animator.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/tween.h"
#include "engine/render/particles.h"
#include "engine/widgets/layout.h"
#include "net/net_response_package.h"
#include "protos/activity_records.h"
#include "protos/festival.h"
#include "tables/FestivalActivity.h"
#include "tables/ShopMall.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/common/rewards/reward_module.h"
#include "ui/drop_setting.h"
#include "ui/inner_panel.h"
#include "ui/view_kit.h"
#include "ui/view_tools.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

constexpr char kFirstOpenKey[] = "festival_activity_view_first_open";
constexpr char kChestClip[] = "jieduanjiangli";
// Seconds that the next card's opening clip runs before the current card starts to shrink.
constexpr float kNextCardDelay = 0.66f;
constexpr float kFxSeconds = 1;
constexpr float kAfterChest = 0.1f;

Injected<IFestivalActivityDataModule> Festivals() { return {}; }

// The folder follows from the name alone: "FestivalActivityCard" gives
// "Prefab/UI/FestivalActivity/FestivalActivityCard", while a name without "FestivalActivity" in it
// is taken from the Christmasview folder.
std::string GetPath(const std::string& name) {
  return (name.find("FestivalActivity") != std::string::npos ? "Prefab/UI/FestivalActivity/"
                                                             : "Prefab/UI/Christmasview/") +
         name;
}

}  // namespace

void FestivalActivityView::InitUI() {
  OnClick("closeBtn", {this, [this] { CloseView(); }});
  itemRoot = Find("ItemRoot");
  curRoot = Find("CurRoot");
  SelfSetActive(Find("InstanceEntryFly"), false);
  SelfSetActive(Find("ChestView"), false);
}

Handle<Node> FestivalActivityView::Deep(std::string_view name) const {
  return ViewTools::FindByPath(gameobject, name);
}

// A slot keeps the copy it holds when that copy is of the same template.
Handle<Node> FestivalActivityView::LoadPrefab(Handle<Node> parent, const std::string& name) {
  // An empty name in the config row leaves the slot as it is and yields an empty handle.
  if (!parent || name.empty()) return {};
  if (parent->ChildCount() > 0) {
    const Handle<Node> held = parent->Child(0);
    if (held->name == name) return held;
    held->Destroy();
  }
  const Handle<Node> copy = AddItem(GetPath(name), parent);
  // The copy takes the bare template name, because the check above compares the held copy's name
  // with it on the next call.
  if (copy) copy->name = name;
  return copy;
}

void FestivalActivityView::OnEscape() {
  if (!HideIfShown(_tipsGo)) BasePopup::OnEscape();
}

// The payload must be the festival's sid as a string. Without a stage config the popup closes
// again before a template or card is made.
void FestivalActivityView::onOpen(const Payload& arg) {
  if (!arg.Is<std::string>()) return Log::Error("Festival Activity is null");
  mQingRenJieDataBean = Festivals()->GetFestivalBeanBySid(arg.Get<std::string>());
  const int group = mQingRenJieDataBean ? mQingRenJieDataBean->groupId : 0;
  mFestivalActivity_Config_Stage = Festivals()->FestivalData(group);
  if (!mFestivalActivity_Config_Stage) {
    Log::Error("{0}.onOpen() _dataModule.FestivalData is null", getName());
    return CloseView();
  }
  // Sets _tipsGo, _spineGo and _stageGo, which the calls and button handlers below use, so it
  // comes before them.
  LoadTemplates();
  Find<Text>("titleText")->SetText(Game::Localize(mFestivalActivity_Config_Stage->Title));
  RebuildLayout(Deep("TitleGroup"));
  if (const auto activity =
          Injected<ILimitTimeActivityImp>()->GetActivityInfoForThemeByGroundId(group))
    AddTimerComponent(Find("timeText"), activity->ActivityData().timerID, false);
  // Also takes the score that later level-ups are measured against, so it runs before
  // FestivalActivity_LevelUp is bound.
  BuildCards();
  _rewardBar = Deep("ProgressRoot")->GetOrAdd<FestivalActivityRewardBar>();
  _rewardBar->SetData(gameobject, mQingRenJieDataBean);
  SetOnClick(Deep("tipBtn")->Get<Button>(), {this, [this] { SelfSetActive(_tipsGo, true); }});
  SetOnClick(Deep("giftBtn")->Get<Button>(),
             {this, [this] {
                CloseView();
                OpenView("OperatingCenterView",
                         OperatingCenterViewData{.itemtype = OperatingItemType::FestivalActivity});
              }});
  SetOnClick(Deep("backBtn")->Get<Button>(), {this, [this] { SelfSetActive(_stageGo, true); }});
  SelfSetActive(_spineGo, false);
  ShowBonusGift();
  SelfSetActive(Deep("giftBtn"), false);
  ShowRulesOnFirstOpening();
  // These two are bound without a callback and arrive in handleEvent; the bindings below name
  // their own handlers.
  BindEvent(LocalMessageType::LimitActivityStateChange);
  BindEvent(LocalMessageType::FestivalActivity_LevelUp);
  // A pack bought here brings its goods while the view is open: the stage shows them at once, and
  // the pack reads as bought.
  BindEvent(LocalMessageType::ITEM_CHANGED, {this, [this] {
                                               // During a show the current card is left alone, as
                                               // its clip is playing; LevelUp2 sets the data of the
                                               // raised card and of the next one when the show
                                               // ends.
                                               if (curItem && !_levelUpRunning)
                                                 curItem->RefreshCost();
                                             }});
  BindEvent(LocalMessageType::FestivalActivityPay, {this, &FestivalActivityView::ShowBonusGift});
  BindEvent(LocalMessageType::FestivalActivityPayFinish,
            {this, &FestivalActivityView::ShowBonusGift});
  BindEvent(protos::TryGetQingRenJieStageReward_C::kId,
            {this, &FestivalActivityView::OnStageReward});
}

void FestivalActivityView::LoadTemplates() {
  LoadPrefab(Find("BgRoot"), mFestivalActivity_Config_Stage->BgPrefab);
  LoadPrefab(Find("FgRoot"), mFestivalActivity_Config_Stage->FgPrefab);
  _tipsGo = LoadPrefab(Find("TipsRoot"), mFestivalActivity_Config_Stage->TipsPrefab);
  _spineGo = LoadPrefab(Find("SpineRoot"), mFestivalActivity_Config_Stage->SpinePrefab);
  _stageGo = Deep("StageRoot");
  SelfSetActive(_stageGo, true);
  if (const Handle<Node> close = Deep("closeBtn2"))
    SetOnClick(close->Get<Button>(), {this, [this] { SelfSetActive(_tipsGo, false); }});
  // The rules start hidden here; ShowRulesOnFirstOpening, later in onOpen, may show them again.
  SelfSetActive(_tipsGo, false);
  if (const Handle<Node> close = Deep("spineBtn"))
    SetOnClick(close->Get<Button>(), {this, [this] { SelfSetActive(_spineGo, false); }});
}

// Rebuilds the row from nothing, so cards, current card and show state start afresh together.
void FestivalActivityView::BuildCards() {
  SelfSetActive(curRoot, false);
  for (const Handle<Node>& root : {itemRoot, curRoot}) {
    for (const Handle<Node>& child : root->Children()) child->Destroy();
  }
  // The old cards are destroyed by now, so the handle to one of them and the mark of a running
  // show go too.
  curItem = nullptr;
  _levelUpRunning = false;
  // The score at this moment is the baseline: with 3 stages done the cards start at 3, and only a
  // score of 4 or more counts as a level-up.
  _shownDone = Festivals()->GetRewardScore(mQingRenJieDataBean->groupId);
  Handle<FestivalActivityItem> current;
  const auto stages = Festivals()->GetRewardList(mQingRenJieDataBean->groupId);
  for (int i = 0; i < static_cast<int>(stages.size()); ++i) {
    const auto card = AddItem<FestivalActivityItem>(
        GetPath(mFestivalActivity_Config_Stage->ItemPrefab), itemRoot);
    // A card that can't be made ends the loop; the cards already in the row stay.
    if (!card) {
      Log::Error("{0}.onOpen() item is null, i = {1}", getName(), i);
      break;
    }
    // Cards start at the small size, 280 wide; SetCurItem then widens the current one to 470.
    card->GetNode()->SetSize(itemSize1);
    const bool last = i + 1 == static_cast<int>(stages.size());
    // SetData reports the card's state, which is how the current card is found. If no card reports
    // CurState, the handle stays empty and the row is arranged without a large card.
    if (card->SetData(stages[i], last, i) == FestivalActivityItem::State::CurState) current = card;
  }
  RebuildLayout(itemRoot);
  SetCurItem(current);
}

// Runs on opening and again on both pay events, reading the gift and its payable state anew each
// time, so the card follows a purchase without being told what changed.
void FestivalActivityView::ShowBonusGift() {
  const FestivalGiftData gift = Festivals()->GetGiftData(mQingRenJieDataBean->groupId, 0);
  const auto purchase = ShopMall_Purchase::Get(gift.purchaseId);
  if (!purchase)
    return Log::Error("{0}.onOpen() giftData.purchaseId = {1} is null", getName(), gift.purchaseId);
  const auto activity = Injected<ILimitTimeActivityImp>()->GetActivityInfoForThemeByGroundId(
      mQingRenJieDataBean->groupId);
  const Handle<Node> bonus = Deep("BonusRoot");
  const auto card = bonus ? bonus->GetInChildren<FestivalActivityGiftItem>() : nullptr;
  // The pack is sold out once the festival takes no more payments for it.
  const int bought = Festivals()->IsCanPay(gift.purchaseId) ? 0 : purchase->BuyNum;
  // With a BuyNum of 2 the card gets 0 bought while the pack can be paid and 2 once it can't; a
  // count between them is not passed. Without an activity the timer id is 0.
  if (card) card->SetData(purchase, bought, activity ? activity->ActivityData().timerID : 0);
}

void FestivalActivityView::ShowRulesOnFirstOpening() {
  const auto storage = Game::Storage();
  // A key that was never saved reads as true, so the first opening passes this line. False is
  // stored before the rules are shown, and later openings return here.
  if (!storage->UserLoad<bool>(kFirstOpenKey, true)) return;
  storage->UserSave(kFirstOpenKey, false);
  SelfSetActive(_tipsGo, true);
}

// An empty card leaves curItem untouched; BuildCards, which may pass one, has cleared it
// beforehand.
void FestivalActivityView::SetCurItem(Handle<FestivalActivityItem> card) {
  if (!card) {
    SelfSetActive(curRoot, false);
  } else {
    curItem = card;
    card->GetNode()->SetSize(itemSize2);
  }
  ArrangeRow(static_cast<bool>(card));
}

void FestivalActivityView::ArrangeRow(bool withCurrent) {
  // With a large card in the row its position goes from x -166 to -110 and the gap from 15 to -35,
  // so that neighbouring cards overlap.
  itemRoot->SetAnchoredPosition(withCurrent ? itemRootPos2 : itemRootPos1);
  if (const auto layout = itemRoot->Get<LinearLayout>())
    layout->gap = withCurrent ? itemRootSpace2 : itemRootSpace1;
  // Comes last, since the layout has to be computed from the new gap and the cards' present sizes.
  RebuildLayout(itemRoot);
}

void FestivalActivityView::onClose() {
  BasePopup::onClose();
  // Chests still waiting are dropped. With _flyData empty as well, a DropReward that still comes
  // from a running sequence returns at once.
  _rewardQueue.clear();
  _flyData.reset();
  Injected<IEnterGamePopupImpl>()->PopupNext();
}

void FestivalActivityView::handleEvent(const EventObject& event) {
  using enum LocalMessageType;
  if (event.m_eventId == EventId(LimitActivityStateChange)) {
    // A state change of an activity of the festival type closes the popup, whichever state it has
    // moved to.
    const auto activity = event.m_eventData.GetOr<Ref<ActivityInfo>>();
    if (activity && activity->activityDataInfo->activityType ==
                        static_cast<int>(ActivityType::FestivalActivity))
      CloseView();
  } else if (event.m_eventId == EventId(FestivalActivity_LevelUp)) {
    LevelUp();
  }
}

// Every pushed record announces a level-up; only a record with more stages done than the cards
// show is one.
bool FestivalActivityView::StageHasPassed() const {
  return curItem && Festivals()->GetRewardScore(mQingRenJieDataBean->groupId) > _shownDone;
}

// A show runs to its end before the next; one that ends behind the server starts the next.
void FestivalActivityView::LevelUp() {
  // Events that come during a show are not stored: the score keeps the count, and LevelUp2
  // compares it again at the end.
  if (_levelUpRunning || !StageHasPassed()) return;
  // Set before either branch starts its timers. Each way out has to clear it, through LevelUp2 or
  // the early return in LevelUpNext, or no further show could start.
  _levelUpRunning = true;
  if (Festivals()->IsLastStageId(mQingRenJieDataBean->groupId, curItem->RewardData()->ID))
    return LevelUpLast();
  LevelUpNext();
}

// The last stage has no card to hand over to, so its card plays two clips in turn and shrinks
// during the second.
void FestivalActivityView::LevelUpLast() {
  const Handle<FestivalActivityItem> card = curItem;
  const float first = card->Play("special_3");
  DelayedCall(first, {this, [this, card] {
                        // The card may be gone when the delay ends. LevelUp2 is still called,
                        // because it clears the running mark.
                        if (!card) return LevelUp2();
                        const float second = card->Play("special_5");
                        // No card grows here, and passing false puts the row in its arrangement
                        // without a large card from the first step of the tween.
                        GrowCards(card, nullptr, second, false);
                        DelayedCall(second, {this, &FestivalActivityView::LevelUp2});
                      }});
}

void FestivalActivityView::LevelUpNext() {
  const Handle<FestivalActivityItem> card = curItem;
  const int next = card->Index() + 1;
  // Without a card to the right there is nothing to raise, so the mark is released and _shownDone
  // stays as it was.
  if (next >= itemRoot->ChildCount()) {
    _levelUpRunning = false;
    return;
  }
  const Handle<FestivalActivityItem> following = itemRoot->Child(next)->Get<FestivalActivityItem>();
  const float first = card->Play("normal_3");
  DelayedCall(first, {this, [this, card, following] {
                        if (!card || !following) return LevelUp2();
                        // The next card opens while the current one is still large; the current
                        // one follows 0.66 seconds later. The last stage's card has its own
                        // opening clip.
                        following->Play(following->IsLast() ? "special_4" : "normal_4");
                        const float shrink = card->GetAnimationClipLength("normal_5");
                        DelayedCall(kNextCardDelay,
                                    {this, [this, card, following, shrink] {
                                       if (!card || !following) return LevelUp2();
                                       card->Play("normal_5");
                                       // Shrinking, growing and the wait for LevelUp2 all take the
                                       // length of "normal_5", so the sizes have settled when the
                                       // next card becomes current.
                                       GrowCards(card, following, shrink, true);
                                       DelayedCall(shrink, {this, &FestivalActivityView::LevelUp2});
                                     }});
                      }});
}

// The row follows the cards' sizes as they change.
void FestivalActivityView::GrowCards(Handle<FestivalActivityItem> shrinking,
                                     Handle<FestivalActivityItem> growing, float seconds,
                                     bool withCurrent) {
  // The handles are captured by value, so the tween keeps to the cards it began with even if
  // curItem changes.
  const Handle<Node> row = itemRoot;
  TweenValue(0.f, 1.f, seconds,
             {this,
              [this, shrinking, growing, row, withCurrent](float share) {
                // At a share of 0.5 the shrinking card is 470 - 190 * 0.5 = 375 wide and the
                // growing one 280 + 190 * 0.5 = 375. Together they keep a width of 750, so the
                // rest of the row is not pushed about.
                if (shrinking)
                  shrinking->GetNode()->SetSize(itemSize2 + (itemSize1 - itemSize2) * share);
                if (growing)
                  growing->GetNode()->SetSize(itemSize1 + (itemSize2 - itemSize1) * share);
                ArrangeRow(withCurrent);
              }})
      ->SetUnscaled()
      ->SetTarget(row);
}

// Ends a show: it moves the cards one stage on, gives out the raised stage's drops and starts the
// next show if the score is still ahead.
void FestivalActivityView::LevelUp2() {
  _levelUpRunning = false;
  if (!curItem || !mQingRenJieDataBean) return;
  // Goes up by one and does not jump to the server's score, so each stage passed gets its own
  // show.
  ++_shownDone;
  const int group = mQingRenJieDataBean->groupId;
  const auto row = curItem->RewardData();
  const bool last = Festivals()->IsLastStageId(group, row->ID);
  // Dropped while curItem is still the raised card, since the goods fly from its position;
  // SetCurItem below replaces it.
  DropHelper::Drop(
      DropSetting(CoverToMultassetsT(row->Reward)).From(Vec2(curItem->GetNode()->Position())), {});
  // The same row is set again so that the card works out its state anew, now that the stage is
  // done.
  curItem->SetData(row, last, curItem->Index());
  if (last) {
    SelfSetActive(curRoot, false);
    PlayFinalReward();
  } else {
    const int next = curItem->Index() + 1;
    const auto following = itemRoot->Child(next)->Get<FestivalActivityItem>();
    const auto nextRow = following->RewardData();
    following->SetData(nextRow, Festivals()->IsLastStageId(group, nextRow->ID), next);
    SetCurItem(following);
  }
  // The strip takes the server's score directly, so it may be ahead of the cards while further
  // shows are due.
  _rewardBar->SetProgress(Festivals()->GetRewardScore(group));
  // If the score went from 2 to 4 during one show, _shownDone is 3 here and this call starts the
  // second show; at 4 it returns. The mark was cleared above, or the call would stop at its guard.
  LevelUp();
}

void FestivalActivityView::OnStageReward(const EventObject& event) {
  const auto& package = event.Data<NetResponsePackage>();
  if (package.HasError()) {
    return Log::Error("{0}.handleEvent() TryGetQingRenJieStageReward_C errorCode={1}", getName(),
                      package.ErrorCode);
  }
  const auto reply = package.GetData<protos::TryGetQingRenJieStageReward_S>();
  if (!reply || !_rewardBar) return;
  // The strip looks up the row and cell of the stage. An empty row means there is no chest to
  // show.
  const auto [row, slot] = _rewardBar->PlayReward(reply->stageId);
  if (row) PopupReward(row, slot);
}

void FestivalActivityView::PopupReward(const Ref<FestivalActivity_StageReward_Stage>& row,
                                       Handle<Node> slot) {
  // A popup that is not visible shows no chests, so the waiting ones and the current one are
  // discarded.
  if (!gameobject->ActiveInTree()) {
    _rewardQueue.clear();
    _flyData.reset();
    return;
  }
  // A row is accepted once, whether its chest is on screen or still waiting; a repeat is only
  // logged.
  const auto same = [&](const FlyData& data) { return data.bean == row; };
  if ((_flyData && same(*_flyData)) || std::ranges::any_of(_rewardQueue, same))
    return Log::Error("{0}.PopupReward() stageId={1}, item is repeat", getName(), row->ID);
  // Even a lone chest goes through the queue, so NextChest is the one place that starts a show. If
  // a chest is already on its way, this one waits its turn.
  _rewardQueue.push_back({row, slot});
  BindChest();
  if (!_flyData) NextChest();
}

// Looks the chest's nodes up once and keeps them; later calls return at the first line. The stage
// template's own ChestView is preferred to the popup's.
void FestivalActivityView::BindChest() {
  if (_flyGo) return;
  _flyGo = ViewTools::FindByPath(_stageGo ? _stageGo : gameobject, "ChestView");
  if (!_flyGo) _flyGo = Find("ChestView");
  _flyRoot = ViewTools::FindByPath(_flyGo, "GiftRoot");
  const auto button = _flyGo->GetInChildren<Button>();
  if (button) {
    // The empty handler makes a tap on the backdrop do nothing, so the show can't be cut short
    // there.
    SetOnClick(button, {this, [] {}});
    _flyBg = button->GetNode()->Get<Image>();
  }
  _flyImg = _flyRoot->GetInChildren<Image>();
  // The animator stays off until the opening clip, so that it doesn't work against the tweens that
  // move and scale the same node.
  if (const auto animator = _flyRoot->Get<engine::Animator>()) animator->SetEnabled(false);
  SelfSetActive(_flyImg ? _flyImg->GetNode() : nullptr, false);
}

// Also handed to RewardView as its callback, which is how one chest leads to the next. With an
// empty queue it hides the chest, and _flyData stays empty, so the next PopupReward starts at
// once.
void FestivalActivityView::NextChest() {
  _flyData.reset();
  if (_rewardQueue.empty()) return SelfSetActive(_flyGo, false);
  // Copied, not referenced, because pop_front destroys the element.
  const FlyData next = _rewardQueue.front();
  _rewardQueue.pop_front();
  OpenReward(next);
}

// The chest rises from its cell to the middle, opens, and then shows what it held.
void FestivalActivityView::OpenReward(const FlyData& flyData) {
  if (!gameobject->ActiveInTree()) {
    _rewardQueue.clear();
    return _flyData.reset();
  }
  // From here until NextChest clears it, the filled value keeps PopupReward from starting a second
  // chest.
  _flyData = flyData;
  SelfSetActive(_flyGo, true);
  const auto animator = _flyRoot->Get<engine::Animator>();
  if (animator) animator->SetEnabled(false);
  if (flyData.item) _flyRoot->SetPosition(flyData.item->Position());
  // The timings can be set on the popup's node. With the defaults the steps take 0.5 to wait, 0.5
  // to move and 0.5 to stay, then the clip and 0.1 more: the reward comes 1.6 seconds plus the
  // clip's length after the start.
  const float ready = SerializableData::GetFloat(gameobject, "giftReady", 0.5f);
  const float from = SerializableData::GetFloat(gameobject, "giftScaleFrom", 0.25f);
  const float to = SerializableData::GetFloat(gameobject, "giftScaleTo", 1);
  const float move = SerializableData::GetFloat(gameobject, "giftMove", 0.5f);
  const float stay = SerializableData::GetFloat(gameobject, "giftStay", 0.5f);
  const float clip = animator ? animator->ClipLength(kChestClip) : 0;
  _flyRoot->SetLocalScale(from);
  if (_flyImg) {
    // One chest node serves all rewards, so its image is put back to full size and colour before
    // each show.
    SelfSetActive(_flyImg->GetNode(), true);
    _flyImg->GetNode()->SetLocalScale(1);
    _flyImg->color = Color{1, 1, 1, 1};
  }
  if (_flyBg) _flyBg->color = Color{0, 0, 0, 0.01f};
  const Handle<Node> root = _flyRoot;
  const Handle<Node> slot = flyData.item;
  const Handle<Node> fx = ViewTools::FindByPath(root, "fx");
  const Handle<Image> backdrop = _flyBg;
  TweenSequence(root)
      ->Append(TweenValue(0.f, 1.f, ready,
                          {this,
                           [root, slot](float) {
                             // Each step reads the cell's position again, so the waiting chest
                             // stays on the cell even if the strip moves.
                             if (slot) root->SetPosition(slot->Position());
                           }}))
      ->Append(TweenMove(root, Vec3(0), move))
      ->Join(TweenScale(root, to, move))
      ->Join(TweenValue(0.01f, 0.5f, move,
                        {this,
                         [backdrop](float alpha) {
                           if (backdrop) backdrop->color = Color{0, 0, 0, alpha};
                         }}))
      ->AppendCallback({this, [fx] { SelfSetActive(fx, true); }})
      ->AppendInterval(stay)
      ->AppendCallback({this,
                        [animator, fx] {
                          if (animator) {
                            animator->SetEnabled(true);
                            animator->Play(kChestClip, 0);
                          }
                          // Counted from the start of the clip on a separate timer, so hiding the
                          // effects neither delays the sequence nor waits for it.
                          DelayedCall(kFxSeconds, {kNoOwner, [fx] { SelfSetActive(fx, false); }});
                        }})
      ->AppendInterval(clip + kAfterChest)
      ->AppendCallback({this, [this] {
                          if (gameobject->ActiveInTree()) DropReward();
                        }});
}

void FestivalActivityView::DropReward() {
  // Empty when the popup was closed or the chests were discarded before the sequence got here.
  if (!_flyData) return;
  SelfSetActive(_flyGo, false);
  std::vector<RewardTemplate> rewards;
  for (const AssetsEntry& entry : CoverToMultassetsT(_flyData->bean->Reward))
    rewards.emplace_back(entry);
  // A reward row without goods opens no view, so the queue has to be moved on from here.
  if (rewards.empty()) return NextChest();
  OpenView("RewardView", RewardModule(rewards, {this, &FestivalActivityView::NextChest}, true));
}

void FestivalActivityView::PlayFinalReward() {
  SelfSetActive(_spineGo, true);
  const Handle<Node> node = Deep("FinalReward");
  const auto skeleton = node ? node->Get<engine::Skeleton>() : nullptr;
  SelfSetActive(node, true);
  if (!skeleton) return;
  const Handle<Node> effects = Deep("shengdan_ui_liwuhuode");
  // The skeleton is put back to its start, so that a repeated show doesn't begin from the pose
  // where the last one ended.
  skeleton->SetToSetupPose();
  skeleton->ClearTracks();
  // Handlers left by a show that didn't complete are removed first; otherwise one clip event would
  // be handled twice.
  skeleton->onEvent.RemoveAll(this);
  skeleton->onEvent.Add({this, [effects](const engine::ClipEvent& clipEvent) {
                           if (!effects) return;
                           for (const auto& particles :
                                effects->GetAllInChildren<engine::Particles>()) {
                             // Any clip event stops the particles, and only "chufa" starts them
                             // again.
                             particles->Stop();
                             if (clipEvent.name == "chufa") particles->Play();
                           }
                         }});
  skeleton->onComplete.RemoveAll(this);
  skeleton->onComplete.Add({this, [this, skeleton](engine::Playback&) {
                              if (!skeleton) return;
                              skeleton->onEvent.RemoveAll(this);
                              skeleton->onComplete.RemoveAll(this);
                            }});
  // Started after the handlers are in place, so that no event is missed, and without looping, so
  // the clip plays once.
  skeleton->SetAnimation(0, "reward", false);
}

void FestivalActivityTips::InitUI() {
  OnClick("closeBtn2", {this, [this] { CloseView(); }});
}

}  // namespace thornvale
