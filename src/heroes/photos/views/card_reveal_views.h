#pragma once

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/base/named_enum.h"
#include "heroes/photos/jounery_photos_reward_data.h"
#include "ui/base_item.h"
#include "ui/common/rewards/fly_reward_view.h"
#include "ui/layer_bases.h"

namespace thornvale {

// The states of a revealed card's animator.
ENGINE_ENUM(JouneryPhotoRewardAnimType, kabao_chu = 0, kabao_huangdong = 1, kabao_fanzhuan = 2);

// One card of a reveal: hidden until dealt, then played through its states.
class JouneryPhotosRewardView_Item : public BaseItem {
 public:
  virtual void SetData(const JouneryPhotosRewardData& data);
  // Shows the card if it is still hidden.
  void Deal();
  void Play(JouneryPhotoRewardAnimType state, bool fromStart);

 protected:
  void FillFace(const JouneryPhotosRewardData& data);

  Handle<Node> root;
  Handle<Animator> animator;
};

// A hero card of a reveal, drawn as the hero's card.
class HeroPhotosRewardView_Item : public JouneryPhotosRewardView_Item {
 public:
  void SetData(const JouneryPhotosRewardData& data) override;
};

// What the two reveals share: the timings of their template, the cards dealt in order, and the
// confirm button that comes at the end.
class CardRevealView : public BaseToast {
 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;
  // The way back goes on as the confirm does, so the packs still waiting are opened.
  void OnEscape() override { OnConfirm(); }

  virtual void OnConfirm() = 0;
  virtual Handle<Node> ChooseContent(int count) = 0;
  virtual void PlaceCard(Handle<Node> item, int count) {}
  virtual Task<> PlayEffect() = 0;
  virtual Handle<JouneryPhotosRewardView_Item> AddCard() = 0;

  void ShowConfirm();
  // Tells the album that the last pack has been shown, once no album pack waits.
  static void AnnounceWhenAlbumPacksAreOut();

  float startEffect = 0.3f;
  float showIntervalTime = 0.5f;
  float shakeIntervalTime = 0.5f;
  float flipIntervalTime = 0.5f;
  float delayToShakeTime = 0.5f;
  float delayToFlipTime = 0.5f;
  float delayToBtnTime = 0.5f;
  Handle<Node> Content;
  std::vector<Handle<JouneryPhotosRewardView_Item>> itemList;

 private:
  Task<> StartAfterEffect();
};

// The cards of an album pack: dealt, shaken and turned over one by one; the skip turns them all.
class JouneryPhotosRewardView : public CardRevealView {
 public:
  void InterruptAndPlayFlip();

 protected:
  void onOpen(const Payload& arg) override;
  void onClose() override;
  void OnConfirm() override;
  Handle<Node> ChooseContent(int count) override;
  Task<> PlayEffect() override;
  Handle<JouneryPhotosRewardView_Item> AddCard() override;

 private:
  void Cancel() { ++_cts; }
  Task<> ForcedFlip();

  // Each reveal runs under the value it began with; a new value cancels it at its next card.
  int _cts = 0;
  int curPlayFinishIndex = -1;
};

// The cards of hero packs, only dealt, in a denser grid from five cards on.
class HeroPhotosRewardView : public CardRevealView {
 public:
  static constexpr int kDenseFrom = 5;

 protected:
  void onClose() override;
  void OnConfirm() override;
  Handle<Node> ChooseContent(int count) override;
  void PlaceCard(Handle<Node> item, int count) override;
  Task<> PlayEffect() override;
  Handle<JouneryPhotosRewardView_Item> AddCard() override;
};

// The flying pack of the hero shop.
class HeroFlyRewardView final : public FlyRewardView {};

}  // namespace thornvale
