#pragma once

#include <string>

#include "ui/layer_bases.h"

namespace engine {
class Sprite;
}

// Popups that present one thing with a picture. They are opened first, and then filled.
namespace thornvale {

struct PopUpCommonData {
  std::string title;
  std::string desc;
  std::string btnText;
  // Without one the icon stays as it is.
  Ref<Sprite> iconSprite;
  // The button runs it and leaves the view open.
  Callback<> callbackAction;
  Callback<> closeAction;
};

class PopUpCommonView : public BasePopup {
 public:
  void SetData(const PopUpCommonData& data);

 private:
  void InitUI() override;
  void onOpen(const Payload&) override { commondata = {}; }

  PopUpCommonData commondata;
};

// Starts from a fresh copy of its template at every opening.
class OneOffPopup : public BasePopup {
 protected:
  void InitUI() override;
  // Pops in.
  void onOpen(const Payload& arg) override;
  void onClose() override;
};

// Fades in, and closes when a touch ends.
class PopToast_1Icon1Text : public OneOffPopup {
 public:
  void SetTitle(const std::string& text);
  void SetIcon(Ref<Sprite> sprite);
  void SetDesc(const std::string& text);
  void UpdatePos(Vec3 position);

 private:
  void InitUI() override {}
  void onOpen(const Payload& arg) override;
  void OnUpdate(float, float) override;

  int64_t _openedInFrame = 0;
};

class PopUpCommonView_1Icon1Text : public OneOffPopup {
 public:
  void SetTitle(const std::string& title);
  void SetDesc(const std::string& desc);
  void SetIcon(Ref<Sprite> sprite);
};

// One icon in the middle, or two, and a go button.
class PopUpCommonView_2Icon1Text : public OneOffPopup {
 public:
  void SetTitle(const std::string& titleKey);
  void SetDesc(const std::string& descKey);
  void SetIconMid(Ref<Sprite> sprite);
  void SetIconLeftRight(Ref<Sprite> left, Ref<Sprite> right);
  void SetOnClickListener(Callback<> action) { mClickEvent = std::move(action); }

 private:
  void InitUI() override;
  void onClose() override;
  void ShowIn(const std::string& frame, Ref<Sprite> sprite);

  Callback<> mClickEvent;
};

}  // namespace thornvale
