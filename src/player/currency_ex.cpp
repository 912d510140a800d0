/*
 * Answers price, icon and text queries about currencies from their table rows. Most lookups go
 * through RowOf and throw for an id without a row, while IsForSale reads the table itself and
 * returns false instead.
 */
#include "player/currency_ex.h"

#include <stdexcept>

#include "core/constants/c_const.h"
#include "core/game.h"
#include "tables/Currency.h"

namespace thornvale {
namespace {

// The id is a number or a CurrencyType, and is named as such in the error.
Ref<Currency_currency> RowOf(auto id) {
  const auto row = Currency_currency::Get(static_cast<int>(id));
  if (!row) throw std::out_of_range(Format("dont find data. id:{0}", id));
  return row;
}

}  // namespace

bool CurrencyEx::IsForSale(int id) {
  const auto row = Currency_currency::Get(id);
  return id == static_cast<int>(CurrencyType::Di) || (row && row->DiamondPrice > 0);
}

int CurrencyEx::GetDiamondPriceFromOtherCurrency(CurrencyType type, int number) {
  // Must come before the lookup: diamonds cost themselves, 5 for 5, and need no row.
  if (type == CurrencyType::Di) return number;
  if (type == CurrencyType::UnKnow) throw std::invalid_argument(" type is UnKnow.");
  return FormatDiamondPrice(static_cast<float>(number * RowOf(type)->DiamondPrice));
}

// A price of 1.2 becomes 2, so a fraction of a diamond costs a whole one.
int CurrencyEx::FormatDiamondPrice(float diamondCount) { return CeilToInt(diamondCount); }

std::string CurrencyEx::GetIconPath(int id) { return RowOf(id)->ImageUrl; }
// The id is ignored; the frame is the same for all.
std::string CurrencyEx::GetIconBgPath(int) { return CConst::ItemQualityFrame[1]; }
std::string CurrencyEx::GetName(int id) { return Game::Localize(RowOf(id)->DisplayName); }
std::string CurrencyEx::GetDesc(int id) { return Game::Localize(RowOf(id)->Description); }

}  // namespace thornvale
