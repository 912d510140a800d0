#pragma once

#include <vector>

#include "core/goto_manager.h"
#include "guide/arrow_helper.h"
#include "hud/hud_layer_buttons.h"
#include "hud/views/hud_layer_parts.h"
#include "ui/layer_bases.h"

namespace engine {
class Button;
class Image;
class Text;
class Tween;
}  // namespace engine

namespace thornvale {

class RedNode;

// The HUD's buttons that every island has: the way to the island instances, mail, settings in a
// sliding tray, edit mode, and, away from home, the warehouse and the heroes.
class CommonView : public BaseHud, public IHandleView {
 public:
  static constexpr int kMainIsland = 100000;

  // Of the node with that binder id; zero while the view is closed.
  static Vec3 GetCommonTargetPosition(int binderId);
  // The same where the node stands now, even while the HUD is away.
  static Vec3 GetDropTargetPosition(int binderId);
  static Handle<Node> GetDropTargetObj(int binderId);
  static bool IsOnlineRewardShow();
  static bool IsElfTempleShow();

  // The way to the island instances is still being unlocked before the player's eyes.
  bool IsPlayingAnimation() const;
  void OpenView(GameFunc viewType);
  void RefreshGenieWishIcon();
  void refreshDuplicate();
  void refreshPhotoCardIcon();
  void ShowUnclockAni();
  bool Handle_To_Node(const std::vector<std::string>& nodeNames,
                      const ArrowSetting& setting) override;

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void onClose() override;
  void OnRegEvent() override;
  void subscribeEvents(EventSystem& events) override;
  void handleEvent(const EventObject& event) override;

 private:
  void PlaceHelloItem();
  void InitializeHostedIcons();
  void DisposeHostedIcons();
  void RefreshGenieWishScore();
  void CheckDuplicateUnlocked();
  void HideLockDecorations();
  void WireButtons();
  void UnwireButtons();
  void RefreshMailBadge(Vec2 offset);
  void SetFaceBookRedState();
  void ShowBindHint();
  void RefreshLeftRed();
  void RegisterRedDots();
  void LayOutByIsland();
  void UpdateDuplicateEntrance();
  void RefreshDuplicateText();
  void OnDuplicateShowBtnClick();
  void OnMailTap();
  void OnEditTap();
  void OnSettingsTap();
  void OnWareHouseTap();
  void OnPetsTap();
  void refreshTreasureIcon();
  Vec3 TrayTarget(bool open);
  void ChangedShowOrHideGift(bool isShow, bool isTween, Callback<> callBack = {});
  void SetIsShowSlider(bool open);
  void SlideHud(bool show);

  Handle<Node> _upRoot, _leftDownRoot, _rightDownRoot, _emptyTran, _leftRed, _bindRedTip,
      _wareHouseProgressRoot;
  Handle<Button> _duplicateShowBtn, _mailBtn, _changedModeBtn, _wareHouseBtn, _petsBtn, _showIcon,
      _hideIcon, _messageBtn, _photoBtn, _treasureBtn, _settingsBtn, _worldMapBtn;
  Handle<Node> mDuplicateShowBtn_Dark, mDuplicateShowBtn_Txt, mDuplicateShowBtn_lock,
      mDuplicateShowBtn_FX;
  PhotoAlbumButton _photo;
  WareHouseGauge _gauge;
  std::vector<Handle<Component>> _hostedIcons;
  HostedButtons _hosted;
  bool mHasFinishDuplicateGuide = false;
  int64_t mShowDuplicateUnlockTime = 0;
  int mUpdateInterval = 0;
  bool _duplicateShowBtn_activeSelf = true;
  bool _isShowSlider = false;
  Ref<Tween> _tween;
  Vec2 _cacheOriginSliderPosition{};
  struct SlidingGroup {
    Handle<Node> group;
    Vec3 shown, hidden;
  };
  std::vector<SlidingGroup> _cacheHidePosition;
  int _mailRedNumber = 0;
  bool _isShow = true;
};

}  // namespace thornvale
