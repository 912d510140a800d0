/*
 * Appends each call as one JSON line to its channel's file, logging a failed write instead of
 * throwing.
 */
#include "sdk/native/phone_records.h"

#include "core/log.h"
#include "engine/device/files.h"
#include "util/json.h"

namespace thornvale {

void WritePhoneRecord(std::string_view channel, std::string_view call, std::string_view data) {
  JsonValue line = {{"call", call}};
  try {
    line["data"] = json::Parse(data);
  } catch (const std::exception&) {
    // Text that does not parse is kept as a JSON string, so the record is not lost.
    line["data"] = data;
  }
  try {
    engine::AppendLine(PhoneRecordsFolder() / (std::string(channel) + ".jsonl"), line.dump());
  } catch (const std::system_error&) {
    Log::Warning("The phone's {0} record could not be written", channel);
  }
}

std::filesystem::path PhoneRecordsFolder() { return engine::DataFolder() / "phone"; }

}  // namespace thornvale
