/*
 * Indexes currency rows by currency type; at() throws for an unknown type.
 */
#include "config/currency_cfg.h"

namespace thornvale {

CurrencyCfg::CurrencyCfg() : _byType(IndexRows(&Currency_currency::CurrencyType)) {}

Ref<Currency_currency> CurrencyCfg::GetById(int id) const { return _byType.at(id); }

}  // namespace thornvale
