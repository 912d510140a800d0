#pragma once

#include <string_view>
#include <vector>

#include "sandbox/server/player.h"

// Costs and rewards. Every change is written to the reply as a signed `num` with the new total.
namespace sandbox {

enum AssetKind : int { kCurrencyAsset = 0, kItemAsset = 1, kBuildingAsset = 2 };
enum CurrencyId : int { kCoins = 1, kDiamonds = 2, kExperience = 4, kEnergy = 8 };

struct Asset {
  int kind = kCurrencyAsset;
  int cid = 0;
  int num = 0;

  bool operator==(const Asset&) const = default;
  void Fields(auto& visit) {
    visit("kind", kind);
    visit("cid", cid);
    visit("num", num);
  }
};
using Assets = std::vector<Asset>;

inline Asset Currency(int id, int num) { return {kCurrencyAsset, id, num}; }
inline Asset Coins(int num) { return Currency(kCoins, num); }
inline Asset Diamonds(int num) { return Currency(kDiamonds, num); }
inline Asset Energy(int num) { return Currency(kEnergy, num); }
inline Asset Experience(int num) { return Currency(kExperience, num); }
inline Asset Items(int cid, int num) { return {kItemAsset, cid, num}; }

// "kind_cid_num|...". Shorter entries, such as the "0" of an empty cell, are skipped.
Assets ParseAssets(std::string_view text);
// "cid_num|..." of one kind; an entry without a count counts 1.
Assets ParseAssets(std::string_view text, AssetKind kind);
Assets FromMessages(const std::vector<Ref<protos::Assets>>& messages);
std::vector<Ref<protos::Assets>> ToMessages(const Assets& assets);

// Raised after a currency, an item or experience changed; `num` is negative for a payment.
struct AssetChanged {
  Asset change;
};
// Raised for a reward that is neither a currency nor an item. Its feature grants it and says so.
struct GrantOther {
  Asset asset;
  bool granted = false;
};

int Balance(Player& player, int currencyId);
int Stock(Player& player, int itemCid);
// What is held, by id.
const std::map<int, int>& AllBalances(Player& player);
const std::map<int, int>& AllStock(Player& player);

bool CanPay(Player& player, const Assets& cost);
// Refuses with the state of the first thing that is short, and for a negative amount.
void Pay(Player& player, const Asset& cost);
void Pay(Player& player, const Assets& cost);
// Experience goes to the profile and may raise the level. Warehouse room is not checked.
void Grant(Player& player, const Asset& reward);
void Grant(Player& player, const Assets& reward);
// Grants only the first reward that the text names, and gives it.
Assets GrantFirst(Player& player, std::string_view text);

// The goods with each item box among them opened into what it holds, once for every box.
Assets OpenItemBoxes(Player& player, const Assets& goods);
// Grants or takes whatever makes the held amount of a currency or item `wanted.num`.
void SetHeld(Player& player, const Asset& wanted);

// For the server: the login reply's balances, which the client adds to nothing.
void ReportOpeningBalances(Player& player);

}  // namespace sandbox
