#pragma once

#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "core/prelude.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace thornvale {

class SkinShopData;

// What a skin shop price is paid with: a currency ("0" and its CurrencyType) or an item ("1" and
// its id, the skin coin in practice).
struct SkinPrice {
  std::string type;
  std::string id;

  bool IsItem() const { return type == "1"; }
  int Held() const;
  std::string Icon() const;
  bool operator<(const SkinPrice& other) const {
    return std::tie(type, id) < std::tie(other.type, other.id);
  }
  bool operator==(const SkinPrice&) const = default;
};

// A total price of the skin views: white on brown when the player can pay it, red otherwise.
void ShowSkinPrice(Handle<Text> text, bool isenougth, int total);

// The entries' prices, each added up in its own currency: coins and diamonds are never added
// together. The first entry's currency is shown first, and a second one beside it.
struct SkinBill {
  std::map<SkinPrice, int> totals;
  std::optional<SkinPrice> shown;
  std::optional<SkinPrice> second;

  void Add(const SkinShopData& data);
  // Every currency's total is in hand.
  bool Affordable() const;
  // The icon and total of the first currency, and of a second one where the next pair of
  // widgets is given (hidden without a second currency); each total is red when it is short.
  // False, showing nothing, for an empty bill.
  bool Show(Handle<Image> icon, Handle<Text> price, Handle<Image> secondIcon = {},
            Handle<Text> secondPrice = {}) const;
};

// A skin entry that the player still lacks for a building of the player's, or any other entry.
bool IsStillWanted(const SkinShopData& data);

}  // namespace thornvale
