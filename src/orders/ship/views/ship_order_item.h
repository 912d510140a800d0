#pragma once

#include "orders/ship/ship_order_records.h"
#include "ui/base_item.h"

namespace engine {
class Animator;
}

namespace thornvale {

class ShipOrderDataModule;
struct PresentNeedItems;

// One of the four slots of the ship: a good and the player's stock of it, with buttons to load it
// from stock, to buy what is missing first, to load it with a ticket, or to drop it for another.
class ShipOrderView_ItemScript : public BaseItem {
 public:
  static constexpr float kLockSeconds = 5;

  // The feature whose rewards hold the tickets, from its register.cpp: a player without a ticket
  // is led to it while it runs.
  static void SetTicketSource(bool (*runs)(), void (*open)());

  void Refresh(Ref<BigOrder_ConsumableData> data, Ref<ShipOrderDataModule> module,
               bool isInitialize = true, bool isRemove = false);
  void Release();
  // Redraws the buttons with `deduct` tickets counted as spent already.
  void SetButton(int deduct);
  void SendTryFinishConsumable_C(bool isticket);
  void currencyButtonHandler();
  void RecordNeedItem(PresentNeedItems& needs) const;
  void RefreshItem() { SetData(_consumableData); }
  // The counts and buttons, after the stock has changed.
  void RedrawStock();
  void SetFlyTargetTran(Handle<Node> start) { _flyRootStartTran = start; }
  Ref<BigOrder_ConsumableData> ConsumableData() const { return _consumableData; }
  bool IsLocked() const { return requestLock; }
  int Missing() const;

  void handleEvent(const EventObject& eventObject) override;

  int buyItemNum = 0;
  int consumeDiamond = 0;

 protected:
  void OnDisable() override;

 private:
  void FindNodes();
  void WireButtons();
  void SetData(Ref<BigOrder_ConsumableData> data);
  void ShowCounts(int owned, int wanted);
  void PriceMissing();
  void WireIconJump();
  void shipmentButtonHandler();
  void ticketButtonHandler();
  void OfferTickets();
  void BuyMissingAndLoad();
  void ScoreTheLoad() const;
  void cancelButtonHandler();
  void unableSubmit(bool value);
  void HideButtons();
  Task<> EncasementProgress(Ref<BigOrder_ConsumableData> newData, bool isRemove);
  Task<> PlayAnimation(std::string name);
  Task<> PlayFlyAnimation();
  void CloseIfOrderDone() const;

  Ref<BigOrder_ConsumableData> _consumableData;
  Ref<ShipOrderDataModule> _shipOrderDataModule;
  Handle<Node> _flyRootStartTran;
  bool requestLock = false;
  bool islock = false;
  // Of the running safety timer of the lock.
  int _lockSerial = 0;
  Routines _routines;

  Handle<Node> itemInfo, encasementTran, boxCap, flyRoot, completeImage;
  Handle<Image> itemIcon, ItemBg, packedIcon;
  Handle<Text> count, count1, currencyNumText, ticketNumText;
  Handle<Node> currencyIcon;
  Handle<Button> shipmentButton, currencyButton, ticketButton, cancelButton;
  Handle<Animator> animatorRoot;
};

}  // namespace thornvale
