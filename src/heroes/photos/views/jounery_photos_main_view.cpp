/*
 * Shows the album's front: its themes in a recycled list, the total count with its bar, the
 * countdown, the shop button and the album switcher. Opening binds the events and requests the
 * album's state; until that arrives just the running album's name is shown, and RefreshView then
 * fills in the rest. The last count shown is kept in user storage, so a higher one can be animated
 * from it. Packs opened over the view lead to a new request, and closing the detail view leads to
 * the final reward and a redrawn list.
 */
#include "heroes/photos/views/jounery_photos_main_view.h"

#include <cmath>

#include "activities/activity_info.h"
#include "activities/enter_game/enter_game_popup.h"
#include "activities/limit_time_activity.h"
#include "core/storage_service.h"
#include "core/storage_tag.h"
#include "engine/anim/tween.h"
#include "engine/widgets/recycling_list.h"
#include "engine/widgets/slider.h"
#include "heroes/jounery_photos_module.h"
#include "heroes/photos/jounery_photos_shop_data_module.h"
#include "heroes/photos/views/album_side_views.h"
#include "protos/activity.h"
#include "protos/activity_records.h"
#include "tables/PhotoCard.h"
#include "ui/common/rewards/reward_module.h"
#include "ui/common/tips/tip_control_extension.h"
#include "ui/view_kit.h"
#include "util/string_extension.h"
#include "util/timer_component.h"

