/*
 * Shows the two card-pack shops, the album's and the heroes', and sends their exchanges. The
 * shared view and row classes hold the common flow, while the subclasses supply the module, market
 * table, request and icons. Opening a shop reads the score, builds a row for each market entry of
 * the activity's group and binds the reply event. A tap on a row posts an exchange, and the reply
 * makes every row read its bought state and the score again from the module. Rows and view share
 * no score of their own beyond copies of the module's.
 */
#include "heroes/photos/views/card_pack_shop_views.h"

#include <algorithm>

#include "activities/activity_info.h"
#include "activities/limit_time_activity.h"
#include "activities/operating/operating_center_view_data.h"
#include "core/game_app.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "engine/widgets/layout.h"
#include "heroes/photos/hero_photos_shop_data_module.h"
#include "heroes/photos/jounery_photos_reward_data.h"
#include "heroes/photos/jounery_photos_shop_data_module.h"
#include "instances/instance_data_module.h"
#include "navigation/skip.h"
#include "net/net_manager.h"
#include "protos/activity_records.h"
#include "protos/hero.h"
#include "protos/photo.h"
#include "services/platform/sdk_service.h"
#include "tables/ActivityBlindbox.h"
#include "tables/PhotoCard.h"
#include "ui/common/asset_icons.h"
#include "ui/common/rewards/fly_reward_view.h"
#include "ui/common/rewards/reward_module.h"
#include "ui/common/tip.h"
#include "ui/common/tips/tip_control_extension.h"
#include "ui/sequence/chunk_settings.h"
#include "ui/sequence/sequence_line_service.h"
#include "ui/view_kit.h"
#include "util/string_extension.h"
#include "util/timer_component.h"
#include "util/ui_coordinates.h"
#include "util/widget_extensions.h"

