#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ref.h"

namespace thornvale {

using engine::Ref;

// Base of the row classes generated from schema/tables. A row outlives a reload of its table for
// as long as something holds it.
class LocalBean : public engine::RefCounted {};

}  // namespace thornvale
