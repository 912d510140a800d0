#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/prelude.h"
#include "util/assets_entry.h"

// The readers of config cells. An entry is "kind_id_amount", and lists are joined by "|".
// Lenient readers give the zero entry for what they cannot read; strict ones throw.
namespace thornvale {

struct Character_PropertyData;

// Strict, but an empty cell is 0.
float ToFloat(std::string_view text);
// Refuses thousands separators.
std::optional<float> TryToFloat(std::string_view text);
// What follows the last "/".
std::string GetLastString(std::string_view path);

// Lenient: the first entry of the text.
AssetsEntry CovertToAssets(std::string_view text);
DisplayAssetsEntry CovertToAssets2(std::string_view text);
// Lenient: one entry for each part, even an empty one.
std::vector<AssetsEntry> CovertToMultAssets(std::string_view text);
std::vector<DisplayAssetsEntry> CovertToMultAssets2(std::string_view text);
// Strict; empty parts are skipped.
std::vector<AssetsEntry> CoverToMultassetsT(std::string_view text);
std::vector<DisplayAssetsEntry> CoverToMultassetsT2(std::string_view text);
std::vector<RewardEntry> CoverToMultassetsTRType(std::string_view text);

// Entries with a fourth field: dropped here, and a weight for the draw below.
std::vector<AssetsEntry> ItemBoxToMultAssets(std::string_view text);
AssetsEntry RandomWithWeight(std::string_view text);
// An index, as likely as its share of the weights. Throws when there are none.
int MathWeight(std::span<const int> weights);

// The entry's text with source + gain as its last field.
std::string ResetAsset(std::string_view entry, int source, int gain);
bool ContainsTag(std::string_view tags, int tag);
// Whether an entry of the list is of this id, whatever its kind: "1_12_3" is, "3_120_1" is not.
bool HasEntryOf(std::string_view entries, int id);
// `range` is "min|max", both inclusive.
bool Between(std::string_view range, int value);

// The numbers of a list, leaving out the parts that are none.
std::vector<int> ToInts(std::string_view text);
std::vector<float> ToFloats(std::string_view text);

// "x_y_z", or one number for all three.
std::optional<Vec3i> ToVector3Int(std::string_view text);
// The cells that can be read; empty when none can.
std::vector<Vec3i> ToVector3Ints(std::string_view text);

struct IdValue {
  int id = 0;
  int value = 0;

  bool operator==(const IdValue&) const = default;
};

// "id:value|id:value"; a missing value is 0.
std::vector<IdValue> ConvertToAssetList(std::string_view text);
// A hero's guaranteed drops with the extra rates added, the largest first if `sorting`.
std::vector<IdValue> ConvertToAssetList(const Character_PropertyData& property, bool sorting);
// The first pair with that id, or (0, 0).
IdValue FindById(std::span<const IdValue> pairs, int id);

}  // namespace thornvale
