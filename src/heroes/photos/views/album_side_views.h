#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/input/pointer_event.h"
#include "protos/fwd.h"
#include "ui/base_item.h"
#include "ui/layer_bases.h"

namespace thornvale {

class ActivityGiftDotItem;
class JouneryAlumnTip;
class JouneryPhotosMainView;
struct PhotoCard_Config;

// Pages side by side that a swipe or a step slides one page width at a time.
class JouneryIntroduceDrag : public Component, public PointerDownHandler, public PointerUpHandler {
 public:
  static constexpr float kSlideSeconds = 0.5f;

  float _dragDistance = 100;
  float directionLength = 1920;
  std::vector<Handle<Node>> _actitems;
  Callback<void(int)> DragCallback;

  void Fields(auto& visit) {
    visit("dragDistance", _dragDistance);
    visit("directionLength", directionLength);
    visit("pages", _actitems);
  }

  // 1 steps back a page; any other value on.
  void MoveData(int direction);
  void MoveToIndex(int index);
  void resetPosition();
  int CurrentIndex();
  int Total() const { return static_cast<int>(_actitems.size()); }
  bool CanLeft() const { return _canLeft; }
  bool CanRight() const { return _canRight; }
  bool IsAnimEnd() const { return isAnimEnd; }

  void OnPointerDown(PointerEvent& event) override { _dragX = event.position.x; }
  void OnPointerUp(PointerEvent& event) override;

 protected:
  void Awake() override;

 private:
  void ClampIndex();
  void Slide();
  void SlideEnded() { isAnimEnd = true; }
  // The pages move together: the slide ends with the last one's tween, one page or many.
  bool IsLastPage(size_t i) const { return i + 1 == _actitems.size(); }

  float _dragX = 0;
  int _curindex = 0;
  int _total = 0;
  bool _canLeft = false;
  bool _canRight = false;
  bool isAnimEnd = true;
  int direction = 0;
};

// The album's introduction: pages the player swipes or steps through, a dot each.
class JouneryPhotosIntrView : public BaseDialog {
 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  void OnPage(int index);
  void RefreshButtons();

  static constexpr char _countDotPath[] = "Prefab/UI/ActivityGift/ActivityGiftDot";
  Handle<JouneryIntroduceDrag> _drag;
  std::vector<Handle<ActivityGiftDotItem>> _dots;
};

// One photo shown large.
class JouneryPhotosOverView : public BaseDialog {
 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
};

// The notice that the album is ending, leading to it.
class JouneryPhotosTimeUp : public BasePopup {
 protected:
  void InitUI() override;
  void onOpen(const Payload&) override {}
  void onClose() override;
};

// A notice with a confirm button, which leaves it open.
class JouneryPhotosNewView : public BaseDialog {
 protected:
  void InitUI() override {}
  void onOpen(const Payload& arg) override;
  void onClose() override;
};

// One album of the switcher, with how much of it is held; a closed one is marked so.
class JouneryAlumnTipItem : public BaseItem {
 public:
  void SetData(const Ref<PhotoCard_Config>& config, int index,
               const Ref<protos::PhotoGroupBean>& bean);
  void SetOwner(Handle<JouneryAlumnTip> tip) { _tip = std::move(tip); }

 private:
  void OnTap();

  Ref<protos::PhotoGroupBean> _bean;
  Handle<JouneryAlumnTip> _tip;
};

// The album switcher under the main view's albums button: an entry for each album run so far.
class JouneryAlumnTip : public Component, public PointerDownHandler, public PointerUpHandler {
 public:
  static constexpr float kWidth = 868;
  static constexpr float kEntryHeight = 170;
  static constexpr float kTallest = 680;
  static constexpr int kMostUnscrolled = 3;

  void InitData(Ref<JouneryPhotosMainView> owner);
  void CloseTip();
  Ref<JouneryPhotosMainView> MainScript() const { return _mainScript; }

  void OnPointerDown(PointerEvent&) override;
  void OnPointerUp(PointerEvent&) override {}

 private:
  Ref<JouneryPhotosMainView> _mainScript;
  std::map<int64_t, Handle<JouneryAlumnTipItem>> items;
};

// A tap shows the help for five seconds.
class JouneryTipText : public Component, public PointerClickHandler {
 public:
  static constexpr float kShownSeconds = 5;

  Handle<Node> _tips;
  void Fields(auto& visit) { visit("tips", _tips); }

  void OnPointerClick(PointerEvent&) override;
  void OnClose();

 private:
  Task<> HideLater();
};

// The help shows while it is pressed.
class JouneryTipGift : public Component, public PointerDownHandler, public PointerUpHandler {
 public:
  Handle<Node> _tips;
  void Fields(auto& visit) { visit("tips", _tips); }

  void OnPointerDown(PointerEvent&) override;
  void OnPointerUp(PointerEvent&) override;
};

}  // namespace thornvale
