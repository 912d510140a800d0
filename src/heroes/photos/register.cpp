/*
 * Connects the photo album and its card-pack shops to the rest of the game. RegisterPhotos adds
 * the data modules, views and items to the class registry, then hands callbacks to the tip,
 * calendar and notice services. Those callbacks take what they show from the PhotoCard tables: the
 * activity's giftGroupId selects the album row and its themes, and a broadcast's first rankInfo
 * entry selects a theme. The callbacks keep no state of their own, and a missing table row makes
 * them give less or nothing rather than fail.
 */
#include "core/class_registry.h"
#include "core/game.h"
#include "heroes/jounery_photos_module.h"
#include "heroes/photos/card_pack_tip.h"
#include "heroes/photos/hero_photos_shop_data_module.h"
#include "heroes/photos/jounery_photos_shop_data_module.h"
#include "heroes/photos/red_data_module.h"
#include "heroes/photos/views/album_side_views.h"
#include "heroes/photos/views/card_pack_shop_views.h"
#include "heroes/photos/views/card_reveal_views.h"
#include "heroes/photos/views/jounery_card_two_side.h"
#include "heroes/photos/views/jounery_photos_detail_view.h"
#include "heroes/photos/views/jounery_photos_main_view.h"
#include "hud/calendar/activity_calender_module.h"
#include "hud/calendar/calendar_entries.h"
#include "hud/notice/notice_scroll_data_module.h"
#include "protos/activity_records.h"
#include "protos/player_records.h"
#include "tables/BroadcastConfig.h"
#include "tables/LimitTimeActivity.h"
#include "tables/PhotoCard.h"
#include "ui/common/tips/tip_kinds.h"

namespace thornvale {

namespace {

// The calendar shows the album's icon under its activity's name, and its last reward and its
// themes' rewards.
CalendarEntries::Texts AlbumNameAndIcon(const protos::ActivityInfo& info,
                                        const Ref<LimitTimeActivity_LimitTime>& config) {
  // Both rows are needed, as the name comes from the activity's config and the icon from the
  // album's; if either is missing the calendar gets no pair at all.
  if (const auto row = PhotoCard_Config::Get(info.giftGroupId); row && config) {
    return std::pair{config->name, row->Icon};
  }
  return std::nullopt;
}

void AlbumRewards(const IActivityCalender& calendar, const protos::ActivityInfo& info,
                  std::vector<AssetsEntry>& into) {
  // The last reward needs the album's own row, but the theme rows below are added even without it,
  // since they are matched by GroupId alone.
  if (const auto config = PhotoCard_Config::Get(info.giftGroupId)) {
    calendar.MergeAllAssets(into, CovertToMultAssets(config->FinallyReward));
  }
  CalendarEntries::AddGroupRows(calendar, into, info.giftGroupId, &PhotoCard_Theme::GroupId,
                                &PhotoCard_Theme::Reward);
}

// The banner tells of a player's album score, and of a theme completed with its name; the album's
// other rows are not told.
constexpr int kAlbumScoreRow = 61;
constexpr int kAlbumThemeRow = 60;

std::optional<std::string> AlbumNoticeWording(const protos::UserBroadcastBean& bean,
                                              const BroadcastConfig_Data& row) {
  // The score wording needs only the bean's name and score, so it is settled before rankInfo is
  // looked at.
  if (row.id == kAlbumScoreRow)
    return NoticeScrollDataModuleImpl::Word(row, {bean.name, bean.score});
  // The emptiness test must come before front(), which is undefined on an empty list. A theme
  // broadcast without a theme id is therefore not told.
  if (row.id != kAlbumThemeRow || bean.rankInfo.empty()) return std::nullopt;
  const auto theme = PhotoCard_Theme::Get(bean.rankInfo.front());
  if (!theme) return std::nullopt;
  // The theme's name goes through Localize here, so the wording receives display text and not the
  // table's key.
  return NoticeScrollDataModuleImpl::Word(row,
                                          {bean.name, Game::Localize(theme->Name), bean.score});
}

}  // namespace

void RegisterPhotos(ClassRegistry& registry) {
  registry.Add<RedDataModule>(-5);
  registry.Add<JouneryPhotosModule>();
  // The module is added together with the narrower interface that the reward views use; the shop's
  // view and rows resolve it by its own class.
  registry.Add<JouneryPhotosShopDataModule, JouneryPhotosShopDataModuleImpl>();
  registry.Add<HeroPhotosShopDataModule, IHeroPhotosShopData>();
  registry.Add<JouneryPhotosRewardView>();
  registry.Add<HeroPhotosRewardView>();
  registry.Add<HeroFlyRewardView>();
  registry.Add<JouneryPhotosRewardView_Item>();
  registry.Add<HeroPhotosRewardView_Item>();
  registry.Add<JouneryCardTwoSide>();
  registry.Add<JouneryPhotosMainView>();
  registry.Add<JouneryVolumnEnScroll>();
  registry.Add<JouneryVolumnEnCell>();
  registry.Add<JouneryVolumnEnItem>();
  registry.Add<JouneryPhotosDetailView>();
  registry.Add<JouneryPage>();
  registry.Add<JouneryPageItem>();
  registry.Add<JouneryIntroduceDrag>();
  registry.Add<JouneryPhotosIntrView>();
  registry.Add<JouneryPhotosOverView>();
  registry.Add<JouneryPhotosTimeUp>();
  registry.Add<JouneryPhotosNewView>();
  registry.Add<JouneryAlumnTip>();
  registry.Add<JouneryAlumnTipItem>();
  registry.Add<JouneryTipText>();
  registry.Add<JouneryTipGift>();
  registry.Add<JouneryPhotosShopView>();
  registry.Add<HeroPhotosShopView>();
  registry.Add<JouneryPhotosShopView_Item>();
  registry.Add<HeroPhotosShopView_Item>();
  registry.Add<JouneryPhotosShopView_Tip>();
  registry.Add<JouneryPhotosShopView_TipControl>();

  // The card-pack tip is supplied as three functions, to attach, detach and close it, under the
  // asset type that shop rows also test for to recognise a pack.
  TipKinds::Instance().Add(
      AssetsType::JouneryPhotos,
      {&AttachCardPackTip, &DetachCardPackTip, &JouneryPhotosShopView_TipControl::CloseTip});
  ActivityCalenderModule::AddOpener(ActivityType::JouneryPhotosCard, [] {
    ActivityCalenderModule::OpenIfBuilt("JouneryPhotosMainView");
  });
  // The same activity type keys the opener, the calendar entry and the notice wording, so a change
  // of type has to be made in all three.
  CalendarEntries::AddKind(ActivityType::JouneryPhotosCard,
                           {.rowNameAndIcon = AlbumNameAndIcon, .rewards = AlbumRewards});
  NoticeScrollDataModuleImpl::AddPlayerWording(ActivityType::JouneryPhotosCard, AlbumNoticeWording);
}

}  // namespace thornvale
