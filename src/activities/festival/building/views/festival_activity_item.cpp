/*
 * Draws one stage of a festival as a card with three looks, numbered 1 for current, 2 for coming
 * and 3 for done, in a normal and a special set. SetData stores the row, picks the look to show,
 * then fills all three looks with pictures, texts and tap handlers. The cost drawn against the
 * player's items sets a flag that the raise button obeys, so drawing comes before raising. Taps
 * either ask the data module to raise the stage or lead to where its cost can be got. One delayed
 * call at a time follows the card's animation.
 */
#include "activities/festival/building/views/festival_activity_item.h"

#include "activities/activity_info.h"
#include "activities/festival/festival_activity_data_module.h"
#include "activities/limit_time_activity.h"
#include "activities/operating/operating_center_view_data.h"
#include "activities/scraps/scraps_data.h"
#include "core/container.h"
#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/base/parse.h"
#include "player/item_data_module.h"
#include "protos/activity_records.h"
#include "tables/FestivalActivity.h"
#include "tables/ScrapsPaper.h"
#include "ui/common/asset_icons.h"
#include "ui/common/tip.h"
#include "ui/view_kit.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

constexpr char kFestivalView[] = "FestivalActivityView";
constexpr int kPassActivity = 46;
// Values of the festival config's Skip text once parsed; GoGet does nothing for any other.
constexpr int kJumpToScraps = 1;
constexpr int kJumpToPass = 2;

Injected<IFestivalActivityDataModule> Festivals() { return {}; }

// An empty key shows nothing, so a stage row without a tip text stays silent when tapped.
void Toast(const std::string& key) {
  if (!key.empty()) Tip::T(Game::Localize(key));
}

// Either hook may be null. Without finished the pass counts as unfinished, and without open the
// jump only closes the festival view.
struct StagePass {
  bool (*finished)(int group) = nullptr;
  void (*open)(int group) = nullptr;
};

constinit RunLocal<StagePass> s_pass;

}  // namespace

// Compares the row's ID with the stage now being raised. With curLevelUpId 12, row 11 is complete,
// row 12 current and row 13 next. With no bean, or an id below 1 that matches no row, the row
// counts as complete.
FestivalActivityItem::State FestivalActivityItem::SetData(
    const Ref<FestivalActivity_Reward_Stage>& row, bool isLast, int index) {
  const auto bean = Festivals()->FestivalBean(row->GroupId);
  State state = State::CompleteState;
  if (bean && bean->curLevelUpId == row->ID) {
    state = State::CurState;
  } else if (bean && bean->curLevelUpId >= 1 && row->ID > bean->curLevelUpId) {
    state = State::NextState;
  }
  SetData(row, state, isLast, index);
  return state;
}

void FestivalActivityItem::SetData(const Ref<FestivalActivity_Reward_Stage>& row, State state,
                                   bool isLast, int index) {
  // These fields come first because ShowLook and BindLooks read them, and _isLast decides which
  // set of nodes each of them touches.
  _rewardData = row;
  _state = state;
  _isLast = isLast;
  _index = index;
  SelfSetActive(Find("root"), true);
  ShowLook(state);
  BindLooks();
}

Handle<Node> FestivalActivityItem::KindRoot() const {
  return Find(_isLast ? "specialType" : "normalType");
}

void FestivalActivityItem::ShowLook(State state) {
  SelfSetActive(Find("specialType"), _isLast);
  SelfSetActive(Find("normalType"), !_isLast);
  const std::string kind = _isLast ? "specialCard" : "normalCard";
  // All three looks go dark first, since a card bound again may still show the look of its former
  // state.
  for (int look = 1; look <= 3; ++look) SelfSetActive(Find(Format("{0}{1}", kind, look)), false);
  // This also drops the closing step of a clip begun for the former state, which could otherwise
  // pose the card after its look has changed.
  StopAnimation(KindRoot());
  const bool done = Festivals()->IsStagesCompleted(_rewardData->GroupId);
  // The last stage keeps its current look while the module does not yet report all stages
  // completed, even if its state came out as complete. _state itself is left as it was given.
  if (state == State::CurState || (state == State::CompleteState && _isLast && !done)) {
    if (_isLast) return ShowSpecialCurrent();
    SelfSetActive(Find("normalCard1"), true);
    Play("normal_2");
    return;
  }
  SelfSetActive(Find(Format("{0}{1}", kind, state == State::NextState ? 2 : 3)), true);
}

void FestivalActivityItem::ShowSpecialCurrent() {
  const Handle<Node> look = Find("specialCard1");
  SelfSetActive(look, true);
  // Showing buyButton here is provisional: BindLooks runs next in SetData and reaches ShowCost,
  // which shows or hides it by what the player holds.
  for (const char* shown : {"consumeParent", "buyButton", "centerParent/topRoot"})
    SelfSetActive(ViewTools::FindByPath(look, shown), true);
  SelfSetActive(ViewTools::FindByPath(look, "receiveButton"), false);
  Play("special_2");
}

