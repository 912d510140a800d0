#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace thornvale {

// What the desktop stand-ins of the phone's modules would have sent away: one JSON line for each
// call, in "<channel>.jsonl" of the data folder's "phone" folder. Nothing leaves the machine.
void WritePhoneRecord(std::string_view channel, std::string_view call, std::string_view data);
std::filesystem::path PhoneRecordsFolder();

}  // namespace thornvale
