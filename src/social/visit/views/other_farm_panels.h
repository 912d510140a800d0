#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "ui/base_item.h"

namespace thornvale {

class IOtherBuildFarmDataModule;
class OtherFarmBlackListEnScroll;
class OtherFarmMessageBoardEnScroll;
class OtherFarmMyMessageEnScroll;
class OtherFarmVisitRecordEnScroll;

// A badge on a row of another player that shows in turn what can be done for them: 1 help them,
// 2 a red packet waits for a like.
class OtherFarmTip : public BaseItem {
 public:
  static constexpr float kSecondsATag = 3;

  void SetData(int64_t uid, std::vector<int> tags);

 protected:
  void Update() override;

 private:
  void ShowTag();

  std::vector<int> numbs;
  int _currentIndex = 0;
  float count = 0;
};

// One tab of the visit center: it loads its list afresh each time it is chosen.
class OtherFarmPanel : public BaseItem {
 public:
  virtual void OnOpen() = 0;
  virtual void OnClose() {}
};

// The player's own board: their head, their welcome text and its editor, the lucky money held,
// and the comments that visitors left.
class OtherFarmMessageBoard : public OtherFarmPanel {
 public:
  void OnOpen() override;
  void OnClose() override;
  void Refresh();
  void SetWelcomMsg(const std::string& value);
  // The center's own label of the welcome text, above the tabs: the board's comments have labels
  // of that name too.
  void ShowWelcomeIn(Handle<Text> label) { _myText = std::move(label); }
  Task<std::string> ChangeWelcomMsg(std::string content);

 private:
  void EditWelcome();
  // Whether the text was taken, for the input popup.
  Task<bool> ChangeWelcomMsgDone(std::string content);

  Handle<Text> _myText;
  std::string _welcomeMsg;
  Routines _routines;
};

template <class List>
class OtherFarmListPanel : public OtherFarmPanel {
 public:
  void OnOpen() override;

 private:
  Routines _routines;
};

class OtherFarmMyMessage final : public OtherFarmListPanel<OtherFarmMyMessageEnScroll> {};
class OtherFarmVisitRecord final : public OtherFarmListPanel<OtherFarmVisitRecordEnScroll> {};
class OtherFarmBlackList final : public OtherFarmListPanel<OtherFarmBlackListEnScroll> {};

}  // namespace thornvale
