#pragma once

#include <string>
#include <vector>

#include "player/currency_data.h"
#include "player/item_data.h"

namespace thornvale {

struct AllOwnerParam {
  void AddItem(const Ref<protos::Item>& item) { items.push_back(item); }
  void AddItem(const ItemList& more) { items.insert(items.end(), more.begin(), more.end()); }
  void AddCurrency(const Ref<protos::Currency>& currency) { Currencies.push_back(currency); }
  void AddCurrency(const CurrencyList& more) {
    Currencies.insert(Currencies.end(), more.begin(), more.end());
  }

  ItemList items;
  CurrencyList Currencies;
};

// Whether the gains fly to the HUD, and from where.
struct FlyParam {
  bool DoFlyAnim = false;
  Vec2 ScreenOriginPos;
  bool isWorldPos = false;
};

// Has the server grant a reward that comes with no request of its own. Boxes are opened here.
class AllOwner {
 public:
  // Is not called when the request fails.
  using Granted = Callback<void(const Ref<protos::AllOwner_S>&)>;

  struct BoxDraw {
    std::vector<Ref<protos::IdNum>> items;
    std::vector<Ref<protos::IdNum>> currencies;
    std::vector<Ref<protos::IdNum>> others;
  };

  // The items and currencies of a "kind_id_count|..." text.
  static void GetAll(const std::string& getStr, Granted cb = {}, const FlyParam& DoFlyAnim = {});
  static void GetAll(const AllOwnerParam& all, Granted cb = {}, const FlyParam& DoFlyAnim = {});
  // By weight, and no part twice.
  static BoxDraw RandomGetFromItemBox(int cid);
};

}  // namespace thornvale
