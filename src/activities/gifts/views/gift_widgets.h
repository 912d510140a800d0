#pragma once

#include <string>

#include "ui/base_item.h"
#include "ui/input/button_sightings.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace thornvale {

// The base of a pack's cell in the gift shops: its background, its buy button with the price or the
// free label, the countdown to the daily renewal of a free pack taken today, and the progress of a
// picture being fetched.
class GiftItemTemplate : public BaseItem {
 public:
  int RecordTemplate() const { return _recordTemplate; }
  // Shows the pack of that purchase row on that background; `isPay` tells a free pack was taken.
  void SetUIJsonInfo(const std::string& bg, int purchaseId, bool isPay, const std::string& price);
  void LoadPic();
  void ShowRawImage();
  void handleEvent(const EventObject& event) override;

  std::string Price;
  std::string bgImageUrl;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  virtual void Init() = 0;
  virtual void OnBuyBtnClick() = 0;

  Handle<Image> _bg;
  Handle<Button> _buyBtn;
  Handle<Node> _timer;
  Handle<Text> _timerTxt;
  Handle<Text> _buyPriceTxt;
  Handle<Node> _downloadingRoot;
  Handle<Text> _progressTex;
  int _recordTemplate = 0;

 private:
  ButtonSightings _buySeen;
};

// A page's dot in the paged views; its chosen look shows while its page is the current one.
class ActivityGiftDotItem : public BaseItem {
 public:
  void SetChoose(bool isChoose);

 protected:
  void Awake() override;

 private:
  Handle<Image> _choose;
};

// One reward of a limited offer: its icon, its count and, for an item, where it is got.
class GiftItem : public BaseItem {
 public:
  void SetData(const std::string& data);
  static void SetData(Handle<Node> go, const std::string& data);
  void OnClick();

  int type = 0;
  int id = 0;
  int count = 0;
  int weight = 0;

 private:
  void ParseData(const std::string& data);
};

// Whether a name from the server can stand for a picture or a template: a bare name, never a path.
bool IsBareName(const std::string& name);

}  // namespace thornvale
