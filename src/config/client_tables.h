#pragma once

#include "config/rows/local_model_manager.h"

namespace thornvale {

// The tables of this run of the client: read through the resource service, in the variant of the
// player's A/B version. Game code rarely needs this; `Item_items::Get(id)` goes through it.
LocalModelManager& ClientTables();

}  // namespace thornvale
