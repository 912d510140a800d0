#pragma once

#include <map>
#include <string>

#include "core/event_subscriber.h"
#include "core/singleton.h"

namespace thornvale {

// Downloads the backgrounds of gifts while the player plays. A picture's key, "LANGUAGE/NAME", is
// the tag of its download and the name under which the player's record keeps its version.
class SilenceDownloadManager : public EventSubscriber, public Singleton<SilenceDownloadManager> {
 public:
  // Whether any table names a picture to download.
  static bool HasPictures();

  void Init();
  void DisposeSubscribeEvent();

 private:
  // The backgrounds of the gift packs, and those of the duplicate islands' shop.
  void CheckDownloadRes();
  void CheckDuplicateBgDownLoad();
  void Check(const std::string& name, int version);
  void OnDownloaded(const EventObject& event);

  std::map<std::string, int> itemBgVerDic;
};

}  // namespace thornvale
