/*
 * Reads config cells into numbers, entries, grid cells and id-value pairs, and draws entries by
 * weight. Lenient entry readers rest on TryReadDisplayEntry and TryReadEntry, which report failure
 * as nullopt and leave it to the caller to put a zero entry in its place. Strict ones rest on
 * ReadStrictly, where a bad or absent field throws. ReadParts applies either sort of reader to the
 * parts of a list.
 */
#include "util/string_extension.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "engine/base/parse.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "tables/Character.h"

namespace thornvale {
namespace {

constexpr size_t kNone = std::string_view::npos;

// Number follows from the parser passed in. Parts that cannot be read are dropped, so "3|x|5"
// gives 3 and 5, and an index in the result need not match the part's place in the text.
template <class Number>
std::vector<Number> Numbers(std::string_view text,
                            std::optional<Number> (*parse)(std::string_view)) {
  std::vector<Number> numbers;
  for (const std::string& part : Split(text, '|')) {
    if (const std::optional<Number> number = parse(part)) numbers.push_back(*number);
  }
  return numbers;
}

std::optional<DisplayAssetsEntry> TryReadDisplayEntry(std::string_view text) {
  // Keeps the first entry only. When there is no "|", find returns npos and substr takes the whole
  // text.
  const std::vector<std::string> fields = Split(text.substr(0, text.find('|')), '_');
  if (fields.size() < 3) return std::nullopt;
  const std::optional<int> kind = TryParseInt(fields[0]);
  const std::optional<int> id = TryParseInt(fields[1]);
  if (!kind || !id) return std::nullopt;
  // The amount stays text, so one that is not a number passes here and is refused in TryReadEntry.
  // Fields after the third are ignored, and the kind is cast without a check that the enum names
  // it.
  return DisplayAssetsEntry{static_cast<AssetsType>(*kind), *id, fields[2]};
}

std::optional<AssetsEntry> TryReadEntry(std::string_view text) {
  const std::optional<DisplayAssetsEntry> entry = TryReadDisplayEntry(text);
  const std::optional<int> count = entry ? TryParseInt(entry->count) : std::nullopt;
  if (!count) return std::nullopt;
  return AssetsEntry{entry->type, entry->id, *count};
}

template <class Entry>
Entry ReadStrictly(std::string_view text) {
  const std::vector<std::string> fields = Split(text, '_');
  Entry entry;
  // The cast goes to whatever type the entry has for its kind, so one template serves all three
  // entry structs. A missing field makes at() throw.
  entry.type = static_cast<decltype(entry.type)>(ParseInt(fields.at(0)));
  entry.id = ParseInt(fields.at(1));
  if constexpr (std::is_same_v<Entry, DisplayAssetsEntry>) {
    entry.count = fields.at(2);
  } else {
    entry.count = ParseInt(fields.at(2));
  }
  return entry;
}

// The element type is whatever the reader returns. With kKeep an empty part still reaches the
// reader, so results line up with parts; with kSkip a strict reader never meets one.
template <class Reader>
auto ReadParts(std::string_view text, EmptyParts empty, Reader read) {
  std::vector<decltype(read(text))> entries;
  for (const std::string& part : Split(text, '|', empty)) entries.push_back(read(part));
  return entries;
}

}  // namespace

float ToFloat(std::string_view text) { return text.empty() ? 0 : ParseFloat(text); }

std::optional<float> TryToFloat(std::string_view text) {
  return Contains(text, ",") ? std::nullopt : TryParseFloat(text);
}

std::string GetLastString(std::string_view path) { return Split(path, '/').back(); }

AssetsEntry CovertToAssets(std::string_view text) {
  return TryReadEntry(text).value_or(AssetsEntry());
}

DisplayAssetsEntry CovertToAssets2(std::string_view text) {
  return TryReadDisplayEntry(text).value_or(DisplayAssetsEntry());
}

std::vector<AssetsEntry> CovertToMultAssets(std::string_view text) {
  // An empty cell means no entries, not one zero entry for an empty part.
  if (text.empty()) return {};
  return ReadParts(text, EmptyParts::kKeep, CovertToAssets);
}

std::vector<DisplayAssetsEntry> CovertToMultAssets2(std::string_view text) {
  if (text.empty()) return {};
  return ReadParts(text, EmptyParts::kKeep, CovertToAssets2);
}

std::vector<AssetsEntry> CoverToMultassetsT(std::string_view text) {
  return ReadParts(text, EmptyParts::kSkip, ReadStrictly<AssetsEntry>);
}

std::vector<DisplayAssetsEntry> CoverToMultassetsT2(std::string_view text) {
  return ReadParts(text, EmptyParts::kSkip, ReadStrictly<DisplayAssetsEntry>);
}

std::vector<RewardEntry> CoverToMultassetsTRType(std::string_view text) {
  return ReadParts(text, EmptyParts::kSkip, ReadStrictly<RewardEntry>);
}

std::vector<AssetsEntry> ItemBoxToMultAssets(std::string_view text) {
  return ReadParts(text, EmptyParts::kKeep, [](std::string_view part) {
    // Cuts the last field off before reading: "1_12_3_50" is read as "1_12_3". An entry of just
    // three fields loses its amount this way and becomes the zero entry.
    return CovertToAssets(part.substr(0, part.rfind('_')));
  });
}

AssetsEntry RandomWithWeight(std::string_view text) {
  std::vector<AssetsEntry> entries;
  std::vector<int> weights;
  for (const std::string& part : Split(text, '|')) {
    const std::vector<std::string> fields = Split(part, '_');
    const std::optional<AssetsEntry> entry = TryReadEntry(part);
    // A single part that cannot be read, or that has no weight, makes the whole draw return the
    // zero entry.
    if (fields.size() < 4 || !entry) return {};
    entries.push_back(*entry);
    weights.push_back(ParseInt(fields[3]));
  }
  // Both lists grow together, so an index into the weights is also one into the entries.
  return entries.at(MathWeight(weights));
}

int MathWeight(std::span<const int> weights) {
  if (weights.empty()) throw std::invalid_argument("there are no weights to draw from");
  if (weights.size() == 1) return 0;
  // The roll must stay below the sum. With weights 2, 3 and 5, a roll of 4 drops to 2 and then to
  // -1, which picks index 1.
  int roll = Random::Range(0, std::reduce(weights.begin(), weights.end()));
  for (size_t i = 0; i < weights.size(); ++i) {
    roll -= weights[i];
    if (roll < 0) return static_cast<int>(i);
  }
  // Reached when no weight brings the roll below zero, as when the weights and the roll are all 0.
  return 0;
}

std::string ResetAsset(std::string_view entry, int source, int gain) {
  const size_t last = entry.rfind('_');
  // Keeps the text up to and including the last underscore: "1_12_3" with source 4 and gain 2
  // becomes "1_12_6". The old amount is not read, and a text without an underscore is replaced by
  // the sum alone.
  return std::string(entry.substr(0, last == kNone ? 0 : last + 1)) + std::to_string(source + gain);
}

bool ContainsTag(std::string_view tags, int tag) {
  // Compares whole numbers, so tag 1 is not found in "12|3". A part that is no number parses to
  // nullopt, which equals no tag.
  return std::ranges::any_of(Split(tags, '|'),
                             [tag](const std::string& part) { return TryParseInt(part) == tag; });
}

bool HasEntryOf(std::string_view entries, int id) {
  return std::ranges::any_of(Split(entries, '|'), [id](const std::string& part) {
    // An entry with fewer than three fields or an unreadable kind does not count, even if its id
    // matches.
    const std::optional<DisplayAssetsEntry> entry = TryReadDisplayEntry(part);
    return entry && entry->id == id;
  });
}

bool Between(std::string_view range, int value) {
  const std::vector<std::string> bounds = Split(range, '|');
  const std::optional<int> min = TryParseInt(bounds.at(0));
  // Returns before the upper bound is touched, so "x" gives false, while "5" goes on and throws at
  // the missing second bound.
  if (!min) return false;
  const std::optional<int> max = TryParseInt(bounds.at(1));
  return max && *min <= value && value <= *max;
}

std::vector<int> ToInts(std::string_view text) { return Numbers(text, TryParseInt); }

std::vector<float> ToFloats(std::string_view text) { return Numbers(text, TryParseFloat); }

std::optional<Vec3i> ToVector3Int(std::string_view text) {
  const std::vector<std::string> fields = Split(text, '_');
  const std::optional<int> x = TryParseInt(fields[0]);
  if (!x) return std::nullopt;
  if (fields.size() == 1) return Vec3i(*x);
  const std::optional<int> y = TryParseInt(fields[1]);
  // z is read only when y could be: "7_a_3" gives (7, 0, 0) and "7_2" gives (7, 2, 0), while a
  // lone "7" has already returned (7, 7, 7).
  const std::optional<int> z = y && fields.size() > 2 ? TryParseInt(fields[2]) : std::nullopt;
  return Vec3i(*x, y.value_or(0), z.value_or(0));
}

std::vector<Vec3i> ToVector3Ints(std::string_view text) {
  std::vector<Vec3i> cells;
  for (const std::string& part : Split(text, '|')) {
    if (const std::optional<Vec3i> cell = ToVector3Int(part)) cells.push_back(*cell);
  }
  return cells;
}

std::vector<IdValue> ConvertToAssetList(std::string_view text) {
  std::vector<IdValue> pairs;
  for (const std::string& part : Split(text, '|')) {
    const std::vector<std::string> fields = Split(part, ':');
    if (const std::optional<int> id = TryParseInt(fields[0])) {
      pairs.push_back({*id, fields.size() > 1 ? TryParseInt(fields[1]).value_or(0) : 0});
    }
  }
  return pairs;
}

std::vector<IdValue> ConvertToAssetList(const Character_PropertyData& property, bool sorting) {
  std::vector<IdValue> rates = ConvertToAssetList(property.Guarant);
  const std::vector<IdValue> extra = ConvertToAssetList(property.ExtraDropProb);
  // FindById yields 0 for an id without an extra rate, and extra ids that are not in the
  // guaranteed list are left out. "1:10|2:30" with the extras "2:5|3:9" gives 1:10 and 2:35.
  for (IdValue& rate : rates) rate.value += FindById(extra, rate.id).value;
  // Stable, so drops with equal rates stay in the order of the table cell.
  if (sorting) std::ranges::stable_sort(rates, std::greater(), &IdValue::value);
  return rates;
}

IdValue FindById(std::span<const IdValue> pairs, int id) {
  const auto found = std::ranges::find(pairs, id, &IdValue::id);
  return found == pairs.end() ? IdValue() : *found;
}

}  // namespace thornvale
