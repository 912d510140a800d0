#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "activities/enter_game/enter_game_popup.h"
#include "core/system_data_module.h"
#include "protos/fwd.h"

namespace thornvale {

struct PhotoCard_Config;

// The photo album of the season: the server's last word on it, the theme and album rewards it still
// has to show, and which cards are new to the player. It counts nothing itself.
class JouneryPhotosModule : public SystemDataModule, public IEnterGamePopupDataImpl {
 public:
  static constexpr int kAlbumRedPoint = 37;
  // The red point's type that asks for the album once the packs are opened.
  static constexpr int kOpenAfterPacks = 3;

  void subscribeEvents(EventSystem& events) override;
  void ShutDown() override {}

  void RequestPhoto(int64_t aid);
  // Stores a reply; also for tests, which feed the module without a server.
  void TakeReply(const protos::GetPhotoAlbumCardData_S& reply);

  bool IsOpen() const;
  bool HasRed() const;
  // The timer that runs to the album's end.
  int GetLeftTime() const;
  int GetCurrentAid() const;
  Ref<PhotoCard_Config> GetCurrentGroup() const;
  // The album of the stored state is still open.
  bool CurrentAidIsOpen() const;
  void GetOwnCardByGroupId(int& cur, int& max) const;
  Ref<protos::PhotoData> GetRequestData() const { return _gamePhotoData; }
  std::vector<Ref<protos::PhotoGroupBean>> GetAllGroup() const;
  std::vector<Ref<protos::PhotoCardThemeBean>> GetAllThemes() const;
  Ref<protos::PhotoCardThemeBean> GetThemesById(int themeId) const;
  std::vector<Ref<protos::PhotoCardBean>> GetAllCardsByThemeId(int themeid) const;
  // 1-based; 1 for a theme that is not there.
  int GetThemesIndex(int themeid) const;
  // The index is clamped to the themes; -1 without a state.
  int GetThemeidByIndex(int index) const;
  std::string GetThemesCardsUsingAE(int themeId) const;
  static int CaculateAllCards(int groupid);
  static int CaculateAllCardsByThemeID(int themeid);
  static std::string GetRewardIcon(int ittype, int rewardid);

  Ref<protos::PhotoCardThemeBean> GetAllLeftThemesReward();
  int GetFirstThemesRewardAtTheme() const;
  Ref<protos::PhotoData> GetFinalReward();

  bool QueryCardHasRedPoint(int cardid) const;
  void DeleteCardRed(int cardid);
  bool QueryThmemeHasRed(int themeid) const;
  void DeleteThemeHasRed(int themeid);
  bool QueryGroupHasRed() const;
  void DisableCardRedByCardId(int cardId);
  void DeleteRed();
  bool JouneryShopIsOpen() const;

  bool IsPopup(const Ref<EnterGame_Popup>& row) override;

 private:
  bool isAidActive() const { return CurrentAidIsOpen(); }
  Ref<protos::PhotoGroupBean> ShownGroup() const;
  void OnReply(const EventObject& event);
  void OnPackagesOpened();

  Ref<protos::PhotoData> _gamePhotoData;
  std::deque<Ref<protos::PhotoCardThemeBean>> _cacheRewardBean;
  Ref<protos::PhotoData> _cacheFinalRewardBean;
  std::map<int, int> redNodePoint;
};

}  // namespace thornvale
