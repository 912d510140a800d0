#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/prelude.h"
#include "protos/fwd.h"
#include "tables/fwd.h"
#include "util/assets_entry.h"

namespace thornvale {

// Reads the reward texts of the sign-in tables: type, id and count joined by "_", several joined by
// "|", where a count may be a range "a-b" drawn from a up to b.
namespace SignUtility {

bool IsEmpty(std::string_view text);
inline bool IsValue(std::string_view text) { return !IsEmpty(text); }
int ClampValue(std::string_view text);

// What a day shows and gives.
std::optional<std::string> GetIcon(const Ref<DaySign_Data>& day);
std::optional<std::string> GetCount(const Ref<DaySign_Data>& day);
AssetsEntry GetAsset(const Ref<DaySign_Data>& day);
bool HasBlindBox(const Ref<DaySign_Data>& day);

}  // namespace SignUtility

}  // namespace thornvale