namespace thornvale {
namespace {

constexpr char kExchangeButton[] = "ItemexchangeBtnHandler_item兑换按钮";
constexpr char kNoPoints[] = "JouneryPhotosShopView_ScoreNotEnough";
constexpr char kBoxTitle[] = "Exl_MangHe_02";
constexpr char kAlbumRow[] = "Prefab/UI/JouneryShop/JouneryPhotosShopView_Item";
constexpr char kHeroRow[] = "Prefab/UI/HeroPhotoShop/HeroPhotosShopView_Item";
// Rows before this one open their pack's tip below the button.
constexpr int kFirstRowBelow = 3;
// What the developer's opening shows: the pack that flies in, how many of it the popup names, and
// the photos that its reveal turns over, all new.
constexpr int kTestPack = 1;
constexpr int kTestPackCount = 2;
constexpr int kTestCards[] = {1011, 1012, 1013};

// The album's and the heroes' market tables are separate types with the same four fields, so one
// template turns either into the row that the shared code uses.
template <class Market>
CardPackMarketRow RowOf(const Market& row) {
  return {row.ID, row.Item, row.BlindBoxID, row.Score};
}

// A price of 50 reads as plain "50" when affordable, and otherwise as red text with a space before
// the number.
std::string PriceText(int price, bool affordable) {
  const std::string text = std::to_string(price);
  return affordable ? text : "<color=red> " + text + "</color>";
}

Ref<ActivityInfo> Activity(ActivityType type) {
  return Injected<ILimitTimeActivityImp>()->GetActivityInfo(type, 0);
}

// Gives 0 when the activity is not there, so callers look up group 0 instead of reading a null
// record.
int GroupOf(ActivityType type) {
  const auto info = Activity(type);
  return info ? info->ActivityData().giftGroupId : 0;
}

}  // namespace

void CardPackShopItem::setData(int index, const CardPackMarketRow& row, int points) {
  marketdata = row;
  scoreNum = points;
  // The image must be found before ShowAsset or ShowBlindBox runs, since both load their sprite
  // into it.
  cardBoxImage = Find<Image>("cardOrBox/icon");
  SetOnClick(Find<Button>("exchangeBtn"), {this, &CardPackShopItem::exchangeBtnHandler});
  const Handle<Node> rewardItem = Find("rewardItem");
  if (row.BlindBoxID.empty()) {
    // In the shop without points icons both displays are hidden first, and ShowAsset then turns on
    // the one that each asset needs.
    if (!ShowsPointsIcon()) {
      SelfSetActive(Find("cardOrBox"), false);
      SelfSetActive(rewardItem, false);
    }
    for (const AssetsEntry& asset : CoverToMultassetsT(row.Item)) ShowAsset(index, asset);
  } else {
    ShowBlindBox();
  }
  // Comes last and reads the score from the module again, replacing the points passed in.
  RefreshBtnState();
}

void CardPackShopItem::ShowAsset(int index, const AssetsEntry& asset) {
  if (asset.type == AssetsType::JouneryPhotos) {
    SelfSetActive(Find("cardOrBox"), true);
    if (const auto pack = PhotoCard_CardPack::Get(asset.id)) LoadSprite(cardBoxImage, pack->Icon);
    // The index counts only the rows shown, from 0, so rows 0 to 2 open the tip downwards and row
    // 3 is the first to open it upwards.
    TipControlExtension::JouneryPhotosCardPackageTip(
        Find("cardOrBox/tipButton"), asset.id,
        index < kFirstRowBelow ? TipDirection::Down : TipDirection::Up);
    return;
  }
  const Handle<Node> rewardItem = Find("rewardItem");
  SelfSetActive(rewardItem, true);
  RebuildLayout(Find("rewardRoot"));
  LoadSprite(Find<Image>("rewardItem/icon"), asset.type, asset.id);
  Find<Text>("rewardItem/numText")->SetText(std::to_string(asset.count));
}

void CardPackShopItem::ShowBlindBox() {
  SelfSetActive(Find("rewardItem"), false);
  RebuildLayout(Find("rewardRoot"));
  // Only the part before the first '|' names the box: "12|3" looks up box 12.
  const auto box = ActivityBlindbox_Data::Get(
      engine::ParseInt(engine::Split(marketdata.BlindBoxID, '|').front()));
  // An unknown box leaves the row without a new tip or icon; the price button is still refreshed
  // by setData.
  if (!box) return;
  TipControlExtension::TipBox3(Find("cardOrBox/tipButton"), TipDirection::Up, kBoxTitle,
                               CoverToMultassetsT2(box->ShowReward), {}, {}, TipBg::TipBg3);
  SelfSetActive(Find("cardOrBox"), true);
  LoadSprite(cardBoxImage, box->Icon);
}

void CardPackShopItem::RefreshBtnState() {
  // Clearing the flag here is what frees the row after a reply, as OnExchanged calls this on each
  // row and not just on the one tapped.
  isSend = false;
  scoreNum = Module()->getCurScore();
  const Handle<Button> button = Find<Button>("exchangeBtn");
  const bool bought = std::ranges::count(Module()->getShopIds(), marketdata.ID) > 0;
  SetGray(button, bought);
  button->interactable = !bought;
  Find<Text>("exchangeBtn/numText")
      ->SetText(bought ? std::to_string(marketdata.Score)
                       : PriceText(marketdata.Score, scoreNum >= marketdata.Score));
}

// A row is busy from a tap with enough points until the reply refreshes it.
void CardPackShopItem::exchangeBtnHandler() {
  // The exchange sets the flag and returns its old value in one step, so a second tap while a
  // request is out leaves before anything is posted or logged.
  if (std::exchange(isSend, true)) return;
  if (scoreNum >= marketdata.Score) {
    const Vec2 start = PositionToCanvasPosition(cardBoxImage->GetNode());
    // The icon's place is saved before the request goes out, so it is there when the reply
    // arrives. The key is the market row's ID, the same number that is sent as exchangeId.
    Module()->SavePosByCardPackageId(marketdata.ID, Vec3(start, 0));
    PostExchange(marketdata.ID);
  } else {
    TooFewPoints();
    // No request was sent, so no reply would come to free the row.
    isSend = false;
  }
  // Both outcomes are reported, a posted exchange and a tap with too few points.
  GameApp::Resolve<ISdkService>()->ViewButtonClick(ViewName(), kExchangeButton, AnalyticsLabel());
}

void CardPackShopItem::TestGet() {
  std::vector<JouneryPhotosRewardData> cards(std::size(kTestCards));
  for (size_t i = 0; i < cards.size(); ++i) cards[i].Init(RevealedPack(), kTestCards[i], true);
  // The steps are built from last to first, because each callback holds a copy of the one that
  // follows it. They play the other way round: the fly-in from this row's icon, the reward popup,
  // a second fly-in without a start position, then the reveal of the photos.
  const Callback<> reveal{this, [cards] { OpenView("JouneryPhotosRewardView", cards); }};
  const Callback<> hiddenFlyIn{
      this, [reveal] { OpenView("FlyRewardView", FlyRewardViewData(kTestPack, reveal)); }};
  const Callback<> popup{
      this, [hiddenFlyIn] {
        const AssetsEntry packs{AssetsType::JouneryPhotos, kTestPack, kTestPackCount};
        Game::Sequence()->Insert(
            ShowUIFormChunkSetting("RewardView", RewardModule(packs, hiddenFlyIn, true)));
      }};
  const Vec3 start(PositionToCanvasPosition(cardBoxImage->GetNode()), 0);
  Game::Sequence()->Insert(
      ShowUIFormChunkSetting(FlyInView(), FlyRewardViewData(kTestPack, start, popup)));
}

void JouneryPhotosShopView_Item::SetPointsIcon(const std::string& icon) {
  LoadSprite(Find<Image>("exchangeBtn/numText/scoreIcon"), icon);
}

Ref<CardPackShopModule> JouneryPhotosShopView_Item::Module() const {
  return GameApp::Resolve<JouneryPhotosShopDataModule>();
}

void JouneryPhotosShopView_Item::PostExchange(int exchangeId) {
  protos::GetJouneryPhotosShop_C request;
  request.exchangeId = exchangeId;
  NetManager::Post(request);
}

void JouneryPhotosShopView_Item::TooFewPoints() {
  // When ExistMajorCity is true, the instance entry opens and no skip is tried.
  if (Injected<IInstanceDataModule>()->ExistMajorCity()) return void(OpenView("InstanceEntryView"));
  // The skip reports whether it led anywhere. If it did, the shop and the album views are closed
  // so that they do not cover the destination; if not, the player gets a tip and the instance
  // entry.
  if (Skip::Helper()->SkipJouneryCard()) {
    for (const char* view :
         {"JouneryPhotosShopView", "JouneryPhotosMainView", "JouneryPhotosDetailView"})
      Game::UI()->CloseView(view);
    return;
  }
  Tip::TL(kNoPoints);
  OpenView("InstanceEntryView");
}

Ref<CardPackShopModule> HeroPhotosShopView_Item::Module() const {
  return GameApp::Resolve<HeroPhotosShopDataModule>();
}

void HeroPhotosShopView_Item::PostExchange(int exchangeId) {
  protos::ExchangeHeroShop_C request;
  request.exchangeId = exchangeId;
  NetManager::Post(request);
}

void HeroPhotosShopView_Item::TooFewPoints() {
  OpenView("OperatingCenterView",
           OperatingCenterViewData{.itemtype = OperatingItemType::BlindBoxActivity_Hero});
}

void CardPackShopView::InitUI() {
  OnClick("closeButton", {this, [this] { CloseView(); }});
}

void CardPackShopView::onOpen(const Payload&) {
  const ActivityType shop = Shop();
  TimerComponent::Spawn(Find("timeText"))
      ->SwitchTimer(Injected<ILimitTimeActivityImp>()->ActivityTimeID(shop, 0));
  LoadSprite(Find<Image>("scoreImage"), PointsIcon());
  // AddRow hands _points to each row, so the score has to be read before AddRows.
  _points = Module()->getCurScore();
  Find<Text>("scoreNumText")->SetText(std::to_string(_points));
  itemDic.clear();
  AddRows(GroupOf(shop));
  // The event id is the exchange message's own kId, so each shop refreshes on its own replies and
  // not on the other's.
  BindEvent(ExchangeReply(), {this, &CardPackShopView::OnExchanged});
  BindEvent(LocalMessageType::LimitActivityStateChange, {this, &CardPackShopView::OnActivityState});
}

// The module has taken the reply first: it heard it before the view.
void CardPackShopView::OnExchanged() {
  for (const auto& [id, row] : itemDic) {
    // The handle is tested because the map may still name a row whose node is gone.
    if (row) row->RefreshBtnState();
  }
  Find<Text>("scoreNumText")->SetText(std::to_string(Module()->getCurScore()));
}

void CardPackShopView::OnActivityState(const EventObject& event) {
  const auto info = event.m_eventData.GetOr<Ref<ActivityInfo>>();
  // The event may carry no activity, or one without its data, so both are checked before the type
  // is read.
  if (!info || !info->activityDataInfo) return;
  // The event is shared by all activities; only this shop's own closing may close the view.
  if (info->activityDataInfo->activityType != static_cast<int>(Shop())) return;
  if (info->GetActivityState() == ActivityState::Close) CloseView();
}

void CardPackShopView::onClose() {
  BasePopup::onClose();
  // The map is emptied along with the items, so no handle from this opening is refreshed in the
  // next.
  itemDic.clear();
  ClearItem();
}

Ref<CardPackShopModule> JouneryPhotosShopView::Module() const {
  return GameApp::Resolve<JouneryPhotosShopDataModule>();
}

std::string JouneryPhotosShopView::PointsIcon() const {
  // The icon comes from the album activity's group, while the rows come from the shop activity's.
  // Without a config row the name is empty.
  const auto config = PhotoCard_Config::Get(GroupOf(ActivityType::JouneryPhotosCard));
  return config ? config->ScoreIcon : "";
}

int JouneryPhotosShopView::ExchangeReply() const { return protos::GetJouneryPhotosShop_C::kId; }

void JouneryPhotosShopView::AddRows(int group) {
  int index = 0;
  for (const auto& row : PhotoCard_Market::All()) {
    // The index advances only for rows of this group, so it is the row's place on screen and not
    // its place in the table. ShowAsset relies on that to pick the tip's direction.
    if (row->Gid != group) continue;
    AddRow<JouneryPhotosShopView_Item>(kAlbumRow, index++, RowOf(*row))
        ->SetPointsIcon(PointsIcon());
  }
}

Ref<CardPackShopModule> HeroPhotosShopView::Module() const {
  return GameApp::Resolve<HeroPhotosShopDataModule>();
}

std::string HeroPhotosShopView::PointsIcon() const {
  // The hero shop takes its icon from one fixed config row, whatever group its activity has.
  const auto config = PhotoCard_Config::Get(kHeroPointsRow);
  return config ? config->ScoreIcon : "";
}

int HeroPhotosShopView::ExchangeReply() const { return protos::ExchangeHeroShop_C::kId; }

void HeroPhotosShopView::AddRows(int group) {
  int index = 0;
  for (const auto& row : PhotoCard_HeroMarket::All()) {
    // As in the album's shop, rows of other groups do not use up an index. No icon is set per row
    // here, since hero rows do not show one.
    if (row->Gid == group) AddRow<HeroPhotosShopView_Item>(kHeroRow, index++, RowOf(*row));
  }
}

}  // namespace thornvale
