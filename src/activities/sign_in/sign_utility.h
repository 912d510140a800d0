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

// The records of a reward text, each range drawn; nothing for an empty text.
void CovertToProtoAssets(std::string_view rewards, std::vector<Ref<protos::Assets>>& into);
std::vector<Ref<protos::Assets>> CovertToProtoAssets(std::string_view rewards);
// The reply that claiming that day would bring, made from the tables, to try the claim's
// animation without a server. The day must have a row.
Ref<protos::TrySendRewardWithSign_S> GetTrySendRewardWithSign_S(int groupId, int dayId,
                                                                int stageId);

}  // namespace SignUtility

}  // namespace thornvale