// Fills the hidden looks as well as the shown one. The paths differ between the two kinds of card,
// so a renamed node has to be changed here too.
void FestivalActivityItem::BindLooks() {
  const std::string kind = _isLast ? "specialCard" : "normalCard";
  const Handle<Node> current = Find(kind + "1");
  BindCurrent(current, _isLast ? "centerParent/topRoot" : "centerParent/Image (3)");
  BindBuilding(current, "centerParent/buildingIcon1", "centerParent/buildingnameTxt1");
  const Handle<Node> coming = Find(kind + "2");
  BindBuilding(coming, "buildingIcon2", "buildingnameTxt2");
  // The tip key is read at the tap, so it comes from the row the card holds by then.
  SetOnClick(ViewTools::FindByPath(coming, "bgButton")->Get<Button>(),
             {this, [this] { Toast(_rewardData->LockBgTips); }});
  const Handle<Node> done = Find(kind + "3");
  BindBuilding(done, "buildingIcon3", "buildingnameTxt3");
  BindDone(done, _isLast ? "Image (2)" : "Image (1)");
}

void FestivalActivityItem::BindCurrent(Handle<Node> look, std::string_view rewardPath) {
  const auto child = [&](std::string_view path) { return ViewTools::FindByPath(look, path); };
  const AssetsEntry reward = CovertToAssets(_rewardData->Reward);
  LoadSprite(child(Format("{0}/rewardIcon", rewardPath))->Get<Image>(), reward.type, reward.id);
  child(Format("{0}/rewardNumText", rewardPath))
      ->Get<Text>()
      ->SetText(std::to_string(reward.count));

  // Kept as a field because RefreshCost draws the cost again later without parsing the row.
  _consumeAsset = CovertToAssets(_rewardData->LevelUpCost);
  LoadSprite(child("consumeParent/consumeIcon")->Get<Image>(), _consumeAsset.type,
             _consumeAsset.id);
  ShowCost(look);

  SetOnClick(child("buyButton")->Get<Button>(), {this, &FestivalActivityItem::LevelUp});
  SetOnClick(child("consumeParent/skipBtn")->Get<Button>(), {this, &FestivalActivityItem::GoGet});
  // On a normal card the whole cost area leads to GoGet, and gets a button if it has none; the
  // last card relies on skipBtn alone.
  if (!_isLast)
    SetOnClick(child("consumeParent")->GetOrAdd<Button>(), {this, &FestivalActivityItem::GoGet});
  SetOnClick(child("bgButton")->Get<Button>(),
             {this, [this] { Toast(_rewardData->UnlockBgTips); }});
}

// The building's picture answers no tap.
void FestivalActivityItem::ShowCost(Handle<Node> look) {
  const auto child = [&](std::string_view path) { return ViewTools::FindByPath(look, path); };
  // Holding 3 of a cost of 5 writes "3/5" and leaves _isFree false; holding 5 or more makes it
  // true. The flag means that the cost is covered, not that the stage costs nothing.
  const int owned = Injected<IItemDataModule>()->getItemNumById(_consumeAsset.id);
  child("consumeParent/consumeNumText")
      ->Get<Text>()
      ->SetText(Format("{0}/{1}", owned, _consumeAsset.count));
  _isFree = owned >= _consumeAsset.count;
  // A stage that cannot be paid shows no button: its labels for paying live inside it.
  SelfSetActive(child("buyButton"), _isFree);
  SelfSetActive(child("buyButton/freeUpText"), _isFree);
  SelfSetActive(child("buyButton/payUpText"), !_isFree);
  SelfSetActive(child("buyButton/payNumText"), !_isFree);
}

void FestivalActivityItem::RefreshCost() {
  const Handle<Node> current = Find(_isLast ? "specialCard1" : "normalCard1");
  // Does nothing for a card whose current look is hidden, so coming and done stages keep what
  // SetData drew.
  if (current && current->ActiveSelf()) ShowCost(current);
}

void FestivalActivityItem::BindBuilding(Handle<Node> look, std::string_view icon,
                                        std::string_view name) {
  const Handle<Node> picture = ViewTools::FindByPath(look, icon);
  LoadSprite(picture->Get<Image>(), _rewardData->icon);
  // The button is optional here, while the picture and the name are expected in every look.
  if (const auto button = picture->Get<Button>()) SetOnClick(button, {this, [] {}});
  ViewTools::FindByPath(look, name)->Get<Text>()->SetText(Game::Localize(_rewardData->Title));
}

void FestivalActivityItem::BindDone(Handle<Node> look, std::string_view mark) {
  // Clears any turn, scaling, tint or fade left on the look and its mark, so that a done stage
  // appears upright, at full size and opaque.
  look->SetLocalAngles({});
  look->SetLocalScale(Vec3(1));
  const Handle<Node> tick = ViewTools::FindByPath(look, mark);
  SelfSetActive(tick, true);
  if (const auto image = tick ? tick->Get<Image>() : nullptr) image->color = Color{1, 1, 1, 1};
}

