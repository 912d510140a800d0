#pragma once

#include "core/abstract_data_module.h"

namespace thornvale {

// The funds that pay out as prosperity grows.
class ProsperityFundData : public AbstractDataModule {};

}  // namespace thornvale
