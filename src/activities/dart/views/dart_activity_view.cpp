/*
 * Plays the dart board: a throw is posted, its reply flies a dart to the won cell, and the prize
 * and any stage reward are shown in turn. A click or a hold leads to goBtnClick, which sets
 * isplayEffect; the reply runs FlyDartAni, RevealPrize and AfterThrow. A stage reward adds
 * PlayStageAward and its reward views before the effect state ends. SetIsplayEffect(false) closes
 * the sequence and starts the next throw while isLongClick is set and isCutLongClick is not. Card
 * packs are held back during effects through SetNoPlayOpenCard.
 */
#include "activities/dart/views/dart_activity_view.h"

#include <algorithm>
#include <cmath>

#include "activities/dart/dart_activity_data.h"
#include "activities/limit_time_activity.h"
#include "activities/lottery/grid_lottery_groups.h"
#include "core/event_system.h"
#include "core/storage_service.h"
#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/base/parse.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/widgets/slider.h"
#include "heroes/photos/jounery_photos_shop_data_module.h"
#include "net/net_response_package.h"
#include "player/item_data_module.h"
#include "player/user_data_module.h"
#include "protos/activity_records.h"
#include "protos/assets.h"
#include "protos/dart.h"
#include "services/platform/sdk_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/ActivityBlindbox.h"
#include "ui/common/asset_icons.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/common/rewards/fly_reward_view.h"
#include "ui/common/rewards/reward_module.h"
#include "ui/common/tip.h"
#include "ui/common/tips/reward_tips.h"
#include "ui/input/pointer_components.h"
#include "ui/view_kit.h"
#include "util/sprite_loading.h"
#include "util/string_extension.h"
#include "util/timer_component.h"
#include "util/tools.h"
#include "util/ui_coordinates.h"

