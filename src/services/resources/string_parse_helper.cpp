/*
 * Splits asset and sprite paths at their separator characters, without looking at whether such an
 * asset exists.
 */
#include "services/resources/string_parse_helper.h"

#include "core/prelude.h"
#include "engine/base/format.h"
#include "engine/base/text.h"

namespace thornvale {

StringParseHelper::BundlePath StringParseHelper::StringToBundle(std::string_view str) {
  const std::vector<std::string> pieces = Split(str, BUNDLE_SPLIT);
  // "a%b%c" gives three pieces and is refused, as a path may name one bundle only.
  if (pieces.size() > 2) {
    throw std::invalid_argument(Format("you load Ab is have Two {0}. Name:{1}", BUNDLE_SPLIT, str));
  }
  return {ToLower(pieces.front()), pieces.size() == 2 ? pieces.back() : Split(str, '/').back()};
}

std::optional<StringParseHelper::AtlasPath> StringParseHelper::StringToAtlas(std::string_view str) {
  const std::vector<std::string> pieces = Split(str, ATLAS_SPLIT);
  if (pieces.size() < 2) return std::nullopt;
  // The atlas part keeps its '%', the form that StringToBundle reads. Pieces after the second are
  // ignored.
  return AtlasPath{pieces[0], pieces[1]};
}

}  // namespace thornvale
