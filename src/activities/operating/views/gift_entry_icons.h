#pragma once

#include <span>

#include "hud/strip/icon_view.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace thornvale {

class IBlindBoxActivityImp;
class IIceGiftNewImp;
class ISdkService;
class RedNode;
class SixgridactivityModule;
class ThreegridactivityModule;

// Shows or hides an icon of the strip's gift row, which then takes up the room that it needs.
void ShowGiftRowIcon(const Handle<Node>& icon, bool shown);

// An icon of the gift row that refreshes on a fixed set of events and opens its offer when tapped.
class GiftRowIcon : public GiftIconBaseView {
 public:
  void Dispose() override;

 protected:
  virtual std::span<const EventId> Refreshes() const = 0;
  void SubscribeEvents(EventSystem& events) override;
  void UnSubscribeEvents(EventSystem& events) override;
  // The button that the template names, or else the icon's own.
  void BindButton(Callback<> click);

  Handle<Button> mainBtn;
};

// The strip's icon of the hub's gift collection, with the collection's red count.
class ActivityCollectionIcon : public GiftRowIcon {
 public:
  void Fields(auto& visit) {
    visit("mainBtn", mainBtn);
    visit("rednode", rednode);
  }

  void Initialize(BaseHud& baseView) override;
  void Dispose() override;
  void ActivityCollectBtnShowHide();
  // The dot of the step gifts, lit while one of them has a free step.
  void refreshIconRedNode();
  void handleEvent(const EventObject& event) override;

 protected:
  std::span<const EventId> Refreshes() const override;

 private:
  void OnBtnClick();
  void OnOperatingGiftCenterRedNumberChange(const RedNode& node);

  Injected<IIceGiftNewImp> IceGiftNewImp;
  Injected<IBlindBoxActivityImp> BlindboxActivityImp;
  Injected<ThreegridactivityModule> _threegridactivityModule;
  Injected<SixgridactivityModule> _sixgridactivityModule;
  Handle<Node> rednode;
  int _redCount = 0;
};

// The strip's icon of the fishing gift while the fishing activity runs, with its countdown.
class FishingGiftNewIcon : public GiftRowIcon {
 public:
  void Fields(auto& visit) {
    visit("mainBtn", mainBtn);
    visit("fishingGiftNewRed", fishingGiftNewRed);
    visit("redCount", redCount);
    visit("timerText", timerText);
  }

  void Initialize(BaseHud& baseView) override;
  bool IsRedState() const override;
  void OnCheckFishingGiftNewIconState();
  void OnTimer(int timerId);
  void handleEvent(const EventObject& event) override;

 protected:
  std::span<const EventId> Refreshes() const override;

 private:
  void OnFishingGiftNewBtnClick();

  Ref<ISdkService> SdkService;
  Handle<Node> fishingGiftNewRed;
  Handle<Text> redCount;
  Handle<Text> timerText;
};

}  // namespace thornvale
