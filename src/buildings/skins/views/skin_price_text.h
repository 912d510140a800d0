#pragma once

#include <string>
#include <tuple>

#include "core/prelude.h"

namespace engine {
class Text;
}

namespace thornvale {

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
};

// A total price of the skin views: white on brown when the player can pay it, red otherwise.
void ShowSkinPrice(Handle<Text> text, bool isenougth, int total);

}  // namespace thornvale
