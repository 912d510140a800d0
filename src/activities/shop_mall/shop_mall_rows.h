#pragma once

#include <vector>

#include "core/prelude.h"
#include "core/singleton.h"
#include "protos/fwd.h"
#include "tables/fwd.h"
#include "util/assets_entry.h"

namespace thornvale {

using ShopMallRows = std::vector<Ref<ShopMall_Data>>;

// The values of ShopMall_Data's columns. A feature with a shop of its own keeps its shop type.
enum class ShopType { NORMAL = 1 };
enum class ShopMallPageType { None = 0, Preference = 1, Gold = 2, Diamond = 3, SkinCoin = 4 };
namespace ShopMallType {
inline constexpr int Prefer = 1;
inline constexpr int Elf = 2;
inline constexpr int Currency_Box = 3;
inline constexpr int Currency_only = 4;
}  // namespace ShopMallType
namespace ShopMallBueType {
inline constexpr int Limited = 1;
inline constexpr int DailyRefreshTimes = 2;
inline constexpr int NoneLimited = 3;
inline constexpr int DailyRefresQueue = 4;
}  // namespace ShopMallBueType
namespace ShopMallPriceType {
inline constexpr int Paid = 2;
inline constexpr int Free = 3;
}  // namespace ShopMallPriceType

// The offers of the shop, grouped by shop.
class ShopMallCfg : public Singleton<ShopMallCfg> {
 public:
  ShopMallCfg();

  // The shop's rows of that page, by slot.
  ShopMallRows GetByPageType(ShopType shop, ShopMallPageType page) const;
  ShopMallRows GetByPageType(int shopType, int pageType) const {
    return GetByPageType(static_cast<ShopType>(shopType), static_cast<ShopMallPageType>(pageType));
  }
  // All of the shop's rows, by slot.
  const ShopMallRows& GetAll(ShopType shop);
  Ref<ShopMall_Data> Get(int id) const;
  // The row is sold in the store for real money.
  bool IsRMB(int id) const;

 private:
  std::map<ShopType, ShopMallRows> shopMalls;
};

// The price of a row: a currency and an amount, or none where the text has not two parts.
std::optional<AssetsEntry> ShopMallPrice(const ShopMall_Data& row);
// The row's limit, for the kinds that have one.
std::optional<int> ShopMallLimit(const ShopMall_Data& row);
// A purchase with a blank price is a free pack, taken without the store.
bool IsFreePurchase(const ShopMall_Purchase& row);

// The shop's requests, and the walks along its chains of offers.
class ShopMallNetHelper {
 public:
  using BuyCb = Callback<void(std::vector<AssetsEntry>)>;

  // Asks the server again for the player's purchases of the shop.
  static void Refesh();
  static void Buy(const Ref<ShopMall_Data>& row, BuyCb cb);

  // Which of a slot's rows the shop shows; the rows come by NeedLevel down, then by id.
  static Ref<ShopMall_Data> filterItemToShow(const ShopMallRows& rows);
  // The first row after this one not bought today, or none.
  static Ref<ShopMall_Data> FilterDailyQueue(const Ref<ShopMall_Data>& row);
  // The first row after this one never bought, or the chain's last.
  static Ref<ShopMall_Data> FilterNoLimitQueue(const Ref<ShopMall_Data>& row);
  // This row while it has purchases left, else the first one after it that has.
  static Ref<ShopMall_Data> FilterLimitd(const Ref<ShopMall_Data>& row, int buyTimes);
  // The row whose NextId names this one.
  static Ref<ShopMall_Data> PrevCfg(const Ref<ShopMall_Data>& row);
};

// The player bought the row on an earlier day, as the shop counts days.
bool BoughtBeforeToday(const protos::ShopMall& record);

// One offer, with the player's purchases of it.
struct ShopMallCardModel {
  explicit ShopMallCardModel(int cid);

  bool IsDisplay() const;
  bool InBuyTime() const;
  bool IsLimitBuy() const;
  int GetLimitEndBuyTimes() const;
  // Reads the player's purchases of the row again.
  void Refresh();

  Ref<ShopMall_Data> cfgData;
  Ref<protos::ShopMall> serveData;  // None before the first.
};

}  // namespace thornvale
