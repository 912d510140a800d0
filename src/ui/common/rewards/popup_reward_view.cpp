/*
 * Plays the opening of a reward box and closes the view at a tap. onOpen filters the rewards and
 * starts UpdateFeatureItems, a coroutine that opens the box, makes one slot per reward and then
 * awaits PlayEffectWithItem for one cell after another. _isWaitTouch links the coroutine to the
 * touch area: it turns true after the last cell has landed, and taps before that do nothing.
 * onClose runs the completion callbacks, removes the cells and hands over to the next waiting
 * opening.
 */
#include "ui/common/rewards/popup_reward_view.h"

#include "core/serializable_data.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/tween.h"
#include "engine/render/particles.h"
#include "ui/common/tip.h"
#include "ui/view_kit.h"
#include "util/ui_util.h"

namespace thornvale {
namespace {

constexpr char kCellPath[] = "Prefab/UI/_Common/RewardView/PopupRewardView/PopupRewardView_Item";
constexpr Vec2 kSlotSize = {200, 220};

void Explain(const PopupRewardData& reward, Handle<Node> cell) {
  // Heroes, discounts and specials carry no description key, so an empty key passes through
  // without a lookup.
  const auto text = [](const std::string& key) { return key.empty() ? key : Game::Localize(key); };
  Tip::SkipFunTip(text(reward.rewardName), text(reward.reardDesc), cell->Position() - Vec3(0, 2, 0),
                  SkipFunArrowDirType::TopType);
}

}  // namespace

void PopupRewardView::InitUI() {
  OnClick("Touch", {this, [this] {
                      if (_isWaitTouch) CloseView();
                    }});
}

void PopupRewardView::onOpen(const Payload& arg) {
  viewdata = arg.Get<PopupRewardViewData>();
  // Filtering comes before the slots are made, so slot i and reward i stay a pair. If nothing is
  // left, the box still opens and the tap is enabled right after.
  viewdata.itemlist = ShownRewards(viewdata.itemlist);
  _isWaitTouch = false;
  for (const char* later : {"Hint", "baoxiangkaiqi_1", "baoxiangkaiqi_2"}) {
    Find(later)->SetActive(false);
  }
  StartRoutine(UpdateFeatureItems());
}

float PopupRewardView::Tuning(const char* key, float fallback) const {
  return SerializableData::GetFloat(gameobject, key, fallback);
}

Task<> PopupRewardView::UpdateFeatureItems() {
  const Handle<Skeleton> box = Find<Skeleton>("BoxSkeletonGraphic");
  box->SetAnimation(0, "AppearState", false);
  co_await Delay(box->ClipLength("AppearState"));

  std::vector<Handle<Node>> slots;
  // Every slot exists before the first cell flies, so a later reward adds no new child to Root
  // while an earlier one is on its way.
  for (size_t i = 0; i < viewdata.itemlist.size(); ++i) {
    slots.push_back(Node::CreateRect(Format("[Placeholder {0}]", i), Find("Root")));
    slots.back()->SetSize(kSlotSize);
  }
  co_await NextFrame();

  const bool special = viewdata.isspecial;
  box->SetAnimation(0, special ? "ClickState02" : "ClickState01", false);
  co_await Delay(special ? Tuning("SpeciaStartFly", 0.2f) : Tuning("StartFly", 0.1f));
  UIUtil::PlayParticleSystem(Find(special ? "baoxiangkaiqi_2" : "baoxiangkaiqi_1"));
  for (size_t i = 0; i < slots.size(); ++i) {
    const PopupRewardData reward = viewdata.itemlist[i];
    co_await PlayEffectWithItem(CreateCell(slots[i], reward), reward.isSpecial);
  }
  _isWaitTouch = true;
  Find("Hint")->SetActive(true);
}

Handle<Node> PopupRewardView::CreateCell(Handle<Node> slot, const PopupRewardData& reward) {
  const Handle<Node> cell = AddItem(kCellPath, slot);
  LoadSprite(cell->Find<Image>("Icon"), reward.rewardIcon);
  SetOnClick(cell->Find<Button>("Icon"), {cell, [reward, cell] { Explain(reward, cell); }});
  SetContent(cell->Find<Text>("Num"), reward.rewardNum);
  cell->Find("Num")->SetActive(false);
  cell->Find("SpecialEffect")->SetActive(false);
  return cell;
}

// With the fallback times an ordinary reward takes 0.5 + 1 + 0.2 = 1.7 seconds and a special one
// 0.5 + 1 + 1 = 2.5. The caller awaits each, so these times add up over the list.
Task<> PopupRewardView::PlayEffectWithItem(Handle<Node> cell, bool special) {
  const float peak = Tuning(special ? "SpecialMaxScale" : "MaxScale", 2);
  const float rise = Tuning(special ? "SpecialMaxScaleTime" : "MaxScaleTime", 0.5f);
  const float pause = Tuning(special ? "SpeciaSkipTime" : "SkipTime", 1);
  const float back = special ? Tuning("SpeciaMinScaleTime", 1) : Tuning("MinScaleTime", 0.2f);
  const Curve growth = *SerializableData::GetCurve(gameobject, "MaxScaleCure", Ease::OutQuad);

  cell->SetLocalScale(0.5f);
  cell->Find("MomentEffect")->GetInChildren<Particles>()->Play(special);
  if (special) UIUtil::PlayParticleSystem(cell->Find("SpecialEffect"));
  cell->SetPosition(Find("BoxSkeletonGraphic")->Position() + Vec3(0, 1, 0));
  TweenMoveY(cell, cell->Position().y + 4, rise);
  co_await TweenScale(cell, peak, rise)->SetEase(growth)->Finished();
  co_await Delay(pause);
  TweenScale(cell, 1.0f, back)->SetEase(Ease::Linear);
  // The cell is a child of its slot, so local zero brings it home. The scale tween above runs for
  // the same time, and awaiting the move covers both.
  co_await TweenLocalMove(cell, {0, 0, 0}, back)->SetEase(Ease::Linear)->Finished();
  cell->Find("Num")->SetActive(true);
}

void PopupRewardView::onClose() {
  // Each callback is taken out of its field before it runs, so a second close cannot run it again.
  std::exchange(onComplete, {})();
  std::exchange(viewdata.onComplete, {})();
  // Tweens may still be moving the cells if the view closes early; they end before Root is
  // cleared.
  for (const Handle<Node>& cell : ListItem()) KillTweens(cell);
  BasePopup::onClose();
  UIUtil::ClearAllChild(Find("Root"));
  _waiting.ShowNext(*this);
}

}  // namespace thornvale
