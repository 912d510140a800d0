/*
 * Flattens numbers and reward records into short texts, the record forms being built from the list
 * forms.
 */
#include "util/log_texts.h"

#include "engine/base/format.h"
#include "engine/base/text.h"
#include "protos/assets.h"
#include "protos/duplicate.h"

namespace thornvale {

std::string ToLog(std::span<const int> numbers, char separator) {
  std::vector<std::string> texts;
  for (const int number : numbers) texts.push_back(std::to_string(number));
  // A view of length 1, because a single char has no terminating zero.
  return Join(texts, {&separator, 1});
}

std::string ToLog(std::span<const Ref<protos::Assets>> assets, char withinEntry,
                  char betweenEntries) {
  std::vector<std::string> texts;
  for (const Ref<protos::Assets>& entry : assets) {
    // Entries are dereferenced unchecked, so none may be null. With ',' and ';', two entries read
    // like "1,20,5;1,21,3".
    texts.push_back(
        ToLog(std::array{entry->AssetsType, entry->AssetsCid, entry->AssetsNum}, withinEntry));
  }
  return Join(texts, {&betweenEntries, 1});
}

std::string ToLog(const protos::InstanceFinishRewardBean& reward) {
  return Format("{0}, {1}, {2}", reward.activityId, reward.duplicateId,
                ToLog(reward.receivedInstanceId, ','));
}

std::string ToLog(const protos::FinishRewardBean& reward) {
  return Format("{0}, {1}", reward.instanceId, ToLog(reward.assets, ',', ';'));
}

}  // namespace thornvale
