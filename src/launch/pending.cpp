#include "launch/hot_update_helper.h"
#include "launch/silence_download_manager.h"
#include "launch/tip_in_package.h"

namespace thornvale {

void TipInPackage::ShowTip(const std::string&, bool, const std::string&, Callback<>, Callback<>) {}
void TipInPackage::ShowVersionTip(const std::string&, bool, const std::string&, Callback<>) {}
void TipInPackage::HideTip() {}

std::string HotUpdateHelper::GetCurVersion() { return {}; }

void SilenceDownloadManager::DisposeSubscribeEvent() {}

}  // namespace thornvale
