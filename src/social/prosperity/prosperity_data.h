#pragma once

#include "core/abstract_data_module.h"

namespace thornvale {

// The island's prosperity and its milestones.
class ProsperityData : public AbstractDataModule {};

}  // namespace thornvale
