#pragma once

#include <optional>
#include <vector>

#include "characters/reward/role_dress.h"
#include "ui/base_item.h"
#include "ui/layer_bases.h"

namespace engine {
class Sequence;
}

namespace protos {
struct Elves;
}

namespace thornvale {

struct Item_items;

// One waiting elf in the pier's list: its reward, its points and whether it can be served.
class ElvesOrder : public BaseItem {
 public:
  void SetData(const Ref<protos::Elves>& value, Callback<void(int)> act, int wayPrimaryKey);
  void ScaleChanged(bool isBig);
  void DeleteOrder();
  int WayPrimaryKey() const;

 private:
  Ref<protos::Elves> _elves;
  Callback<void(int)> _action;
  bool _isBig = false;
  Ref<engine::Sequence> _sequence;
};

// The pier's orders: the player beside the waiting elves, the selected elf's wish, and the track.
// Opened with an elf's character id to select that elf.
class ElvesFeedView : public BaseDialog {
 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  void refreshRighOrder();
  void refreshElves();
  void SetTalkInfo();
  void SetGiveBtnState(int curCount);
  void RefreshPlayer();
  void clickOrder(int wayPrimaryKey);
  void OnGiveBtnClick();
  void OnDeleteOrderClick();
  void needIconClick();
  void OnAwaitBtnClick();
  void OnOrdersChanged();
  void ShowStageTip();
  void ChooseSlot();
  void SendRequest();
  void BuyAndSend();
  bool RepeatsTheLastOrderTap();
  void NoteNewcomerInItsPlace();
  // The selected elf's figure beside its wish. The view does not show it as it opens.
  void SetElvesModule();

  int _wayPrimaryKey = 0;
  Ref<protos::Elves> _elvesData;
  std::vector<Ref<protos::Elves>> _allElvesData;
  Ref<Item_items> itemData;
  bool _buyState = false;
  int buyItemNum = 0;
  int consumeDiamond = 0;
  std::vector<Handle<ElvesOrder>> _orders;
  std::optional<double> _lastOrderTapAt;
  RoleDress _elfModel;
};

}  // namespace thornvale