// Each tap sends one request; the view follows the module's answer.
void FestivalActivityItem::LevelUp() {
  // Trusts the flag from the last ShowCost and does not count again, so RefreshCost has to run
  // after the player's items change.
  if (_isFree) Festivals()->RequestFestivalLevelUp(_rewardData);
}

// Picks the way by the festival config. A missing config or a Skip that is no number gives 0, and
// the tap then does nothing.
void FestivalActivityItem::GoGet() {
  const auto activity =
      Injected<ILimitTimeActivityImp>()->GetActivityInfoForThemeByGroundId(_rewardData->GroupId);
  if (!activity) return;
  const auto& server = *activity->activityDataInfo;
  const Injected<IScrapsDataImpl> scraps;
  const int instance = scraps->GetScrapsInstanceId(server.scReplaceTbGroupId);
  const auto config = FestivalActivity_Config_Stage::Get(server.tbGroupId);
  const int kind = config ? TryParseInt(config->Skip).value_or(0) : 0;
  if (kind == kJumpToScraps) {
    const auto paper = scraps->GetPaperData(instance);
    // The scraps view opens only for a paper whose BpGroupId is 0; a missing paper or another
    // group goes to the pass instead.
    if (paper && paper->configData && paper->configData->BpGroupId == 0)
      return scraps->OpenView(instance);
    return PassJump("huodongtiaozhuan1");
  }
  if (kind == kJumpToPass) PassJump("huodongtiaozhuan2");
}

void FestivalActivityItem::PassJump(std::string_view toastKey) {
  const auto pass = Injected<ILimitTimeActivityImp>()->GetActivityInfo(
      static_cast<ActivityType>(kPassActivity), 0);
  // A pass that is absent or not running gives only the toast, and the festival view stays open.
  if (!pass || pass->GetActivityState() != ActivityState::Starting)
    return Tip::T(Game::Localize(toastKey));
  const int group = pass->activityDataInfo->giftGroupId;
  // Both values are taken before the view closes, because closing may end the life of this card;
  // the lines after it use only locals and the shared hooks.
  const bool finished = s_pass->finished && s_pass->finished(group);
  BaseUIView::CloseView(kFestivalView);
  if (finished) {
    OpenView("OperatingCenterView",
             OperatingCenterViewData{.itemtype = OperatingItemType::FestivalActivity});
  } else if (s_pass->open) {
    s_pass->open(group);
  }
}

void FestivalActivityItem::SetPass(bool (*finished)(int group), void (*open)(int group)) {
  *s_pass = {finished, open};
}

float FestivalActivityItem::Play(std::string_view stateName) {
  return PlayAnimation(KindRoot(), stateName);
}

// Gives 0 when the card's root or its animator is missing, so a caller that waits for the clip
// then waits no time.
float FestivalActivityItem::GetAnimationClipLength(std::string_view clipName) const {
  const Handle<Node> root = KindRoot();
  const auto animator = root ? root->Get<engine::Animator>() : nullptr;
  return animator ? animator->ClipLength(clipName) : 0;
}

// The clip holds its last pose when it ends; the animator then stands still.
float FestivalActivityItem::PlayAnimation(Handle<Node> root, std::string_view name) {
  // Only one closing step may be pending, or the earlier clip's step would cut the new clip short.
  if (_animationTween) _animationTween->Kill();
  _animationTween = nullptr;
  const auto animator = root ? root->Get<engine::Animator>() : nullptr;
  if (!animator) return 0;
  // The closing step and StopAnimation both leave the animator disabled, so it has to be enabled
  // before it can play again.
  animator->SetEnabled(true);
  animator->Play(name, 0);
  const float length = animator->ClipLength(name);
  // The delayed call outlives this function, and the caller's view of the name may not, so the
  // name is copied.
  const std::string clip(name);
  _animationTween = DelayedCall(length,
                                {this,
                                 [this, animator, clip] {
                                   if (animator) {
                                     animator->Play(clip, 1);
                                     animator->SetEnabled(false);
                                   }
                                   // Dropped once it has fired, so that later calls have no
                                   // finished tween to kill.
                                   _animationTween = nullptr;
                                 }},
                                false);
  return length;
}

void FestivalActivityItem::StopAnimation(Handle<Node> root) {
  if (_animationTween) _animationTween->Kill();
  _animationTween = nullptr;
  const auto animator = root ? root->Get<engine::Animator>() : nullptr;
  if (!animator) return;
  animator->Stop();
  animator->SetEnabled(false);
}

void FestivalActivityItem::OnDisable() {
  // A card disabled in mid-clip gets no closing step; the next SetData or Play sets its pose anew.
  if (_animationTween) _animationTween->Kill();
  _animationTween = nullptr;
  BaseItem::OnDisable();
}

}  // namespace thornvale
