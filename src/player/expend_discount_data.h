#pragma once

#include "core/abstract_data_module.h"

namespace thornvale {

// The discounts that apply to costs.
class ExpendDiscountData : public AbstractDataModule {};

}  // namespace thornvale