namespace thornvale {
namespace {

constexpr char kKey[] = "DartActivityView";
constexpr char kHelpKey[] = "DartActivityTipsView";
constexpr int kCellsPerRow = 10;
constexpr float kFlightSeconds = 0.6f;
// How far above the straight line the dart's arc rises, in canvas units.
constexpr float kArcLift = 240;
constexpr float kSecondAnimationAfter = 2;
constexpr int kClosePressesThatGiveUp = 3;
constexpr int kCardPack = static_cast<int>(AssetsType::JouneryPhotos);
// While one of these is open, CloseWhenNoReward leaves the dart view standing.
constexpr const char* kRewardViews[] = {"RewardView", "JouneryPhotosRewardView", "FlyRewardView",
                                        "JouneryPhotoPackageRewardView"};

Handle<Node> Part(const Handle<Node>& cell, std::string_view name) { return cell->FindDeep(name); }

void PlayState(const Handle<Node>& node, std::string_view state, std::optional<float> at = 0.f) {
  if (const auto animator = node->Get<Animator>()) {
    // StopAnimator may have switched the animator off, as RefreshGridInfo does with the shells
    // just before playing them.
    animator->SetEnabled(true);
    animator->Play(state, at);
  }
}

void StopAnimator(const Handle<Node>& node) {
  if (const auto animator = node->Get<Animator>()) animator->SetEnabled(false);
}

// Switching off and on makes an effect that starts on activation play again, even if the node was
// already active.
void Restart(const Handle<Node>& node) {
  node->SetActive(false);
  node->SetActive(true);
}

bool HoldsCardPack(const std::vector<Ref<protos::Assets>>& assets) {
  return std::ranges::any_of(assets,
                             [](const auto& entry) { return entry->AssetsType == kCardPack; });
}

// Card packs are opened apart, on the PlayNextCardPack event, so the reward views must not list
// them as well.
std::vector<RewardTemplate> WithoutCardPacks(const std::vector<Ref<protos::Assets>>& assets) {
  std::vector<RewardTemplate> shown;
  for (const auto& entry : assets) {
    if (entry->AssetsType != kCardPack) shown.emplace_back(*entry);
  }
  return shown;
}

int Held(int itemId) { return Injected<IItemDataModule>()->getItemNumById(itemId); }

void SetNoPlayOpenCard(bool value) {
  Injected<JouneryPhotosShopDataModule>()->SetNoPlayOpenCard(value);
}

// "12|34" gives "12", and a text without a bar comes back whole.
std::string FirstPart(const std::string& text) { return Split(text, '|').at(0); }

void LoadBlindBoxIcon(const Handle<Image>& image, const std::string& blindBoxIds) {
  const auto row = ActivityBlindbox_Data::Get(ParseInt(FirstPart(blindBoxIds)));
  // An id without a row leaves the image as it was.
  if (row) LoadSprite(image, row->Icon);
}

Task<> BurstSlot(Handle<Node> slot, float after) {
  co_await Delay(after);
  Restart(Part(slot, "burstEffect"));
  Part(slot, "itemRewardIcon (1)")->SetActive(true);
}

}  // namespace

// Gives each stage an equal share of the bar, whatever its score, and fills the current share by
// the wins between two scores. With 4 stages, 1 reached, scores 3 and 7 around the player and 5
// wins, it is (0.5 + 1) / 4 = 0.375. No stages, a next score below 1 or every stage reached gives
// a full bar.
float DartActivityView::StageBar(int reached, int stages, int prevScore, int nextScore, int won) {
  if (stages <= 0 || nextScore < 1 || reached >= stages) return 1;
  // Two equal scores would divide by zero below, so the bar stops at the end of the reached
  // shares.
  if (nextScore == prevScore) return static_cast<float>(reached) / stages;
  const float toward = static_cast<float>(won - prevScore) / (nextScore - prevScore);
  return std::clamp((toward + reached) / stages, 0.f, 1.f);
}

void DartActivityView::InitUI() {
  OnClick("btnClose", {this, &DartActivityView::OnCloseClicked});
  OnClick("mainHelpBtn", {this, &DartActivityView::OnHelpClicked});
  OnClick("goBtn", {this, &DartActivityView::OnThrowClicked});
  OnClick("goLongBtn", {this, &DartActivityView::OnStopClicked});
  // The pointer events time a hold beside the button's ordinary click. A click that follows while
  // a throw is under way is turned away by isplayEffect and leaves isLongClick alone.
  const auto trigger = GetDict("goBtn")->GetOrAdd<UIEvent>();
  trigger->SetOnPointerDown({this, [this](PointerEvent&) { OnButtonDown(); }});
  trigger->SetOnPointerUp({this, [this](PointerEvent&) { OnButtonUp(); }});
  _hand.Bind(GetDict("Hand"), "YinDao_xiaoshou_clickCenter_UPright");
}

void DartActivityView::onOpen(const Payload&) {
  rongcuoIndex = 0;
  SetNoPlayOpenCard(false);
  GetDict("EndReward")->SetActive(false);
  _dartActivitytDataModule = Injected<IDartActivityDataImpl>();
  // Must be cleared before SetIsplayEffect(false) below, which would otherwise throw on opening,
  // before the config and the cost item are known.
  isLongClick = false;
  isStarButtonDown = false;
  longTimer = 0;
  SetIsplayEffect(false);

  const auto bean = _dartActivitytDataModule->GetDartBean();
  dartActivity_DataConfig = bean ? DartActivity_Data::Get(bean->groupId) : nullptr;
  // The bean is null before the first data reply. The rest of the view counts on the config row,
  // so it closes without one.
  if (!dartActivity_DataConfig) return CloseView();
  costId = CovertToAssets(dartActivity_DataConfig->OnceCost).id;

  if (_dartActivitytDataModule->GetActivityInfo(0, true)) {
    AddTimerComponent(
        GetDict("TimeText"),
        Injected<ILimitTimeActivityImp>()->ActivityTimeID(ActivityType::DartActivity, 0), true, "");
  }
  Find<Text>("goBtnText")->SetText(Game::Localize(dartActivity_DataConfig->BtnText));
  LoadSprite(Find<Image>("goBtnItemIcon"), AssetsType::Item, costId);
  // Passing true loads the cells' icons and adds the stage items. Later refreshes pass false and
  // work on those same cells and items.
  RefreshGridInfo(true);
  RefreshStageRewardInfo(true);
  CostRefresh();
  GoBtnAniPlay("zhengchang");
  StopAnimator(GetDict("Rewardanimi"));
  Find<Text>("goBtnText_1")->SetText(Game::Localize(dartActivity_DataConfig->BtnText1));
  GetDict("goLongBtn")->SetActive(false);
  FirstVisit();
}

// The help opens on the player's first visit of each run, and the hand follows it.
void DartActivityView::FirstVisit() {
  const auto info =
      Injected<ILimitTimeActivityImp>()->GetActivityInfo(ActivityType::DartActivity, 0);
  const auto record = info ? info->activityDataInfo : nullptr;
  if (!record) return;
  // Player 1001 and icon 57 give "100157". A record with another icon makes a new key, so the help
  // opens again.
  const std::string key =
      std::to_string(Injected<IUserDataModule>()->UiD) + std::to_string(record->icon);
  if (Game::Storage()->UserLoad<int>(key, 0) > 0) return;
  // Armed before the help opens, so that the hand is ready when DartActivityShowHand asks it to
  // play.
  _hand.Arm();
  OpenView(kHelpKey);
  // Saved on opening the help, not on closing it, so an interrupted first visit still counts.
  Game::Storage()->UserSave(key, 1);
}

void DartActivityView::subscribeEvents(EventSystem&) {
  using enum LocalMessageType;
  BindEvent(ITEM_CHANGED, {this, [this](const EventObject&) { CostRefresh(); }});
  BindEvent(ACTIVITY_BattlePass_REMOVE, {this, [this](const EventObject&) { CloseView(); }});
  BindEvent(DartActivityDataRefresh, {this, &DartActivityView::OnThrowReply});
  BindEvent(protos::TryDartUse_C::kId, {this, [this](const EventObject& event) {
                                          // A refused throw has no sequence to end the effect
                                          // state, so it ends here.
                                          if (!event.m_eventData.Is<NetResponsePackage>()) return;
                                          if (!event.Data<NetResponsePackage>().HasError()) return;
                                          // Must come first: ending the effect state with the
                                          // automatic throws still on would post another throw at
                                          // once.
                                          StopAutomatic();
                                          SetIsplayEffect(false);
                                        }});
  // The module sends this right after the last throw's refresh, while its effects still play.
  // Closing then waits for a later GotoCloseThis, such as the one after the stage rewards.
  BindEvent(DartActivityGetFinish, {this, [this](const EventObject&) {
                                      if (!isplayEffect) GotoCloseThis();
                                    }});
  BindEvent(JouneryPhotoOpenPackageClose, {this, &DartActivityView::OnPackClosed});
  BindEvent(DartActivityShowHand, {this, [this](const EventObject&) { _hand.Play(); }});
}

// Turns a press into automatic throws once it has lasted kHoldSeconds.
void DartActivityView::OnUpdate(float elapseSeconds, float) {
  if (!isStarButtonDown) return;
  longTimer += elapseSeconds;
  if (longTimer < kHoldSeconds) return;
  if (!isplayEffect && Held(costId) >= 1) {
    GetDict("goLongBtn")->SetActive(true);
    Find<Text>("goBtnText")->SetText(Game::Localize(dartActivity_DataConfig->BtnDownText));
    // Called before isLongClick is set, so a hold's first throw plays as a single one. Its
    // SecondAnimation finds the flag set two seconds later and moves the button to the held look.
    goBtnClick();
    isLongClick = true;
  }
  // The press is used up even if no throw could start; another hold needs a new press.
  isStarButtonDown = false;
  longTimer = 0;
}

// Each press is timed from its own start, so short presses never add up to a hold.
void DartActivityView::OnButtonDown() {
  isLongClick = false;
  isStarButtonDown = true;
  longTimer = 0;
  Log::Debug("按钮按下");
}

// Leaves isLongClick alone, so the automatic throws go on after the finger lifts.
void DartActivityView::OnButtonUp() {
  isStarButtonDown = false;
  longTimer = 0;
  Log::Debug("按钮抬起");
}

// Makes one throw, for a click, a hold or the automatic chain. It leaves without entering the
// effect state if the cost item has run out or the board no longer runs, and that is also where
// the chain ends.
void DartActivityView::goBtnClick() {
  // Each throw starts a fresh count of close presses.
  rongcuoIndex = 0;
  PlayNormalUIBtnSound();
  if (Held(costId) < 1) {
    StopAutomatic();
    return Tip::T(Game::Localize(dartActivity_DataConfig->PropText));
  }
  if (!_dartActivitytDataModule->IsRunning(0)) return;
  // Set with the request and not with the reply, so that a press in between cannot post a second
  // throw.
  SetIsplayEffect(true);
  Game::Sdk()->ViewButtonClick(kKey, isLongClick ? "连续扎飞镖按钮" : "扎飞镖按钮", "");
  // An automatic throw keeps the held look, so it starts no SecondAnimation to bring the button
  // back.
  if (isLongClick) {
    GoBtnAniPlay("anxia1");
    return _dartActivitytDataModule->TryDartUse();
  }
  GoBtnAniPlay("dianji");
  _dartActivitytDataModule->TryDartUse();
  StartRoutine(SecondAnimation());
}

Task<> DartActivityView::SecondAnimation() {
  // The reference keeps the view alive across the delay; the view's other coroutines do the same.
  const Ref<DartActivityView> self(this);
  co_await Delay(kSecondAnimationAfter);
  // Read after the delay, since a hold may have begun or ended meanwhile.
  GoBtnAniPlay(isLongClick ? "anxia1" : "zhengchang");
}

void DartActivityView::StopAutomatic() {
  if (!isLongClick) return;
  GetDict("goLongBtn")->SetActive(false);
  isLongClick = false;
  Find<Text>("goBtnText")->SetText(Game::Localize(dartActivity_DataConfig->BtnText));
  GoBtnAniPlay("zhengchang");
}

void DartActivityView::RefreshGridInfo(bool isNeedLoadSprite) {
  const auto& grid = _dartActivitytDataModule->GetDartActivityGridData();
  const Handle<Node> parent = GetDict("gridParent");
  // Rows beyond the cells are not drawn, and cells beyond the rows stay as they are.
  const int cells = std::min(static_cast<int>(grid.size()), parent->ChildCount());
  for (int index = 0; index < cells; ++index) {
    const Handle<Node> cell = parent->Child(index);
    const auto& entry = grid[index];
    const Handle<Node> shell = Part(cell, "shell");
    shell->SetActive(!entry.isGet);
    for (const char* hidden : {"hitEffect", "dartImage", "prize", "fire", "bg"}) {
      Part(cell, hidden)->SetActive(false);
    }
    // Stops what an earlier throw left playing; a shell not yet won is started again below.
    for (const char* still : {"shell", "hitEffect", "prize"}) StopAnimator(Part(cell, still));
    if (entry.isGet) {
      Part(cell, "bg")->SetActive(true);
    } else {
      // On the first load each shell enters its loop at a random point, so that the board does not
      // move in step.
      PlayState(shell, "beikexunhuan",
                isNeedLoadSprite ? std::optional<float>(Random::Value()) : std::nullopt);
    }
    if (!isNeedLoadSprite) continue;
    const auto& row = *entry.DartActivityGridConfig;
    const auto shellIcon = Part(shell, "icon1")->Get<Image>();
    const auto prizeIcon = Part(Part(cell, "prize"), "icon")->Get<Image>();
    if (!row.BlindBoxID.empty()) {
      LoadBlindBoxIcon(shellIcon, row.BlindBoxID);
      LoadBlindBoxIcon(prizeIcon, row.BlindBoxID);
    }
    // Goods take the place of a blind box's icon when the row has both. The first entry alone
    // gives the icon and the number.
    const auto prizes = CoverToMultassetsT(row.Assets_);
    if (prizes.empty()) continue;
    LoadSprite(shellIcon, prizes[0].type, prizes[0].id);
    LoadSprite(prizeIcon, prizes[0].type, prizes[0].id);
    Part(Part(Part(cell, "prize"), "icon"), "Text")
        ->Get<Text>()
        ->SetText(std::to_string(prizes[0].count));
  }
}

// Draws the stages along the slider and works out its value. The stages must be in rising order of
// score, because the number reached also serves as the index of the next one.
void DartActivityView::RefreshStageRewardInfo(bool isNeedAddItem) {
  const auto& stages = _dartActivitytDataModule->GetDartActivityStageData();
  const int count = static_cast<int>(stages.size());
  if (count == 0) return;
  const Handle<Node> group = GetDict("stageRewardGroup");
  // Clears the items of an earlier opening. Without new items, the loop below expects those of the
  // last full refresh in the same order.
  if (isNeedAddItem) ClearItem();
  const float width = GetDict("stageSlider")->Size().x;
  int reached = 0;
  for (int index = 0; index < count; ++index) {
    const auto& stage = stages[index];
    const Handle<Node> item =
        isNeedAddItem ? AddItem(dartActivityView_StageItemPath, group) : group->Child(index);
    // Puts each item at the end of its share, as StageBar counts them. With a width of 400 and 4
    // stages, the first sits at -100 and the last at 200, the right end.
    item->SetAnchoredPosition({width * (index + 1) / count - width / 2, 0});
    Part(item, "icon_open")->SetActive(stage.isGet);
    Part(item, "ValueTxt")->SetActive(false);
    const auto& row = *stage.DartActivityStageConfig;
    const Handle<Node> icon = Part(item, "icon");
    LoadSprite(icon->Get<Image>(), row.Icon);
    SetOnClick(icon->GetOrAdd<Button>(), {this, [icon, rewards = row.RewardItemTeam] {
                                            RewardTips::Open<RewardTipsParams>(
                                                icon, TipDirection::Down, {}, rewards, 0);
                                          }});
    if (stage.isGet) ++reached;
  }
  Find<Text>("sliderText")->SetText(std::to_string(reached) + "/" + std::to_string(count));
  Find<Text>("stageEndItemParentText")->SetText(Game::Localize("Elf_temple_04"));
  ShowFinalRewards(*stages.back().DartActivityStageConfig);
  // With scores 3, 7 and 12 and 8 wins, two stages are reached, so prev is 7 and next is 12.
  // Before the first stage prev is 0, and after the last one the index for next is held at the
  // final stage.
  const int prev = reached == 0 ? 0 : stages[reached - 1].DartActivityStageConfig->Score;
  const int next = stages[std::min(reached, count - 1)].DartActivityStageConfig->Score;
  Find<Slider>("stageSlider")
      ->SetValueSilently(
          StageBar(reached, count, prev, next, _dartActivitytDataModule->GetGridDataFishGetNum()));
}

// Fills the slots from the front, the blind box first and the goods after it. Slots left over stay
// hidden.
void DartActivityView::ShowFinalRewards(const DartActivity_Stage& last) {
  const Handle<Node> slots = GetDict("stageEndItemContent");
  for (int index = 0; index < slots->ChildCount(); ++index) slots->Child(index)->SetActive(false);
  int next = 0;
  // Takes the next free slot and resets what BurstSlot switched on. Rewards without a slot are
  // dropped.
  const auto fill = [&](const std::function<void(const Handle<Node>&)>& show) {
    if (next >= slots->ChildCount()) return;
    const Handle<Node> slot = slots->Child(next++);
    slot->SetActive(true);
    Part(slot, "burstEffect")->SetActive(false);
    Part(slot, "itemRewardIcon (1)")->SetActive(false);
    show(slot);
  };
  if (!last.BlindBoxID.empty()) {
    fill([&](const Handle<Node>& slot) {
      LoadBlindBoxIcon(Part(slot, "itemRewardIcon")->Get<Image>(), last.BlindBoxID);
      Part(slot, "itemRewardNum")->Get<Text>()->SetText("");
      const auto row = ActivityBlindbox_Data::Get(ParseInt(FirstPart(last.BlindBoxID)));
      const Handle<Node> help = Part(slot, "helpBtn");
      help->SetActive(true);
      // The handler runs long after this call has returned, so it holds copies of the slot's
      // button and the row.
      SetOnClick(help->Get<Button>(), {this, [help, row] {
                                         if (row)
                                           RewardTips::Open<RewardTipsParams>(
                                               help, TipDirection::Down, {}, row->ShowReward, 0);
                                       }});
    });
  }
  for (const AssetsEntry& reward : CoverToMultassetsT(last.RewardItemTeam)) {
    fill([&](const Handle<Node>& slot) {
      LoadSprite(Part(slot, "itemRewardIcon")->Get<Image>(), reward.type, reward.id);
      Part(slot, "itemRewardNum")->Get<Text>()->SetText(std::to_string(reward.count));
      const Handle<Node> help = Part(slot, "helpBtn");
      const bool pack = reward.type == AssetsType::JouneryPhotos;
      // Slots are reused, so the button is also switched off for goods that are not a card pack.
      help->SetActive(pack);
      if (pack) {
        SetOnClick(help->Get<Button>(), {this, [help, reward] {
                                           RewardTips::SetJouneryPhotos(
                                               help, std::vector<AssetsEntry>{reward});
                                         }});
      }
    });
  }
  RebuildLayout(slots);
}

void DartActivityView::CostRefresh() {
  Find<Text>("goBtnItemNumText")->SetText(std::to_string(Held(costId)));
}

void DartActivityView::GoBtnAniPlay(std::string_view aniName) {
  PlayState(GetDict("goBtnImage"), aniName);
}

void DartActivityView::OnThrowReply(const EventObject& event) {
  const auto reply = event.m_eventData.As<protos::TryDartUse_S>();
  if (!reply) return;
  // A won card pack must not open before the dart has landed; RevealPrize lifts the bar.
  if (IsHaveJouneryPhotos(*reply)) SetNoPlayOpenCard(true);
  CostRefresh();
  StartRoutine(FlyDartAni(reply));
}

Task<> DartActivityView::FlyDartAni(Reply reply) {
  const Ref<DartActivityView> self(this);
  const auto& grid = _dartActivitytDataModule->GetDartActivityGridData();
  int target = -1;
  for (int index = 0; index < static_cast<int>(grid.size()); ++index) {
    if (grid[index].DartActivityGridConfig->id == reply->rewardId) target = index;
  }
  const Handle<Node> parent = GetDict("gridParent");
  // A prize without a cell has nothing to fly to. The effect state must still end here, or further
  // throws would stay blocked.
  if (target < 0 || target >= parent->ChildCount()) {
    SetIsplayEffect(false);
    co_return;
  }
  const Handle<Node> cell = parent->Child(target);
  co_await FlyOnlyDartAni(cell, target);
  co_await RevealPrize(cell, grid[target].DartActivityGridConfig, reply);
}

// Flies the cell's own dart from the start point of its row to the shell, along an arc. Cell 23
// starts at "DartStarPos3", since 23 / 10 + 1 is 3.
Task<> DartActivityView::FlyOnlyDartAni(Handle<Node> gridItem, int gridItemIndex) {
  const Ref<DartActivityView> self(this);
  const Vec3 start =
      GetDict("DartStarPos" + std::to_string(gridItemIndex / kCellsPerRow + 1))->Position();
  const Vec3 end = Part(gridItem, "icon1")->Position();
  // The control point lies above the midpoint: heights of 0 and 600 give 300 + 240 = 540.
  const Vec3 middle = (start + end) / 2.f + Vec3(0, kArcLift, 0);
  const Handle<Node> dart = Part(gridItem, "dartImage");
  dart->SetActive(true);
  // A tween left from an earlier flight would go on pulling at the dart.
  KillTweens(dart, false);
  dart->SetLocalAngles({0, 0, 80});
  dart->SetPosition(start);
  const float step = static_cast<float>(gridItemIndex % kCellsPerRow + 1);
  // Darts for cells further along the row start larger. Cell 23 has step 4 and starts at 2.6 by
  // 4.2, then shrinks to its normal size in flight.
  dart->SetLocalScale(Vec3(step * 0.4f + 1, step * 0.8f + 1, 1));
  TweenRotate(dart, {0, 0, 40}, kFlightSeconds)->SetEase(Ease::InQuad);
  TweenScale(dart, Vec3(1, 1, 1), kFlightSeconds)->SetEase(Ease::InQuad);
  // Waiting for this one tween is enough, since turning and scaling take the same time.
  co_await TweenValue(0.f, 1.f, kFlightSeconds,
                      {dart,
                       [dart, start, middle, end](float t) {
                         dart->SetPosition(Tools::CalculateCubicBezierPoint(t, start, middle, end));
                       }})
      ->SetTarget(dart)
      ->SetEase(Ease::InQuad)
      ->Finished();
  dart->SetActive(false);
}

// Turns the shell over and shows the prize in one of three ways: a blind box, more of the cost
// item, or an ordinary prize. Each way must lead to AfterThrow, which carries the sequence to its
// end.
Task<> DartActivityView::RevealPrize(Handle<Node> cell, Ref<DartActivity_Grid> row, Reply reply) {
  const Ref<DartActivityView> self(this);
  const Handle<Node> hit = Part(cell, "hitEffect");
  const Handle<Node> shell = Part(cell, "shell");
  const Handle<Node> prize = Part(cell, "prize");
  hit->SetActive(true);
  PlayState(hit, "yucha_3");
  co_await Delay(0.01);
  PlayState(shell, "beikefanzhuan");
  prize->SetActive(true);
  Restart(Part(cell, "fire"));
  co_await Delay(0.4);
  hit->SetActive(false);
  shell->SetActive(false);
  Part(cell, "bg")->SetActive(true);
  const Callback<> next{this, [this, reply] { AfterThrow(reply); }};

  if (!reply->blindBoxAssets.empty()) {
    prize->SetActive(false);
    const Vec3 from(UIUtil::WorldPos2CanvasPosWithCamera(cell->Position()), 0);
    // Two views follow each other, the flying box and then its contents, and the second one takes
    // next as its callback.
    OpenView("FlyRewardView",
             FlyRewardViewData(Part(prize, "icon")->Get<Image>()->sprite, from,
                               FlyRewardViewData::EffectType::ShowType,
                               {this, [reply, next] {
                                  OpenView(
                                      "RewardView",
                                      RewardModule(WithoutCardPacks(reply->blindBoxAssets), next));
                                }}));
    co_return;
  }
  if (row->Assets_.find(std::to_string(costId)) != std::string::npos) {
    prize->SetActive(false);
    DropSetting drop(reply->assets, true);
    drop.From(Vec2(cell->Position()));
    // The prize flies to the button's cost icon, because it is what the next throws are paid with.
    drop.flyEndPos = Vec2(GetDict("goBtnItemIcon")->Position());
    drop.jumpDirection = TipDirection::Right;
    DropHelper::DropSync(drop);
    // Gives the goods time to arrive before the sequence goes on.
    co_await Delay(0.8);
    next();
    EventSystem::Instance().Dispatch(LocalMessageType::DartActivityGotoRefreshItemNum);
    co_return;
  }
  PlayState(prize, "beikeicon");
  co_await Delay(0.6);
  prize->SetActive(false);
  // Stored first, so that OnPackClosed can continue the sequence if a card pack has to open.
  HaveJouneryPhotosCallBack = next;
  if (!IsHaveJouneryPhotos(*reply)) {
    // Emptied before it is called, since the call may start the next throw and a later pack
    // closing must not run it again.
    std::exchange(HaveJouneryPhotosCallBack, {})();
    co_return;
  }
  // Holds the automatic throws while the pack is open.
  isCutLongClick = true;
  // The bar is lifted before the event, which asks for the next pack to be played.
  SetNoPlayOpenCard(false);
  EventSystem::Instance().Dispatch(LocalMessageType::PlayNextCardPack);
  if (IsHaveJouneryPhotosStage(*reply)) {
    co_await Delay(1);
    // The stage's pack has to wait for the stage reward views, so the bar returns once this
    // throw's pack has had a second to start.
    SetNoPlayOpenCard(true);
  }
}

void DartActivityView::AfterThrow(const Reply& reply) {
  RefreshGridInfo(false);
  // With stage rewards the effect state lasts until their views are done, and FlashStage refreshes
  // the stages instead.
  if (!reply->stageAssets.empty() || !reply->stageBlindBoxAssets.empty())
    return ShowStageAward(reply);
  // Cleared before the effect state ends, or SetIsplayEffect would not go on with the automatic
  // throws.
  if (IsHaveJouneryPhotos(*reply)) isCutLongClick = false;
  RefreshStageRewardInfo(false);
  // Comes last because it may start the next throw at once.
  SetIsplayEffect(false);
}

void DartActivityView::ShowStageAward(const Reply& reply) { StartRoutine(PlayStageAward(reply)); }

Task<> DartActivityView::PlayStageAward(Reply reply) {
  const Ref<DartActivityView> self(this);
  const auto& stages = _dartActivitytDataModule->GetDartActivityStageData();
  int reached = -1;
  for (int index = 0; index < static_cast<int>(stages.size()); ++index) {
    // The last reached stage stands for the one this throw has just completed.
    if (stages[index].isGet) reached = index;
  }
  const Handle<Node> group = GetDict("stageRewardGroup");
  if (reached < 0 || reached >= group->ChildCount()) {
    // Without an item to animate, the rewards still have to be shown, as their callbacks end the
    // effect state.
    OpenStageRewards(reply);
    co_return;
  }
  const Handle<Node> item = group->Child(reached);
  Part(item, "ImgStart")->SetActive(true);
  // Runs beside the steps below and does not hold them up.
  StartRoutine(FlashStage(Part(item, "ImgStart")));

  // A stage before the last sends its icon flying; the last one bursts the final reward slots
  // instead.
  if (reached != static_cast<int>(stages.size()) - 1) {
    const Vec3 from(UIUtil::WorldPos2CanvasPosWithCamera(Part(item, "icon")->Position()), 0);
    OpenView("FlyRewardView",
             FlyRewardViewData(Part(item, "icon")->Get<Image>()->sprite, from,
                               FlyRewardViewData::EffectType::ShowType,
                               {this, [this, reply] { OpenStageRewards(reply); }}));
    co_return;
  }
  const Handle<Node> slots = GetDict("stageEndItemContent");
  for (int index = 0; index < slots->ChildCount(); ++index) {
    // The slots burst one after another: the first after 1 second, the second after 1.25 and the
    // fourth after 1.75, ahead of the rewards at 2.
    StartRoutine(BurstSlot(slots->Child(index), 1 + 0.25f * index));
  }
  PlayState(GetDict("Rewardanimi"), "stageEndltemParent");
  GetDict("EndReward")->SetActive(true);
  co_await Delay(2);
  OpenStageRewards(reply);
}

Task<> DartActivityView::FlashStage(Handle<Node> flash) {
  const Ref<DartActivityView> self(this);
  co_await Delay(0.5);
  flash->SetActive(false);
  RefreshStageRewardInfo(false);
}

// Without blind box contents one reward view is enough. Otherwise the first view shows the box
// itself with the stage's goods, and its callback opens a second with what was in the box.
void DartActivityView::OpenStageRewards(const Reply& reply) {
  if (reply->stageBlindBoxAssets.empty()) {
    // Kept for StageRewardViewCallBack1, which takes no argument.
    curtryDartUse_S = reply;
    OpenView("RewardView", RewardModule(WithoutCardPacks(reply->stageAssets),
                                        {this, &DartActivityView::StageRewardViewCallBack1}));
    return;
  }
  std::vector<RewardTemplate> shown;
  const auto& stages = _dartActivitytDataModule->GetDartActivityStageData();
  // Searched from the end, so it finds the highest stage reached.
  const auto last = std::ranges::find_if(stages.rbegin(), stages.rend(),
                                         [](const auto& stage) { return stage.isGet; });
  if (last != stages.rend() && !last->DartActivityStageConfig->BlindBoxID.empty()) {
    shown.emplace_back(AssetsEntry::OfItem(ParseInt(last->DartActivityStageConfig->BlindBoxID), 1));
  }
  for (auto& entry : WithoutCardPacks(reply->stageAssets)) shown.push_back(entry);
  OpenView("RewardView",
           RewardModule(shown, {this, [this, reply] { StageRewardViewCallBack2(reply); }}));
}

void DartActivityView::StageRewardViewCallBack2(const Reply& reply) {
  curtryDartUse_S = reply;
  OpenView("RewardView", RewardModule(WithoutCardPacks(reply->stageBlindBoxAssets),
                                      {this, &DartActivityView::StageRewardViewCallBack1}));
}

void DartActivityView::StageRewardViewCallBack1() {
  if (curtryDartUse_S && HoldsCardPack(curtryDartUse_S->stageAssets)) {
    SetNoPlayOpenCard(false);
  } else {
    // No stage pack is waiting, so the automatic throws may go on. With one, the flag is left to
    // OnPackClosed.
    isCutLongClick = false;
  }
  // Comes after the flags above, because it reads isCutLongClick to decide on the next throw.
  SetIsplayEffect(false);
  GotoCloseThis();
}

bool DartActivityView::IsHaveJouneryPhotos(const protos::TryDartUse_S& reply) {
  return HoldsCardPack(reply.assets);
}

bool DartActivityView::IsHaveJouneryPhotosStage(const protos::TryDartUse_S& reply) {
  return HoldsCardPack(reply.stageAssets);
}

// The end of each throw's sequence throws again while the automatic throws are on.
void DartActivityView::SetIsplayEffect(bool value) {
  isplayEffect = value;
  // Card packs are barred for as long as the effects play.
  SetNoPlayOpenCard(value);
  EventSystem::Instance().Dispatch(LocalMessageType::PlayNextCardPack);
  // goBtnClick enters the effect state again, so the throws form a chain through their replies and
  // not a loop in here.
  if (!value && isLongClick && !isCutLongClick) goBtnClick();
}

void DartActivityView::SetIsCutLongClick(bool value) {
  isCutLongClick = value;
  // During an effect the flag is just noted; the end of that effect reads it.
  if (isplayEffect) return;
  if (isLongClick && !value) goBtnClick();
  GotoCloseThis();
}

void DartActivityView::OnPackClosed(const EventObject&) {
  // A stored callback means the pack came from the throw's own prize, and its sequence still has
  // to run on. Otherwise no sequence is waiting and the automatic throws can resume.
  if (HaveJouneryPhotosCallBack) return std::exchange(HaveJouneryPhotosCallBack, {})();
  SetIsCutLongClick(false);
}

void DartActivityView::GotoCloseThis() {
  if (_dartActivitytDataModule->IsRunning(0)) return;
  StartRoutine(CloseWhenNoReward());
}

Task<> DartActivityView::CloseWhenNoReward() {
  const Ref<DartActivityView> self(this);
  // Gives a reward view that is about to open time to do so, since the test below looks at open
  // views.
  co_await Delay(0.5);
  const auto ui = UIManager::Instance();
  if (std::ranges::any_of(kRewardViews, [&](const char* key) { return ui->IsOpened(key); }))
    co_return;
  CloseView();
}

void DartActivityView::OnThrowClicked() {
  _hand.Hide();
  if (isplayEffect) return;
  // A plain click is a single throw, whatever an earlier hold left set.
  isLongClick = false;
  Find<Text>("goBtnText")->SetText(Game::Localize(dartActivity_DataConfig->BtnText));
  goBtnClick();
}

void DartActivityView::OnStopClicked() {
  _hand.Hide();
  GetDict("goLongBtn")->SetActive(false);
  // The throw under way still plays to its end; it just has no successor.
  isLongClick = false;
  Find<Text>("goBtnText")->SetText(Game::Localize(dartActivity_DataConfig->BtnText));
  GoBtnAniPlay("zhengchang");
}

void DartActivityView::OnHelpClicked() {
  // Asking for help ends the automatic throws, even if the effects keep the help from opening now.
  isLongClick = false;
  if (!isplayEffect) OpenView(kHelpKey);
}

// A throw whose reply never comes would hold the view; the third press in the effect state lets
// the next one close it.
void DartActivityView::OnCloseClicked() {
  SetNoPlayOpenCard(false);
  isLongClick = false;
  if (!isplayEffect) return CloseView(kKey);
  // A new throw sets the count back to 0, so the presses have to fall within the same throw.
  if (++rongcuoIndex >= kClosePressesThatGiveUp) isplayEffect = false;
}

void DartActivityView::onClose() {
  BasePopup::onClose();
  SetNoPlayOpenCard(false);
  // Cleared before SetIsplayEffect(false) below, which would otherwise throw again from a closing
  // view.
  isLongClick = false;
  isStarButtonDown = false;
  ClearItem();
  _hand.Disarm();
  _hand.Hide();
  // The help may still be open on top and must not outlive the board.
  CloseView(kHelpKey);
  SetIsplayEffect(false);
  HandBackToLoginPopups();
}

}  // namespace thornvale
