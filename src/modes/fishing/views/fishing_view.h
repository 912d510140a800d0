#pragma once

#include <vector>

#include "activities/lottery/pointing_hand.h"
#include "ui/layer_bases.h"

namespace engine {
class Playback;
class Tween;
class Skeleton;
struct PointerEvent;
}  // namespace engine

namespace protos {
struct ChampionShips;
struct FishInfo;
struct FishNet_S;
struct FishStart_S;
}  // namespace protos

namespace thornvale {

// The fishing activity's screen: the chosen spot, the nets held, the activity's countdown, and the
// net that is thrown by a tap, or by a drag up into the water, to bring up ten fish. Beside it the
// rod: a cast with the chosen bait, the wait for a bite, the ring challenge and the catch.
class FishingView : public BasePopup {
 public:
  static constexpr float kDragThrowHeight = 300;

  // The rod's cast: from Idle a cast goes to Wait, a pull to Qte, the challenge's end or a bite
  // left alone to End, and the pull's animation back to Idle. Only a closing sets None.
  enum class FishingState { None = 0, Idle = 1, Wait = 2, Qte = 3, End = 4 };
  // The rod's animations.
  enum class FishingSpineAnim {
    none = 0,
    daiji = 1,
    paogou = 2,
    xiagoudaiji = 3,
    fupiao = 4,
    lagou = 5
  };

  FishingState CurrentState() const { return currentState; }

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;
  // The back key closes the help over the cove first, as its button does.
  void OnEscape() override;

 private:
  void OnAddNetClick();
  void OnNetDragBegin(PointerEvent& event);
  void OnNetDrag(PointerEvent& event);
  void OnNetDragEnd(PointerEvent& event);
  Task<> ThrowNet();
  Task<> NetAnimation(Ref<protos::FishNet_S> reply);
  void NetAnimationState_Complete();
  void OnNoNet();
  Task<> OnAtlasClick();
  bool HasFishingRanking() const;
  void OnRankingImageClick();
  void OnCloseClick();
  void OnTipBtnClick();
  void OnTipCloseClick();
  void PlayArrow();
  void SetNet();
  void UpdateProgressReward();
  void SetPoint(int spotId);
  void ShowFirstTimeTip();
  bool TipShown() const;
  void hidHaneFun();
  void OpenGaussianVague();
  void CloseGaussianVague();
  void MoveDragImage(Vec2 screenPoint);
  Task<> TakeFreeNet();
  Task<> DropFreeNet();
  void BindEvents();
  void SetNoneBait();
  void OnSwitchFishPoint(int spotId);
  Task<> SwitchPoint(int spotId);

  void SetCurrentState(FishingState state);
  void SwitchState(FishingState state);
  void EnterIdle();
  void EnterWait();
  void EnterQte();
  void EnterEnd();
  void ShowChallenge(bool shown);
  void SetLaGanUI(bool active);
  Task<> OnPaoGanClick();
  void OnNoBait(int baitId);
  void OnLaGanClick();
  void OnGodNotCount(bool isSuccess);
  void GodAnimationState_Complete(Playback& finished);
  void FIshShadowAnimationState_Complete(Playback& finished);
  Task<> WaitForBite();
  Task<> WaitForGuide();
  void TriggerAni(FishingSpineAnim anim);
  void PlayRod(FishingSpineAnim anim, bool loop);
  void StopWaiting();
  Task<> ShowResult();
  void EndBiteUnseen();
  Task<> ShowCatch(Ref<protos::FishInfo> fish);
  void DropScore(int fishId);
  void SetRod();
  void ClearRod();
  void OnToolClick();
  Task<> OnSwitchClick();
  void GuideEventHandle(const EventObject& event);
  void SetButtonTouchable(const char* name, bool touchable);
  void OnChampionStanding(const EventObject& event);
  void ShowHeldReward();
  void displayReward(const protos::ChampionShips& entry);

  // A net between the tap and the end of its animation.
  bool isNet = false;
  // The rest of this drag is ignored.
  bool isRepeat = false;
  bool isShowHand = false;

  FishingState currentState = FishingState::None;
  Ref<protos::FishStart_S> currentFish;
  Ref<protos::FishNet_S> currentNet;
  bool currentResult = false;
  // A cast on its way to the server: a second tap sends nothing.
  bool isCasting = false;
  // The cast runs inside the guide.
  bool isGuide = false;
  // The player has pulled: the wait for a bite must not start again.
  bool isQTE = false;
  Task<> waitCoroutine;
  // The fishing reward's standing, held until the ten fish of a net have been seen.
  std::vector<Ref<protos::ChampionShips>> championShipsReward;
  int rodentityid = -1;
  Handle<Skeleton> rodAnimation;
  // Hides the pointing hand.
  PointingHand _hand;
  int _vagues = 0;  // The views open over the cove.
};

}  // namespace thornvale