namespace thornvale {
namespace {

constexpr char kClosedAlbum[] = "huodong_xiangce_shuoming13";
constexpr float kCountSeconds = 1;
constexpr float kCountPause = 2;
constexpr float kBarSeconds = 1;

Ref<JouneryPhotosModule> Album() { return Injected<JouneryPhotosModule>(); }

// An album with no photos to collect gives 0 instead of a division by zero; 30 of 120 gives 0.25.
float Share(float part, int whole) { return whole == 0 ? 0 : part / static_cast<float>(whole); }

std::string CountText(int cur, int max) { return std::to_string(cur) + "/" + std::to_string(max); }

}  // namespace

void JouneryVolumnEnItem::SetData(int, const Ref<protos::PhotoCardThemeBean>& theme) {
  _theme = theme;
  // A null theme stands for a place past the end of the list and hides the slot, which a recycled
  // cell may have shown before.
  GetNode()->SetActive(static_cast<bool>(theme));
  if (!theme) return;
  // The click reads _theme when it is tapped, so a recycled item opens the theme it was last
  // given.
  SetOnClick(Find<Button>("Btn"), {this, &JouneryVolumnEnItem::OnClick});
  if (const auto row = PhotoCard_Theme::Get(theme->themeId)) {
    LoadSprite(Find<Image>("MainImage"), row->Icon);
    LoadSprite(Find<Image>("TitleImage"), row->Ticon);
    Find<Text>("TitleText")->SetText(Game::Localize(row->Name));
    const auto rewards = CoverToMultassetsT(row->Reward);
    if (!rewards.empty()) {
      // The first entry alone stands for the reward, in the icon, the count and the tip.
      const AssetsEntry& first = rewards.front();
      Find<Text>("RewardCount")->SetText(std::to_string(first.count));
      LoadSprite(Find<Image>("RewardIcon"),
                 JouneryPhotosModule::GetRewardIcon(static_cast<int>(first.type), first.id));
      TipControlExtension::TipItems(Find("RewardBg"), TipDirection::Up, first, TipTrigger::Click,
                                    {}, TipBg::TipBg3);
    }
  }
  SelfSetActive(Find("Bar"), true);
  Find<Text>("BarText")->SetText(CountText(theme->curNum, theme->maxNum));
  Find<Slider>("Bar")->SetValue(Share(theme->curNum, theme->maxNum));
  // A finished theme shows the paid mark in place of the reward's icon and count, so the three are
  // switched together.
  const bool whole = theme->curNum >= theme->maxNum;
  SelfSetActive(Find("RewardPaid"), whole);
  SelfSetActive(Find("RewardIcon"), !whole);
  SelfSetActive(Find("RewardCount"), !whole);
  SelfSetActive(Find("NewBadge"), Album()->QueryThmemeHasRed(theme->themeId));
}

void JouneryVolumnEnItem::OnClick() {
  // This hides just the badge; the mark in the album module is removed by the detail view when it
  // shows the theme.
  SelfSetActive(Find("NewBadge"), false);
  OpenView("JouneryPhotosDetailView", _theme->themeId);
}

void JouneryVolumnEnCell::SetData(const std::vector<Ref<protos::PhotoCardThemeBean>>& data,
                                  int startingIndex) {
  for (int slot = 0; slot < kPerRow; ++slot) {
    const int index = startingIndex + slot;
    const Handle<Node> node = Find("Slot" + std::to_string(slot));
    // The last row may be partly filled, and its remaining slots get null. kPerRow must equal
    // _numberOfCellsPerRow, or rows would skip or repeat themes.
    node->GetOrAdd<JouneryVolumnEnItem>()->SetData(
        index, index < std::ssize(data) ? data.at(index) : nullptr);
  }
}

void JouneryVolumnEnScroll::StartShow(int) {
  _items = Album()->GetAllThemes();
  Reload();
}

int JouneryVolumnEnScroll::GetNumberOfCells() const {
  // Rounds up so that a partial row gets its cell: at three per row, 7 themes make (7 + 2) / 3 = 3
  // rows, and no themes make none.
  return (static_cast<int>(_items.size()) + _numberOfCellsPerRow - 1) / _numberOfCellsPerRow;
}

void JouneryVolumnEnScroll::GetCellView(Handle<Node> cell, int row) {
  // The row becomes the index of its first theme: at three per row, row 2 starts at theme 6.
  cell->GetOrAdd<JouneryVolumnEnCell>()->SetData(_items, row * _numberOfCellsPerRow);
}

void JouneryVolumnEnScroll::Reload() {
  const Handle<RecyclingList> list = Get<RecyclingList>();
  // The length callback is in place before Show hands the list its rows.
  list->lengthOf = {this, [this](int row) { return GetCellViewSize(row); }};
  list->Show(GetNumberOfCells(),
             {this, [this](Handle<Node> cell, int row) { GetCellView(cell, row); }});
  list->JumpTo(0);
}

void JouneryPhotosMainView::InitUI() {
  OnClick("CloseBtn", {this, [this] { CloseView(); }});
  OnClick("IntrButton", {this, [] { OpenView("JouneryPhotosIntrView"); }});
  OnClick("AllAlbumsButton", {this, &JouneryPhotosMainView::ShowAlbums});
  OnClick("ShopBtn", {this, &JouneryPhotosMainView::OnShop});
  OnClick("VolumnCloseBtn", {this, &JouneryPhotosMainView::OnVolumnClose});
  _scroll = Find("GroupRoot");
}

void JouneryPhotosMainView::onOpen(const Payload&) {
  // The album switcher starts closed, whatever state it was left in.
  OnVolumnClose();
  BindEvent(LocalMessageType::JouneryPhotoDetailViewClose,
            {this, &JouneryPhotosMainView::OnDetailClosed});
  BindEvent(LocalMessageType::RefreshJouneryPhotoCards,
            {this, &JouneryPhotosMainView::RefreshView});
  BindEvent(LocalMessageType::OnTapUGUIEvent, {this, &JouneryPhotosMainView::OnTap});
  BindEvent(LocalMessageType::LimitActivityStateChange,
            {this, &JouneryPhotosMainView::RefreshShop});
  BindEvent(protos::GetAllActivity_C::kId, {this, &JouneryPhotosMainView::RefreshShop});
  BindEvent(LocalMessageType::JouneryPhotoOpenPackageComplete,
            {this, &JouneryPhotosMainView::OnPacksOpened});
  // The events are bound before the request goes out, so that RefreshView is already listening
  // when RefreshJouneryPhotoCards is raised.
  Album()->RequestPhoto(Album()->GetCurrentAid());
  Album()->DeleteRed();
  ShowBeforeTheState();
  RefreshShop();
}

// The running album's name is known here; its counts and clock wait for the album's state.
void JouneryPhotosMainView::ShowBeforeTheState() {
  ShowTitle(Album()->GetCurrentGroup());
  ShowStateRow(false);
}

void JouneryPhotosMainView::ShowTitle(const Ref<PhotoCard_Config>& config) {
  SelfSetActive(Find("TitleText"), static_cast<bool>(config));
  if (config) Find<Text>("TitleText")->SetText(Game::Localize(config->Name));
}

void JouneryPhotosMainView::ShowStateRow(bool shown) {
  // The three parts are hidden until RefreshView has real numbers, so no counts of another album
  // or template show meanwhile.
  for (const char* part : {"CardCount", "TotalBar", "EndTime"}) SelfSetActive(Find(part), shown);
}

void JouneryPhotosMainView::RefreshView() {
  const auto album = Album();
  const auto state = album->GetRequestData();
  SelfSetActive(Find("RewardFinish"), state && state->finallyRewardState > 0);
  // A past album picked in the switcher is drawn with its own name and reward, not the running
  // one's.
  Ref<PhotoCard_Config> config = album->GetCurrentGroup();
  for (const auto& group : album->GetAllGroup()) {
    if (state && group->aid == state->aid) config = PhotoCard_Config::Get(group->groupId);
  }
  _scroll->GetOrAdd<JouneryVolumnEnScroll>()->StartShow(config ? config->GroupID : 0);
  ShowTitle(config);
  if (config) {
    TipControlExtension::TipBox2(Find("RewardBtn"), TipDirection::Up, "ui_levelup_Reward",
                                 CoverToMultassetsT(config->FinallyReward), TipTrigger::Click, {},
                                 {}, TipBg::TipBg3);
  }
  int cur = 0, max = 0;
  album->GetOwnCardByGroupId(cur, max);
  Find("AllAlbumsButton")->GetOrAdd<JouneryAlumnTip>()->InitData(this);
  ShowAlbumCountdown(Find("EndTimeTxt"));
  // Read before jumpNumber, which overwrites the stored value with the new count.
  const int old = Game::Storage()->UserLoad<int>(StorageTag::JouneryPhotoOldNum, 0);
  ShowStateRow(true);
  jumpNumber(cur, old, max);
  // A theme reward still to be paid opens the detail view by itself, and its reward sequence
  // starts there.
  if (album->GetFirstThemesRewardAtTheme() > 0)
    OpenView("JouneryPhotosDetailView", album->GetFirstThemesRewardAtTheme());
  RefreshShop();
}

// The count climbs from what was shown last, pulsing, then the bar follows.
void JouneryPhotosMainView::jumpNumber(int now, int old, int max) {
  // Saved before the animation starts, so closing the view halfway does not replay the climb next
  // time.
  Game::Storage()->UserSave(StorageTag::JouneryPhotoOldNum, now);
  const Handle<Scrollbar> bar = Find<Scrollbar>("TotalBar");
  if (now == old) return ShowCount(now, max);
  // The bar waits at the old share while the number climbs. From 30 to 36 of 120 it stands at 0.25
  // for the one-second count and the two-second pause, then grows to 0.3 in one more second.
  bar->SetSize(Share(old, max));
  if (_counter) _counter->Kill();
  const Handle<Node> count = Find("CardCount");
  // Cleared so that the first value of the new count can start a pulse.
  _pulsing = false;
  _counter =
      TweenSequence(gameobject)
          ->Append(TweenValue(static_cast<float>(old), static_cast<float>(now), kCountSeconds,
                              {this,
                               [this, count, max](float value) {
                                 // Rounding down keeps a number from showing before the climb
                                 // reaches it: 30.7 still reads 30.
                                 Find<Text>("CardCount")
                                     ->SetText(CountText(static_cast<int>(std::floor(value)), max));
                                 // The callback comes with each step of the value, but a new pulse
                                 // starts only after the last one has finished its 0.3 seconds;
                                 // otherwise many scale tweens would pull at the same node.
                                 if (std::exchange(_pulsing, true)) return;
                                 TweenSequence(count)
                                     ->Append(TweenScale(count, 1.1f, 0.1f))
                                     ->Append(TweenScale(count, 1, 0.2f))
                                     ->AppendCallback({this, [this] { _pulsing = false; }});
                               }}))
          ->AppendInterval(kCountPause)
          ->Append(TweenValue(Share(old, max), Share(now, max), kBarSeconds,
                              {this, [bar](float size) { bar->SetSize(size); }}));
}

void JouneryPhotosMainView::ShowCount(int now, int max) {
  Find<Text>("CardCount")->SetText(CountText(now, max));
  Find<Scrollbar>("TotalBar")->SetSize(Share(now, max));
}

void JouneryPhotosMainView::RefreshShop() {
  const auto shop =
      Injected<ILimitTimeActivityImp>()->GetActivityInfo(ActivityType::JouneryPhotosShop, 0);
  // An activity that is not found counts as closed, and the timer is started just for an open
  // shop.
  const bool open = shop && shop->GetActivityState() != ActivityState::Close;
  SelfSetActive(Find("ShopBtn"), open);
  if (!open) return;
  TimerComponent::Spawn(Find("ShopTimeText"))
      ->SwitchTimer(
          Injected<ILimitTimeActivityImp>()->ActivityTimeID(ActivityType::JouneryPhotosShop, 0));
}

void JouneryPhotosMainView::ShowAlbums() {
  SelfSetActive(Find("VolumnAlbumItem"), true);
  SelfSetActive(Find("VolumnCloseBtn"), true);
}

void JouneryPhotosMainView::OnVolumnClose() {
  SelfSetActive(Find("VolumnAlbumItem"), false);
  SelfSetActive(Find("VolumnCloseBtn"), false);
}

void JouneryPhotosMainView::OnShop() {
  Injected<JouneryPhotosShopDataModule>()->RequestPhotoShopData();
}

void JouneryPhotosMainView::OnTap() {
  // The tap event comes from anywhere on the screen, so the help text closes without a button of
  // its own.
  if (const Handle<JouneryTipText> help = Find("CardsBtn")->Get<JouneryTipText>()) help->OnClose();
}

// Packs opened over the album, as from its shop, change what it shows: it asks again.
void JouneryPhotosMainView::OnPacksOpened() {
  const auto shown = Album()->GetRequestData();
  // The album on view is requested again, even if it is a past one from the switcher; the running
  // one is used when no state has come yet.
  Album()->RequestPhoto(shown ? shown->aid : Album()->GetCurrentAid());
}

void JouneryPhotosMainView::OnDetailClosed() {
  const auto reward = Album()->GetFinalReward();
  // Without a final reward, or with an empty one, closing the book just redraws the list.
  if (reward && !reward->assets.empty()) {
    std::vector<RewardTemplate> rewards;
    for (const auto& asset : reward->assets) rewards.emplace_back(*asset);
    OpenView("RewardView", RewardModule(std::move(rewards), {}, true));
  }
  // The themes already held are drawn again, so badges cleared in the detail view disappear; the
  // list also returns to its top.
  _scroll->GetOrAdd<JouneryVolumnEnScroll>()->Reload();
}

void JouneryPhotosMainView::onClose() {
  // The running count writes to this view's text and bar, so it is stopped on closing.
  if (_counter) _counter->Kill();
  DispatchEvent(LocalMessageType::RedNodeNotify);
  BasePopup::onClose();
  // PopupNext depends on IsPopped, while PlayNextCardPack goes out either way.
  if (Injected<IEnterGamePopupImpl>()->IsPopped()) Injected<IEnterGamePopupImpl>()->PopupNext();
  DispatchEvent(LocalMessageType::PlayNextCardPack);
}

// The album's countdown while it runs; a closed album says so instead.
void ShowAlbumCountdown(Handle<Node> label) {
  const auto album = Album();
  if (album->CurrentAidIsOpen()) {
    label->SetActive(true);
    TimerComponent::Spawn(label)->SwitchTimer(album->GetLeftTime());
    return;
  }
  // The timer is removed before the notice is written, since a timer left from an open album would
  // go on writing to the same label.
  TimerComponent::DeSpawn(label);
  label->Get<Text>()->SetText(Game::Localize(kClosedAlbum));
}

}  // namespace thornvale
