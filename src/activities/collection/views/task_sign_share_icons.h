#pragma once

#include "hud/strip/icon_view.h"

namespace engine {
class Button;
}

namespace thornvale {

class RedNode;

// An icon of the task board's kind: its button and the badge of a red node's count.
class TaskCountIcon : public ActivityIconBaseView {
 public:
  void Fields(auto& visit) { visit("mainBtn", mainBtn); }

  ActivityIconKey Key() const override { return ActivityIconKey::AccountTask; }
  bool IsRedState() const override { return _redCount > 0; }
  void Dispose() override;

 protected:
  // Listens to the node's count in place of whoever listened before.
  void BindButtonAndBadge(const char* redPath);
  virtual void OnToBattleBtnClick() = 0;

  Handle<engine::Button> mainBtn;

 private:
  void OnChangeTaskDailyRedNum(const RedNode& node);

  const char* _redPath = nullptr;
  int _redCount = 0;
};

// The account task board's icon, while its registered activity runs; its badge counts what can be
// claimed there. Hosts other than the strip call Init.
class ActivityTaskIcon : public TaskCountIcon {
 public:
  bool IsOpen() const override;
  void Initialize(BaseHud& baseView) override;
  // Shows the button as the board's state says; true while something waits to be claimed.
  bool Init();

 private:
  void OnToBattleBtnClick() override;
};

// The collection of tasks and sign-ins, open with the board or while the hub offers a sign-in or
// the daily tasks.
class ActivityTaskSignCollectIcon : public TaskCountIcon {
 public:
  bool IsOpen() const override;
  void Initialize(BaseHud& baseView) override;
  void handleEvent(const EventObject& event) override;

 protected:
  void SubscribeEvents(EventSystem& events) override;
  void UnSubscribeEvents(EventSystem& events) override;

 private:
  void OnToBattleBtnClick() override;
};

// The newbie sign-in's icon, which is never open.
class SevenClickIcon : public ActivityIconBaseView {
 public:
  void Fields(auto& visit) { visit("mainBtn", mainBtn); }

  ActivityIconKey Key() const override { return ActivityIconKey::SevenClick; }
  bool IsOpen() const override { return _isOpen; }
  void Initialize(BaseHud& baseView) override;
  void Dispose() override;
  void Refresh() {}

 protected:
  void SubscribeEvents(EventSystem& events) override;
  void UnSubscribeEvents(EventSystem& events) override;

 private:
  void OnBtnClicked();

  Handle<engine::Button> mainBtn;
  std::string _guideGroupStr;
  bool _isOpen = false;
};

// The way to lay out the island for a picture to share, from the level of its unlock; its marker
// stays until the first tap on this device.
class ShareIcon : public ActivityIconBaseView {
 public:
  void Fields(auto& visit) {
    visit("_mainBtn", _mainBtn);
    visit("_rednode", _rednode);
  }

  ActivityIconKey Key() const override { return ActivityIconKey::ShareIcon; }
  bool IsOpen() const override;
  void Initialize(BaseHud& baseView) override;
  void Dispose() override;

 private:
  void OnValentinesDayBtnClick();

  Handle<engine::Button> _mainBtn;
  Handle<Node> _rednode;
  int unlocklevel = 1000;
};

}  // namespace thornvale
