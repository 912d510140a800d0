/*
 * Compares the picture versions in two tables with those in the player's record, queues a download
 * where the record is behind, and raises the record once the file has arrived. itemBgVerDic
 * carries the wanted version from Check to OnDownloaded, which finds it by the download's tag.
 */
#include "launch/silence_download_manager.h"

#include "core/game.h"
#include "core/game_app.h"
#include "core/storage_service.h"
#include "launch/download_service.h"
#include "launch/hotupdate/confined_path.h"
#include "services/localization/localization_service.h"
#include "tables/GiftBag.h"
#include "tables/ShopMall.h"
#include "util/path_helper.h"

namespace thornvale {
namespace {

// The names and versions of a table's pictures.
std::vector<std::pair<std::string, int>> WantedPictures(const auto& rows) {
  std::vector<std::pair<std::string, int>> pictures;
  for (const auto& row : rows) {
    if (row->NeedDownload == 1 && !row->BGName.empty())
      pictures.emplace_back(row->BGName, row->Version);
  }
  return pictures;
}

}  // namespace

bool SilenceDownloadManager::HasPictures() {
  return !WantedPictures(GiftBag_Package::All()).empty() ||
         !WantedPictures(ShopMall_DuplicateActivity::All()).empty();
}

void SilenceDownloadManager::Init() {
  // Unbinding first lets Init run again without binding the handler twice.
  UnBindAllEvents();
  BindEvent(LocalMessageType::DownloadSuccessful, {this, &SilenceDownloadManager::OnDownloaded});
  CheckDownloadRes();
  CheckDuplicateBgDownLoad();
}

void SilenceDownloadManager::CheckDownloadRes() {
  for (const auto& [name, version] : WantedPictures(GiftBag_Package::All())) Check(name, version);
}

void SilenceDownloadManager::CheckDuplicateBgDownLoad() {
  for (const auto& [name, version] : WantedPictures(ShopMall_DuplicateActivity::All()))
    Check(name, version);
}

void SilenceDownloadManager::Check(const std::string& name, int version) {
  const std::string key = Game::LocalizationService()->LanguageShortName() + "/" + name;
  const std::optional<std::filesystem::path> file =
      ConfinedPath(PathHelper::LocalGiftTexturePath(), key);
  if (!file) return;
  const int recorded = Game::Storage()->UserLoad(key, 0);
  // A file on disk without a record is taken as current: with version 3 in the table, 3 is
  // recorded and nothing is fetched.
  if (recorded == 0 && std::filesystem::exists(*file))
    return Game::Storage()->UserSave(key, version);
  // Recorded 2 against 3 in the table goes on to download; 3 against 3 stops here, and so does a
  // table version of 0 with no record.
  if (recorded >= version) return;
  itemBgVerDic[key] = version;
  // Two downloads of one file would write into each other.
  const auto downloads = GameApp::Resolve<IDownloadService>();
  if (downloads->GetDownloadInfos(key).empty())
    downloads->AddDownload(*file, PathHelper::CdnGiftTexturePath() + key, key);
}

void SilenceDownloadManager::OnDownloaded(const EventObject& event) {
  const auto download = event.m_eventData.GetOr<DownloadSuccessEventArgs>();
  const auto version = itemBgVerDic.find(download.Tag);
  // Tags that Check did not note are ignored. A missing file leaves the record as it was, so a
  // later check asks again.
  if (version == itemBgVerDic.end() || !std::filesystem::exists(download.DownloadPath)) return;
  Game::Storage()->UserSave(download.Tag, version->second);
}

void SilenceDownloadManager::DisposeSubscribeEvent() {
  UnBindAllEvents();
  itemBgVerDic.clear();
}

}  // namespace thornvale
