#pragma once

#include <stdexcept>
#include <string_view>

#include "engine/base/parse.h"

// The fields of hero and monster element ids, which are runs of digits. A short or malformed id
// throws.
namespace thornvale::IDUtils {

inline int Field(std::string_view id, size_t start, size_t length) {
  if (id.size() < start + length) throw std::out_of_range("the element id is too short");
  return engine::ParseInt(id.substr(start, length));
}

inline int GetModelIdFromMonsterElementId(std::string_view id) { return Field(id, 0, 4); }
inline int GetLineIdxFromMonsterElementId(std::string_view id) { return Field(id, 4, 2); }

inline int GetModelIdxFromHeroElementId(std::string_view id) { return Field(id, 0, 4); }
inline int GetLevelFromHeroElementId(std::string_view id) { return Field(id, 4, 3); }
inline int GetOccIdFromHeroElementId(std::string_view id) { return Field(id, 7, 2); }
inline int GetLineIdxFromHeroElementId(std::string_view id) { return Field(id, 9, 2); }

}  // namespace thornvale::IDUtils
