#pragma once

#include "core/singleton.h"

namespace thornvale {

// Downloads the backgrounds of gifts while the player plays.
class SilenceDownloadManager : public Singleton<SilenceDownloadManager> {
 public:
  void DisposeSubscribeEvent();
};

}  // namespace thornvale
