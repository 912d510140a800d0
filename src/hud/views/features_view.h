#pragma once

#include "core/goto_manager.h"
#include "hud/hud_layer_buttons.h"
#include "hud/views/hud_layer_parts.h"
#include "ui/layer_bases.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace thornvale {

class RedNode;

// The HUD's buttons of the home island: the warehouse and its gauge, the farm store, the heroes,
// the orders and the ship, the photo album, and the feature buttons that it hosts.
class FeaturesView : public BaseHud {
 public:
  // Of the node with that binder id; zero while the view is closed.
  static Vec3 GetCommonTargetPosition(int binderId);
  static Handle<Node> GetDropTargetObj(int binderId);
  // The buttons that stand beside the warehouse's.
  int GetFeatureBtnActiveNum() const;
  // Goes on to a feature that a jump led to before the island had loaded.
  void OpenView(GameFunc viewType);
  void refreshPhotoCardIcon();

  // Handlers of buttons that the template may carry.
  void OnToBattleBtnClick2();
  void OnShipOrderBtnClick();
  void OnOrderBtnClick();
  void OnShopBtnClick();
  void OnChangedModeBtnClick();
  void OnMailBtnClick();
  void OnActBtnClick();
  void OnSkinButtonClick();
  void OnGmBtnClick();

 protected:
  void InitUI() override {}
  void onOpen(const Payload& arg) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void onClose() override;
  void handleEvent(const EventObject& event) override;

 private:
  void FindWidgets();
  void FollowIslandRow();
  void RegisterRedDots();
  void ClearRedCallbacks();
  void BindUnlocks();
  void WireButtons();
  void ShowBuiltButtons();
  void BindEvents();
  void OnFarmStoreRed(const RedNode& node);
  void OnHeroRed(const RedNode& node);
  void OnWareHouseRed(const RedNode& node);
  void OnBluePrintTap();
  void OnPetsTap();
  void OnWareHouseTap();
  void ShipOrderEntry();
  void Jump();
  void GoShipOrder();
  void SetBtnState(bool isLock);
  void ResetBtnState();
  void TweenShowOrHide(bool isShow);
  void CheckOrderState();
  void SignalOrderLock();
  void BumpDroppedNode(int binderId);
  void OnRecordSaved(const EventObject& event);
  void OnHeroListClosed();

  Handle<Node> _rightRoot, _rightDownRoot, _leftDownRoot, _upRoot;
  Handle<Button> _petsBtn, _bluePrintBtn, _skinBtn, _photoBtn, _wareHouseBtn, _orderBtn,
      _shipOrderBtn, _shopBtn, _exploreBtn;
  PhotoAlbumButton _photo;
  WareHouseGauge _gauge;
  Vec2 _rightShown{}, _rightDownShown{}, _leftDownShown{}, _upShown{};
  bool _uiShown = true;
  bool _farmBuildUnlocked = false;
  bool _isPlayPartical = true;
  int rankRedFlag = 0;
  std::vector<Handle<Button>> btns;
  HostedButtons _hosted;
  Handle<Node> _hostedRow;
  Vec2 _hostedRowPlace{};
};

}  // namespace thornvale
