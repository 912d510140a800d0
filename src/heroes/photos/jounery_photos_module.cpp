/*
 * Keeps the photo album data last sent by the server and answers questions about its groups,
 * themes, cards, rewards and red points. RequestPhoto asks for the data, and TakeReply stores it,
 * queues the rewards it carries, marks new cards and then announces the refresh. The queries read
 * that stored copy and fall back to empty, zero or null values until a reply has arrived. Activity
 * details come from the limited-time activity service instead, and the Caculate methods count rows
 * in the static tables. Rewards are handed out once, while red marks stay until they are deleted.
 */
#include "heroes/jounery_photos_module.h"

#include <algorithm>

#include "activities/activity_info.h"
#include "activities/limit_time_activity.h"
#include "core/event_system.h"
#include "core/game.h"
#include "core/game_app.h"
#include "heroes/photos/red_data_module.h"
#include "net/net_manager.h"
#include "net/net_response_package.h"
#include "protos/activity_records.h"
#include "protos/photo.h"
#include "tables/Currency.h"
#include "tables/Item.h"
#include "tables/PhotoCard.h"
#include "ui/sequence/chunk_settings.h"
#include "ui/sequence/sequence_line_service.h"
#include "util/assets_entry.h"

namespace thornvale {
namespace {

constexpr char kMainView[] = "JouneryPhotosMainView";

Ref<ActivityInfo> Activity(ActivityType type) {
  return Injected<ILimitTimeActivityImp>()->GetActivityInfo(type, 0);
}

// Empty when there is no album activity; the getters built on it then return 0 or null.
std::optional<ActivityDataInfo> AlbumActivity() {
  const auto info = Activity(ActivityType::JouneryPhotosCard);
  if (!info) return std::nullopt;
  return info->ActivityData();
}

}  // namespace

void JouneryPhotosModule::subscribeEvents(EventSystem&) {
  BindEvent(protos::GetPhotoAlbumCardData_C::kId, {this, &JouneryPhotosModule::OnReply});
  BindEvent(LocalMessageType::JouneryPhotoOpenPackageComplete,
            {this, &JouneryPhotosModule::OnPackagesOpened});
}

void JouneryPhotosModule::RequestPhoto(int64_t aid) {
  protos::GetPhotoAlbumCardData_C request;
  request.aid = aid;
  // The answer is handled in OnReply, through the bound event; the callback given here does
  // nothing.
  NetManager::Post(request, {}, {this, [] {}});
}

// An error reply comes under the request's id too, without data: it changes nothing.
void JouneryPhotosModule::OnReply(const EventObject& event) {
  if (!event.m_eventData.Is<NetResponsePackage>()) return;
  const auto reply = event.Data<NetResponsePackage>().GetData<protos::GetPhotoAlbumCardData_S>();
  if (reply) TakeReply(*reply);
}

void JouneryPhotosModule::TakeReply(const protos::GetPhotoAlbumCardData_S& reply) {
  // Without photoData the album already stored stays in use.
  if (!reply.photoData) return;
  _gamePhotoData = reply.photoData;
  // Rewards left from the previous reply are dropped, so a repeated reply does not queue the same
  // theme twice.
  _cacheRewardBean.clear();
  for (const auto& theme : _gamePhotoData->photoCardThemes) {
    if (!theme->assets.empty()) _cacheRewardBean.push_back(theme);
  }
  // Unlike the theme queue, a final reward not yet taken survives a reply that has no assets.
  if (!_gamePhotoData->assets.empty()) _cacheFinalRewardBean = _gamePhotoData;
  for (const auto& theme : _gamePhotoData->photoCardThemes) {
    for (const auto& card : theme->photoCards) {
      // A reply only ever sets marks. A card that was already seen is marked again if the server
      // still calls it new, and a card that is not new keeps the mark it had.
      if (card->isNew) redNodePoint[card->cardId] = 1;
    }
  }
  // Sent last, so that listeners who query this module see the new album, rewards and marks.
  EventSystem::Instance().Dispatch(LocalMessageType::RefreshJouneryPhotoCards);
}

bool JouneryPhotosModule::IsOpen() const {
  // Only the Starting state counts as open here, whereas JouneryShopIsOpen accepts every state but
  // Close.
  return Injected<ILimitTimeActivityImp>()->GetActivityState(ActivityType::JouneryPhotosCard) ==
         ActivityState::Starting;
}

bool JouneryPhotosModule::HasRed() const {
  return Injected<RedDataModule>()->QueryRedPointBean(kAlbumRedPoint) || QueryGroupHasRed();
}

int JouneryPhotosModule::GetLeftTime() const {
  const auto album = AlbumActivity();
  // This is the activity's timerID as stored; no remaining time is worked out here.
  return album ? album->timerID : 0;
}

int JouneryPhotosModule::GetCurrentAid() const {
  const auto album = AlbumActivity();
  // The album id is carried in the activity's patType field.
  return album ? album->patType : 0;
}

Ref<PhotoCard_Config> JouneryPhotosModule::GetCurrentGroup() const {
  const auto album = AlbumActivity();
  return album ? PhotoCard_Config::Get(album->giftGroupId) : nullptr;
}

Ref<protos::PhotoGroupBean> JouneryPhotosModule::ShownGroup() const {
  if (!_gamePhotoData) return nullptr;
  for (const auto& group : _gamePhotoData->photoGroups) {
    // Matches the aid inside the stored reply, not the one GetCurrentAid reads from the activity,
    // so the two can differ until a new reply arrives.
    if (group->aid == _gamePhotoData->aid) return group;
  }
  return nullptr;
}

bool JouneryPhotosModule::CurrentAidIsOpen() const {
  const auto group = ShownGroup();
  return group && group->isOpen;
}

void JouneryPhotosModule::GetOwnCardByGroupId(int& cur, int& max) const {
  const auto group = ShownGroup();
  // Both outputs are always written, so a caller's old numbers do not survive a missing group.
  cur = group ? group->curNum : 0;
  max = group ? group->maxNum : 0;
}

std::vector<Ref<protos::PhotoGroupBean>> JouneryPhotosModule::GetAllGroup() const {
  return _gamePhotoData ? _gamePhotoData->photoGroups : std::vector<Ref<protos::PhotoGroupBean>>{};
}

std::vector<Ref<protos::PhotoCardThemeBean>> JouneryPhotosModule::GetAllThemes() const {
  // The list is a copy, but its entries refer to the stored beans. DisableCardRedByCardId relies
  // on this to change the stored cards through it.
  return _gamePhotoData ? _gamePhotoData->photoCardThemes
                        : std::vector<Ref<protos::PhotoCardThemeBean>>{};
}

Ref<protos::PhotoCardThemeBean> JouneryPhotosModule::GetThemesById(int themeId) const {
  for (const auto& theme : GetAllThemes()) {
    if (theme->themeId == themeId) return theme;
  }
  return nullptr;
}

std::vector<Ref<protos::PhotoCardBean>> JouneryPhotosModule::GetAllCardsByThemeId(
    int themeid) const {
  const auto theme = GetThemesById(themeid);
  return theme ? theme->photoCards : std::vector<Ref<protos::PhotoCardBean>>{};
}

int JouneryPhotosModule::GetThemesIndex(int themeid) const {
  const auto themes = GetAllThemes();
  for (size_t i = 0; i < themes.size(); ++i) {
    // Positions count from 1: with themes 30, 10, 20, id 10 gives 2. An unknown id gives 1, the
    // same as the first theme.
    if (themes[i]->themeId == themeid) return static_cast<int>(i) + 1;
  }
  return 1;
}

int JouneryPhotosModule::GetThemeidByIndex(int index) const {
  const auto themes = GetAllThemes();
  // Checked before the clamp, whose upper bound must not fall below 1.
  if (themes.empty()) return -1;
  // An index outside the list goes to the nearest end: with three themes, 0 gives the first and 7
  // the third.
  const int clamped = std::clamp(index, 1, static_cast<int>(themes.size()));
  return themes.at(clamped - 1)->themeId;
}

std::string JouneryPhotosModule::GetThemesCardsUsingAE(int themeId) const {
  std::string text;
  for (const auto& card : GetAllCardsByThemeId(themeId)) {
    // Each card adds its id, a dash, its number and a bar, so card 101 held twice and card 102
    // held once give 101-2|102-1| with the bar kept at the end.
    text += std::to_string(card->cardId) + "-" + std::to_string(card->num) + "|";
  }
  return text;
}

int JouneryPhotosModule::CaculateAllCards(int groupid) {
  int count = 0;
  // Counts what the tables define for the group, whether or not the player owns it, unlike
  // GetOwnCardByGroupId, which reports the server's numbers.
  for (const auto& theme : PhotoCard_Theme::All()) {
    if (theme->GroupId == groupid) count += CaculateAllCardsByThemeID(theme->ThemeID);
  }
  return count;
}

int JouneryPhotosModule::CaculateAllCardsByThemeID(int themeid) {
  return static_cast<int>(std::ranges::count_if(
      PhotoCard_Card::All(), [themeid](const auto& card) { return card->ThemeID == themeid; }));
}

std::string JouneryPhotosModule::GetRewardIcon(int ittype, int rewardid) {
  // Currency has its own table; every other type is looked up as an item. An id without a row
  // gives an empty path.
  if (ittype == static_cast<int>(AssetsType::Currency)) {
    const auto currency = Currency_currency::Get(rewardid);
    return currency ? currency->ImageUrl : "";
  }
  const auto item = Item_items::Get(rewardid);
  return item ? item->icon : "";
}

Ref<protos::PhotoCardThemeBean> JouneryPhotosModule::GetAllLeftThemesReward() {
  if (_cacheRewardBean.empty()) return nullptr;
  // Takes one theme off the queue per call, in the order of the reply, so callers repeat until
  // null. GetFirstThemesRewardAtTheme looks at the same theme without taking it.
  auto theme = _cacheRewardBean.front();
  _cacheRewardBean.pop_front();
  return theme;
}

int JouneryPhotosModule::GetFirstThemesRewardAtTheme() const {
  return _cacheRewardBean.empty() ? -1 : _cacheRewardBean.front()->themeId;
}

Ref<protos::PhotoData> JouneryPhotosModule::GetFinalReward() {
  // The reward is cleared as it is handed over, so a second call returns null until another reply
  // brings one.
  return std::exchange(_cacheFinalRewardBean, nullptr);
}

bool JouneryPhotosModule::QueryCardHasRedPoint(int cardid) const {
  const auto mark = redNodePoint.find(cardid);
  // A card with no entry and a card whose mark was set to 0 both count as seen.
  return mark != redNodePoint.end() && mark->second == 1;
}

void JouneryPhotosModule::DeleteCardRed(int cardid) {
  // Marks can be cleared only while the album is active, the same condition under which the theme
  // and group queries report them.
  if (!isAidActive()) return;
  if (const auto mark = redNodePoint.find(cardid); mark != redNodePoint.end()) mark->second = 0;
}

bool JouneryPhotosModule::QueryThmemeHasRed(int themeid) const {
  if (!_gamePhotoData || !isAidActive()) return false;
  return std::ranges::any_of(GetAllCardsByThemeId(themeid), [this](const auto& card) {
    return QueryCardHasRedPoint(card->cardId);
  });
}

void JouneryPhotosModule::DeleteThemeHasRed(int themeid) {
  for (const auto& card : GetAllCardsByThemeId(themeid)) DeleteCardRed(card->cardId);
}

bool JouneryPhotosModule::QueryGroupHasRed() const {
  if (!_gamePhotoData || !isAidActive()) return false;
  // Goes through the themes until one has a marked card; an album without themes has no red point.
  return std::ranges::any_of(
      GetAllThemes(), [this](const auto& theme) { return QueryThmemeHasRed(theme->themeId); });
}

void JouneryPhotosModule::DisableCardRedByCardId(int cardId) {
  for (const auto& theme : GetAllThemes()) {
    for (const auto& card : theme->photoCards) {
      // Changes the stored card only. The mark in redNodePoint is separate and is cleared by
      // DeleteCardRed.
      if (card->cardId == cardId) card->isNew = false;
    }
  }
}

void JouneryPhotosModule::DeleteRed() {
  // The record is removed before the notice goes out, so listeners who ask HasRed again no longer
  // find it.
  Injected<RedDataModule>()->RemoveRedPointBean(kAlbumRedPoint);
  EventSystem::Instance().Dispatch(LocalMessageType::RedNodeNotify);
}

bool JouneryPhotosModule::JouneryShopIsOpen() const {
  const auto shop = Activity(ActivityType::JouneryPhotosShop);
  return shop && shop->GetActivityState() != ActivityState::Close;
}

bool JouneryPhotosModule::IsPopup(const Ref<EnterGame_Popup>&) {
  const auto record = Injected<RedDataModule>()->QueryRedPointBean(kAlbumRedPoint);
  return record && record->isSoonEndPopUp;
}

void JouneryPhotosModule::OnPackagesOpened() {
  const auto record = Injected<RedDataModule>()->QueryRedPointBean(kAlbumRedPoint);
  // Only a record of type kOpenAfterPacks leads on to the album. The view is put into the UI
  // sequence to take its turn rather than opened directly.
  if (!record || record->type != kOpenAfterPacks) return;
  Game::Sequence()->Insert(ShowUIFormChunkSetting(kMainView));
}

}  // namespace thornvale
