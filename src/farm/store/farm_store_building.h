#pragma once

#include <string>

#include "core/prelude.h"
#include "core/singleton.h"
#include "protos/fwd.h"
#include "tables/fwd.h"
#include "util/assets_entry.h"

namespace thornvale {

class CursorBuilding;

// Puts a building from the farm store on the island: a new one, paid for once the player has
// chosen its place, or one from storage. The same cursor serves the skin shop's buildings, which
// are paid with an item.
class FarmStoreBuilding : public RefCounted, public Singleton<FarmStoreBuilding> {
 public:
  void SetData(CurrencyType currencyType, int currencyNum, int ownedCount, int currencyitem);
  // What a store cell's buy button starts: a new building at `price`, the player owning `owned`.
  void BuyFromStore(int cid, const AssetsEntry& price, int owned);
  void CreateNewCursorBuilding(const std::string& sid, int cid, int farmstoreDataID, bool isFirst,
                               int buyitemid);
  void CreateRollbackBuilding(const std::string& sid, int cid, bool isFirst);
  void InitCursorBuildingBtns();
  // A building whose feature keeps its state on its own route, from its register.cpp: once it is
  // bought, the store starts no guide and asks for no gift of the home island's buildings.
  static void AddKeptByItsFeature(int cid);

  int farmstoreDataID = 0;  // The store row of the purchase; 0 for a stored building.
  Ref<Ground_tile> lastdata;
  Vec3 lastPos{0, 0, 0};

 private:
  void CreateCursor(const std::string& sid, int cid, bool isFirst);
  void OnConfirm();
  void OnCancel();
  void OnTurn();
  void OnRemove();
  void EndCursor();
  void HoldBackKey();
  void LetGoOfCursor();
  void PayWithCurrency();
  void BuyMissingCurrency(CurrencyType currency, int missing);
  void SendStorePurchase();
  Vec3i BuildCursor();
  void PostStorePurchase(Ref<protos::BuildingBuyNew_C> request, int cid, Vec3i cell);
  void TakeOffUnbought(Vec3i cell);
  void SimulatePurchase(int cid);
  void PayWithItem();
  void PurchaseEffects(int cid);
  void FollowOn(int cid);
  void PlaceStoredBuilding(const Ref<Ground_tile>& row);
  void Finish();
  bool HasGoneOn() const;
  void WatchTapsOnTheWay();

  bool _buyNewOne = true;
  // A building was tapped while the purchase was on its way.
  bool _tappedOnTheWay = false;
  bool _watchesTaps = false;
  CurrencyType _currencyType = CurrencyType::UnKnow;
  int _currencyNum = 0;
  int _ownedCount = 0;
  bool _isReqBuy = false;
  int _currencyitem = 0;
  int _buyitemid = 0;
  Handle<CursorBuilding> _cursorBuilding;
  int _backKeyHold = 0;  // While a building is in hand.
  Rect _confirmedAt{};   // Where the pointer stood as the last building's tick was taken.
};

}  // namespace thornvale
