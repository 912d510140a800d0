#pragma once

#include <string>

#include "engine/input/pointer_event.h"
#include "engine/scene/node.h"
#include "ui/base_item.h"
#include "ui/common/tips/tip_data.h"

namespace engine {
class Tween;
}

namespace thornvale {

struct PhotoCard_CardPack;

// What the card-pack tip tells of one pack: its stars, picture, two descriptions and how many
// cards it holds.
struct JouneryPhotosShopView_TipData {
  TipTrigger Trigger{};
  TipDirection Direction{};
  std::string TitleKey;
  int cardPackageId = 0;
  int showtime = 0;
  float PosOffect = 0;
  // Looked up from the id when left empty.
  Ref<PhotoCard_CardPack> cardPack;
  std::string numTxt;
  Callback<> CloseCallBack;

  int star() const;
  std::string cardPackageIcon() const;
  std::string ContentKey1() const;
  std::string ContentKey2() const;
  std::string baseNum() const;
  int packKind() const;
  // The inline picture that stands between the two descriptions.
  std::string GetStarSpriteName() const;
  // Fills the pack's row and count from its id.
  void LookUp();
};

// The one card-pack tip on the screen.
class JouneryPhotosShopView_Tip : public BaseItem {
 public:
  static constexpr float kLeastHeight = 350;

  void SetData(const JouneryPhotosShopView_TipData& tipData, Handle<Node> targetRect);

 protected:
  void Awake() override;

 private:
  void Place();

  JouneryPhotosShopView_TipData _tipData;
  Handle<Node> _targetRect;
};

// Opens the card-pack tip on a tap, or while pressed, on the node it sits on. One such tip shows at
// a time, and a common tip closes it.
class JouneryPhotosShopView_TipControl : public baseObject,
                                         public PointerClickHandler,
                                         public PointerDownHandler,
                                         public PointerUpHandler {
 public:
  static constexpr char kTipPath[] = "Prefab/UI/_Common/Tips/JouneryPhotosShopView_Tip";

  void SetTip(JouneryPhotosShopView_TipData tipData);
  void SetTrigger() { _isUse = true; }
  void RemoveListeners() { _isUse = false; }
  void Show(float duration);
  void ShowClick() { FunClick(); }
  void OnClick() { FunClick(); }
  void OnBtnDown() { LoadTip(); }
  void OnBtnUp() { DisposeTip(); }
  void DisposeTip();
  static Handle<JouneryPhotosShopView_Tip> TipView();
  static void CloseTip();

  void OnPointerClick(PointerEvent&) override;
  void OnPointerDown(PointerEvent&) override;
  void OnPointerUp(PointerEvent&) override;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  bool OpensOn(TipTrigger trigger) const { return _isUse && _tipData.Trigger == trigger; }
  void FunClick();
  void LoadTip();
  void StartAutoClose();
  void OnTouch();

  JouneryPhotosShopView_TipData _tipData;
  bool _hasData = false;
  int _disposeTime = 5;
  bool _isUse = false;
};

// The card packs' kind of tip among TipKinds: on a node, the tip of the pack with that id.
void AttachCardPackTip(Handle<Node> node, int cardPackId, TipDirection direction,
                       TipTrigger trigger);
void DetachCardPackTip(Handle<Node> node);

}  // namespace thornvale
