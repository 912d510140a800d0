#pragma once

#include <cstdint>

#include "buildings/tags/tag_shortcuts.h"
#include "engine/input/sightings.h"
#include "util/assets_entry.h"

namespace engine {
class Camera;
}

namespace thornvale {

class Animal;

// Over a fed animal: the food it wants, held against needed, fed at a tap or bought for diamonds
// when short; after a meal, the time until it is hungry again and the price of not waiting. The
// animal drives it from its own states.
class AnimalActionTagLogic final : public ViewBindEntityLogic<AnimalActionTagData> {
 public:
  static constexpr float kReleaseSeconds = 3;
  static constexpr int kSpeedUpFormula = 2;

  // Shows the need; (0, 0, 0) changes nothing.
  void SetData(const AssetsEntry& asset);
  // When it is hungry again, in Unix seconds; below 1 no countdown runs. A rest still to come
  // shows its food with the time left, beside the price of not waiting.
  void SetFeedEndTime(int64_t seconds);
  bool ResNotEnough() const { return mEflId > 0 && mSid > 0 && mCurrCnt < mNeedCnt; }
  void ShowTip();
  void OnClickFeed();
  // Hides what it shows, the entity staying.
  void TempHideEntity();

 protected:
  void OnInitComponent() override;
  void OnShow(const Ref<AnimalActionTagData>& data) override;
  void OnHide(bool isShutdown, const Payload& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void SubscribeEvent(EventSystem& eventSystem) override;
  Vec3 GetOffset() override;

 private:
  void TakeTapsOnTheTail();
  void SetCount(int current, int need);
  void Countdown();
  void OnSpeedUpClick();
  void OnFoodClick();
  void FollowWhatWalks();
  Rect FoodArea() const;
  static bool SlidUnderThePointer(const engine::Sightings& sightings);
  void OnFed(const EventObject& event);
  void OnSpedUp(const EventObject& event);
  void BuyMissing(int missing, bool affordable, int discounted);
  void HoldTaps();
  Task<> Release();
  Handle<Animal> TheAnimal() const;
  bool WaitsForFood() const;
  void TellTheAnimal(int64_t nextFeedTime, bool fed);

  Handle<Node> _timeGoRepairingNode;
  Handle<Node> _timeGoComplateNode;
  Handle<Text> _diamondTxt;
  Handle<Image> _icon;
  Handle<Text> _itemCount;
  Handle<Node> mRepairingNode;
  Handle<Node> mTimeFrameNode;
  Handle<Node> mSpeedUpNode;
  Handle<Image> _icon_bg;
  Handle<Text> _timeTxt;
  Handle<Image> _timeProgress2;
  Handle<Button> _speedUpBtn;
  // Where the price of not waiting and the food, which walk with the animal, stood lately.
  engine::Sightings _speedUpSeen;
  engine::Sightings _foodSeen;

  int mSid = 0;
  int mEflId = 0;
  int mItemId = 0;
  int mNeedCnt = 0;
  int mCurrCnt = 0;
  int mLastUpdateCount = -1;
  int64_t _feedEndTime = 0;
  int64_t _hadRepairTime = 0;
  Vec2 spriteSize{0};
  Handle<Camera> _mainCamera;
  bool mSendMsg = false;
  Task<> _release;
};

}  // namespace thornvale
