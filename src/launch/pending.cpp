/*
 * Defines two launch functions with empty bodies, so calling them does nothing.
 */
#include "launch/hotupdate/code_package.h"
#include "launch/silence_download_manager.h"

namespace thornvale {

void LoadHotUpdate() {}

void SilenceDownloadManager::DisposeSubscribeEvent() {}

}  // namespace thornvale
