#pragma once

#include <string_view>
#include <vector>

#include "engine/input/pointer_event.h"
#include "ui/base_item.h"
#include "ui/common/tips/tip_data.h"
#include "ui/layer_bases.h"

namespace thornvale {

struct ShopMall_Purchase;
struct Skill_unitskillresult;

// The store pack of an elf that an island's duplicate sells: its discount, what it holds, its
// price and the time left. It closes once the elf has come.
class BuyElvesBuildingView : public BasePopup {
 public:
  // The packs that the character's sale lists, in order.
  static std::vector<Ref<ShopMall_Purchase>> getAssets(int chaid);

  void handleEvent(const EventObject& event) override;

 protected:
  void InitUI() override;
  void onOpen(const Payload& _object) override;
  void onClose() override;

 private:
  void OnBuyBtnClick();
  void OnCloseHandle();
  void dealWithReward();
  void ShowTimeLeft();

  Handle<Button> _btnClose;
  int _characterId = 0;
  Ref<ShopMall_Purchase> purchasedata;
};

// One skill of a pack's elf: its picture and what it does.
class BuyElvesBuildingTips : public baseObject {
 public:
  void SetData(const Ref<Skill_unitskillresult>& value);

 private:
  Handle<Text> _desc;
  Handle<Image> _img;
};

// A pack offer in a list: its discount, up to five rewards, its prices and a buy button, and the
// skills of its elf behind an info button.
class BuyElvesBuildingItem : public BaseItem {
 public:
  static constexpr int kSlots = 5;

  void SetData(const Ref<ShopMall_Purchase>& value, int index);
  // The skill lines are the children of that path, numbered from 0.
  void SetSkill(const std::vector<int>& skills,
                std::string_view linePath = "infoBtn/Tiproot/TipContent/BuyElvesBuildingTips");

  // How a reward's tip opens.
  TipTrigger tipTrigger = TipTrigger::Click;

 private:
  void setItem(Handle<Node> slot, int index, const struct AssetsEntry& reward);
  void OnBuyHandle();

  Handle<Text> _title;
  Handle<Button> _buyBtn;
  Handle<Text> _targetText;
  Handle<Text> _sourceText;
  int _rewardid = 0;
};

// Shows its tip for as long as it is pressed.
class BuyElvesBuildingTipBtn : public baseObject,
                               public PointerDownHandler,
                               public PointerUpHandler {
 public:
  void OnPointerDown(PointerEvent& event) override;
  void OnPointerUp(PointerEvent& event) override;

 private:
  Handle<Node> Tip();

  Handle<Node> _tiproot;
};

}  // namespace thornvale
