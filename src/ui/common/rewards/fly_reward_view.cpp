/*
 * Shows one reward icon, either flying from a start point to the centre or animating at the
 * centre, and closes itself afterwards. The constructors of the data settle which picture, start
 * and mode are used; onOpen resets the icon and starts Play, which ends in CloseView. Close
 * callbacks gather in a list across reopenings and run together in onClose.
 */
#include "ui/common/rewards/fly_reward_view.h"

#include "core/serializable_data.h"
#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "tables/PhotoCard.h"
#include "ui/common/asset_icons.h"
#include "ui/view_kit.h"

namespace thornvale {

FlyRewardViewData::FlyRewardViewData(int cardPackId, Vec3 start, Callback<> closed)
    : icon(PhotoCard_CardPack::Get(cardPackId)->Icon),
      startPos(start),
      closeCallBack(std::move(closed)) {}

// The zero start is not used, since HidenType begins at centerPos. The mode is set in the body
// because a delegating constructor can't initialise members itself.
FlyRewardViewData::FlyRewardViewData(int cardPackId, Callback<> closed)
    : FlyRewardViewData(cardPackId, Vec3(0), std::move(closed)) {
  effectType = EffectType::HidenType;
}

FlyRewardViewData::FlyRewardViewData(const AssetsEntry& entry, const std::string& iconPath,
                                     Vec3 start, EffectType effect, Callback<> closed)
    : icon(iconPath.empty() ? UIUtil::GetItemIcon(entry) : iconPath),
      startPos(start),
      effectType(effect),
      closeCallBack(std::move(closed)) {}

FlyRewardViewData::FlyRewardViewData(Ref<Sprite> sprite, Vec3 start, EffectType effect,
                                     Callback<> closed)
    : iconSprite(std::move(sprite)),
      startPos(start),
      effectType(effect),
      closeCallBack(std::move(closed)) {}

void FlyRewardView::onOpen(const Payload& arg) {
  const auto data = arg.Get<FlyRewardViewData>();
  _closeCallBacks.push_back(data.closeCallBack);
  // Every flight starts from the template's look, whatever the one before left.
  KillTweens(Find("Root"));
  Find("Root")->SetLocalScale(1);
  Find<Animator>("Icon")->Stop();
  Find<Image>("Icon")->color = kWhite;
  Find<Image>("Icon")->sprite = data.iconSprite;
  // A ready sprite wins, and the path is loaded only when there is none.
  if (!data.iconSprite) LoadSprite(Find<Image>("Icon"), data.icon);

  const bool fliesIn = data.effectType == FlyRewardViewData::EffectType::ShowType;
  // The start is a local position of Root, while the flight in Play aims at the world position of
  // centerPos.
  Find("Root")->SetLocalPosition(fliesIn ? data.startPos : Find("centerPos")->LocalPosition());
  _flight = StartRoutine(Play(fliesIn));
}

// Another reward while one flies takes the icon's place at once; every close action waits for the
// view to close.
void FlyRewardView::OnOpenAgain(const Payload& arg) {
  // Without this the earlier routine would run on to its CloseView and cut the new reward short.
  _flight.Cancel();
  onOpen(arg);
}

Task<> FlyRewardView::Play(bool fliesIn) {
  if (fliesIn) {
    // MoveTime can be set on the prefab and is otherwise 1.5 seconds. The clip begins only after
    // that wait, whereas HidenType plays its own clip at once.
    const float seconds = SerializableData::GetFloat(gameobject, "MoveTime", 1.5f);
    TweenMove(Find("Root"), Find("centerPos")->Position(), seconds);
    co_await DelayReal(seconds);
  }
  const char* clip = fliesIn ? "lingqu_donghua" : "lingqu_donghua_2";
  const Handle<Animator> animator = Find<Animator>("Icon");
  animator->Play(clip, 0);
  co_await DelayReal(animator->ClipLength(clip));
  CloseView();
}

void FlyRewardView::onClose() {
  KillTweens(Find("Root"));
  BaseToast::onClose();
  // The list is emptied before the callbacks run, so one that opens this view again adds to a
  // fresh list and not to the one being walked.
  for (const Callback<>& closed : std::exchange(_closeCallBacks, {})) closed();
}

}  // namespace thornvale
