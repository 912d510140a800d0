#pragma once

#include "core/abstract_data_module.h"

namespace thornvale {

// The offers of gold props.
class GoldPropsGiftData : public AbstractDataModule {};

}  // namespace thornvale
