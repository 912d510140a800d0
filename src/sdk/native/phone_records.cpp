#include "sdk/native/phone_records.h"

#include <fstream>

#include "core/log.h"
#include "engine/device/files.h"
#include "util/json.h"

namespace thornvale {

void WritePhoneRecord(std::string_view channel, std::string_view call, std::string_view data) {
  const auto folder = engine::DataFolder() / "phone";
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  JsonValue line = {{"call", call}};
  try {
    line["data"] = json::Parse(data);
  } catch (const std::exception&) {
    line["data"] = data;
  }
  std::ofstream file(folder / (std::string(channel) + ".jsonl"), std::ios::app);
  file << line.dump() << '\n';
  if (!file) Log::Warning("The phone's {0} record could not be written", channel);
}

}  // namespace thornvale
