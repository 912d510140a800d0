#pragma once

#include <deque>
#include <vector>

#include "activities/genie_wish/views/genie_wish_item.h"
#include "ui/layer_bases.h"

namespace engine {
class Skeleton;
class Tween;
}  // namespace engine

namespace thornvale {

class IGenieWishDataModule;

// The genie's wishes: the wish item held, the grid of gifts with what of each waits, a wish and a
// collect button. A wish's answer flies its gifts from the genie into their cells; collecting
// flies every waiting gift away and empties the grid.
class GenieWishView : public BaseToast, public IGenieWishFlyPool {
 public:
  static constexpr float ExchangeRecoverTime = 10;
  static constexpr float ReceiveRecoverTime = 10;
  static constexpr int ORA_TASK_ID = 50020012;

  Handle<GenieWishFly> Dequeue() override;
  void Enqueue(Handle<GenieWishFly> fly) override;
  Handle<Node> GetOrigin() const override { return _flyBeginPos; }
  Handle<Node> GetTarget() const override { return _flyEndPos; }
  Handle<GenieWishItem> GetItem(int itemId) const override;

 protected:
  // The view that every opener uses holds the wish button down to wish again and again, and hides
  // the HUD while it is open.
  virtual bool IsMain() const { return false; }

  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;
  // The back key closes the rules over the wishes first, as their own buttons do.
  void OnEscape() override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void handleEvent(const EventObject& event) override;

 private:
  void RefreshCount();
  void RefreshItems(bool first);
  void SetExchangeBtn(bool enable);
  void SetReceiveBtn();
  void SetEffects(bool idle);
  void Tips();
  void CloseTips();
  void PlayHand();
  void OnExchangeBtn();
  void WithoutWishItem();
  void Shake();
  void OnReceiveBtn();
  void OnCloseBtn();
  void OnWish(const EventObject& event);
  void OnCollect();
  void ArrowToCollect();
  void PlayReceiveFlies();
  void PlayIdle();
  void UpdateHeldPress(float seconds);
  bool Collectable() const;
  void Click(const std::string& button, const std::string& param = {});
  void StopTween(Ref<engine::Tween>& tween);

  Handle<Text> _scoreTxt;
  Handle<Button> _clickBtn;
  Handle<Button> _clickBtn2;
  Handle<Button> _exchangeBtn;
  Handle<Button> _receiveBtn;
  Handle<Node> _panelRoot;
  Handle<Node> _gridRoot;
  std::vector<Handle<GenieWishItem>> _items;
  Handle<engine::Skeleton> _roleSkeletonGraphic;
  Handle<engine::Skeleton> _hand;
  Handle<Node> _flyBeginPos;
  Handle<Node> _flyEndPos;
  Handle<Node> _tipRoot;
  Handle<Node> _effectGo1;
  Handle<Node> _effectGo;
  Handle<Node> _Image1;
  Handle<Node> _bg;

  std::vector<Handle<GenieWishFly>> _flyList;
  std::deque<Handle<GenieWishFly>> _flyQueue;
  Ref<engine::Tween> _exchangeTween;
  double _exchangeTime = -ExchangeRecoverTime;
  Ref<engine::Tween> _receiveTween;
  double _receiveTime = -ReceiveRecoverTime;
  Ref<engine::Tween> _exchangeSeq;
  Ref<engine::Tween> _receiveSeq;
  Ref<engine::Tween> _shakeTween;
  Ref<engine::Tween> _handTween;
  bool _firstOpen = false;
  float mLongTimer = 0;
  bool mIsLongClick = false;
  bool mIsStarButtonDown = false;
  // The zoom that the glide to the lamp left, to go back to at the closing.
  float _zoomBeforeGlide = 0;
};

// The genie wish view that the wish building, its arrow and the HUD open.
class GenieWishView_0 : public GenieWishView {
 protected:
  bool IsMain() const override { return true; }
};

}  // namespace thornvale
