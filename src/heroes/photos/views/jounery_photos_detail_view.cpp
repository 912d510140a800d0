/*
 * Shows the photo album as a book with one theme per paper and pays out queued theme rewards over
 * it. Opening fills the pages from the album module and turns to the requested theme; after that
 * the paper on which the book lies decides the title, footer, reward and arrows, which
 * checkButtonState refreshes after each turn. The title and footers slide away while a page turns.
 * A reward sequence can move the book by itself, and closing the view tells the album front to
 * look for the final reward.
 */
#include "heroes/photos/views/jounery_photos_detail_view.h"

#include <algorithm>

#include "core/game_app.h"
#include "engine/anim/tween.h"
#include "engine/widgets/shine.h"
#include "heroes/jounery_photos_module.h"
#include "heroes/photos/jounery_photos_shop_data_module.h"
#include "heroes/photos/views/jounery_photos_main_view.h"
#include "instances/instance_data_module.h"
#include "navigation/skip.h"
#include "protos/activity_records.h"
#include "protos/assets.h"
#include "services/platform/sdk_service.h"
#include "services/resources/resources_manager.h"
#include "tables/PhotoCard.h"
#include "ui/common/rewards/reward_module.h"
#include "ui/common/tip.h"
#include "ui/view_kit.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

constexpr char kView[] = "JouneryPhotosDetailView";
constexpr char kGoTo[] = "OnGotoHandle_跳转按钮";
constexpr char kOpenFooter[] = "huodong_xiangce_shuoming10";
constexpr char kClosedFooter[] = "huodong_xiangce_shuoming11";
constexpr char kNoPoints[] = "JouneryPhotosShopView_ScoreNotEnough";
constexpr char kNameOutline[] = "#86191E";
constexpr char kGreyNameOutline[] = "#261a0b";
constexpr float kFadeSeconds = 0.2f;
constexpr float kSlideSeconds = 0.5f;
constexpr float kTitleShownY = 388;
constexpr float kTitleHiddenY = 500;
constexpr float kFooterShownY = -343;
constexpr float kFooterHiddenY = -500;

Ref<JouneryPhotosModule> Album() { return Injected<JouneryPhotosModule>(); }

Ref<Material> GreyTinted(const char* colour) {
  // The tint goes on a clone, so other images drawn with the loaded material keep their look. The
  // colour must be one that Parse accepts.
  const Ref<Material> grey =
      ResourcesManager::PackOrPreafbLoader<Material>("Material/SpriteColorGray")->Clone();
  grey->look.tint = *Color::Parse(colour);
  return grey;
}

}  // namespace

void JouneryPageItem::SetData(const Ref<protos::PhotoCardBean>& card, bool isOverViewState) {
  _bean = card;
  // Without a table row the photo gets an empty name and no stars, and its icon is left as it was.
  const auto row = PhotoCard_Card::Get(card->cardId);
  const Handle<Image> icon = Find<Image>("Icon");
  if (row) LoadSprite(icon, row->Icon);
  SelfSetActive(Find("Shiny"), false);
  const Handle<Text> name = Find<Text>("Name");
  name->SetText(row ? Game::Localize(row->Name) : "");
  name->outlineColor = *Color::Parse(kNameOutline);
  Find<Text>("OwnText")->SetText(std::to_string(card->num));
  const int stars = row ? row->Star : 0;
  if (card->num < 1) {
    SelfSetActive(Find("Own"), false);
    SelfSetActive(Find("IconBg"), false);
    SelfSetActive(Find("New"), false);
    setStar(stars, false);
    // A missing photo is greyed here just for the overview; on a page its stars alone turn grey.
    if (isOverViewState) {
      setColorGray();
      name->outlineColor = *Color::Parse(kGreyNameOutline);
    }
  } else {
    // The count appears on a page from the second copy on: one copy shows no number, three copies
    // show 3.
    SelfSetActive(Find("Own"), !isOverViewState && card->num > 1);
    SelfSetActive(Find("IconBg"), true);
    SelfSetActive(Find("New"), Album()->QueryCardHasRedPoint(card->cardId));
    setStar(stars, true);
    // A null material takes off the grey that an earlier SetData may have left on this slot.
    icon->material = nullptr;
    Find<Image>("IconBg")->material = nullptr;
  }
  if (const Handle<Button> button = Find<Button>("PageBtn")) {
    // On a page the tap opens the overview; in the overview an empty callback replaces it, as the
    // photo is already shown large.
    SetOnClick(button, isOverViewState ? Callback<>() : Callback<>{this, &JouneryPageItem::OnTap});
  }
}

void JouneryPageItem::OnDisable() {
  // The click goes with the disabled item, so SetData has to bind it again before the photo
  // answers taps.
  if (const Handle<Button> button = Find<Button>("PageBtn")) button->onClick.Clear();
}

void JouneryPageItem::setStar(int count, bool enabled) {
  const Handle<Node> stars = Find("Stars");
  for (int i = 0; i < stars->ChildCount(); ++i) {
    const Handle<Node> star = stars->Child(i);
    star->SetActive(i < count);
    if (const Handle<Image> image = star->Get<Image>())
      image->material = enabled ? nullptr : GreyTinted(grayStarColor);
  }
}

void JouneryPageItem::setColorGray() {
  SelfSetActive(Find("IconBg"), true);
  Find<Image>("Icon")->material = GreyTinted(grayIconColor);
  Find<Image>("IconBg")->material = GreyTinted(grayIconColor);
}

void JouneryPageItem::PlayShiny() {
  const Handle<Node> shiny = Find("Shiny");
  if (!shiny) return;
  // SetData leaves the shine switched off, so it is activated here before it restarts.
  shiny->SetActive(true);
  if (const Handle<Shine> shine = shiny->Get<Shine>()) shine->Restart();
}

void JouneryPageItem::OnTap() {
  SelfSetActive(Find("New"), false);
  // Hiding the badge changes just this item; the album module must drop its mark too, or the next
  // SetData would show the badge again.
  Album()->DeleteCardRed(_bean->cardId);
  OpenView("JouneryPhotosOverView", _bean);
}

void JouneryPage::SetData(const std::vector<Ref<protos::PhotoCardBean>>& cards) {
  _cards = cards;
  for (int k = 0; k < GetNode()->ChildCount(); ++k) {
    const Handle<Node> slot = GetNode()->Child(k);
    // The slot is activated before it is filled. With two cards, slots 0 and 1 are filled and the
    // others hidden.
    slot->SetActive(k < std::ssize(cards));
    if (k < std::ssize(cards)) slot->GetOrAdd<JouneryPageItem>()->SetData(cards[k], false);
  }
}

void JouneryPage::PlayShiny() {
  for (int k = 0; k < GetNode()->ChildCount(); ++k) {
    // Get rather than GetOrAdd passes over slots that never received a photo.
    if (const Handle<JouneryPageItem> item = GetNode()->Child(k)->Get<JouneryPageItem>())
      item->PlayShiny();
  }
}

void JouneryPhotosDetailView::InitUI() {
  _book = Find<engine::Book>("JouneryThemeBook");
  OnClick("CloseBtn", {this, &JouneryPhotosDetailView::OnCloseHandle});
  OnClick("IntrButton", {this, [] { OpenView("JouneryPhotosIntrView"); }});
  OnClick("GoToBtn", {this, &JouneryPhotosDetailView::OnGotoHandle});
  // The check sits inside the callback, so it is made at the tap, for the paper then open, and not
  // once at setup.
  OnClick("LeftButton",
          {this, [this] { Flip(engine::FlipDirection::LeftToRight, _book->CanTurnLeft()); }});
  OnClick("RightButton",
          {this, [this] { Flip(engine::FlipDirection::RightToLeft, _book->CanTurnRight()); }});
}

void JouneryPhotosDetailView::onOpen(const Payload& arg) {
  const int theme = arg.GetOr<int>();
  _book->onTurnComplete.Set({this, &JouneryPhotosDetailView::checkButtonState});
  _book->onTurnBegin.Set({this, [this] { setBtnState(false); }});
  _book->onTurnFallBack.Set({this, [this] { setBtnState(true); }});
  ShowAlbumCountdown(Find("EndTimeTxt"));
  refreshCards(theme);
  // This sets the flip range and the current paper, both of which checkButtonState depends on, so
  // it has to come first.
  refreshAllPageCards(theme);
  refreshReward(theme);
  checkButtonState();
  // Last, because a queued reward may move the book away from the requested theme.
  doRewardSequence();
}

std::vector<Handle<JouneryPage>> JouneryPhotosDetailView::Pages() const {
  std::vector<Handle<JouneryPage>> pages;
  // Left comes before Right for each paper, so paper i owns pages 2i and 2i + 1;
  // refreshAllPageCards indexes by that order.
  for (const Handle<Node>& paper : _book->GetNode()->Children()) {
    for (const char* side : {"Left", "Right"})
      pages.push_back(paper->FindDeep(side)->GetOrAdd<JouneryPage>());
  }
  return pages;
}

// A theme fills one paper: its first four photos on the left page, the rest on the right.
void JouneryPhotosDetailView::refreshAllPageCards(int themeId) {
  const auto themes = Album()->GetAllThemes();
  // Themes beyond the number of papers get no pages, and papers beyond the number of themes stay
  // out of the flip range.
  const int count = std::min(_book->PaperCount(), static_cast<int>(themes.size()));
  _book->SetFlipRange(1, std::max(count, 1));
  const auto pages = Pages();
  for (int i = 0; i < count; ++i) {
    const auto& cards = themes[i]->photoCards;
    // The split is held within the list: nine photos go four left and five right, while three all
    // go left and the right page gets an empty list.
    const auto split =
        cards.begin() + std::min<int>(kLeftPageCards, static_cast<int>(cards.size()));
    pages.at(2 * i)->SetData({cards.begin(), split});
    pages.at(2 * i + 1)->SetData({split, cards.end()});
  }
  _book->SetCurrentPaper(Album()->GetThemesIndex(themeId));
}

void JouneryPhotosDetailView::refreshCards(int themeId) {
  if (const auto row = PhotoCard_Theme::Get(themeId))
    Find<Text>("TitleText")->SetText(Game::Localize(row->Name));
  const auto album = Album();
  const auto theme = album->GetThemesById(themeId);
  const bool incomplete = theme && theme->curNum < theme->maxNum;
  const bool open = album->CurrentAidIsOpen();
  // Exactly one footer is active. The way to more photos needs an open album and an unfinished
  // theme, such as 7 of 9; a theme that is not found counts as finished.
  SelfSetActive(Find("Bottom"), incomplete && open);
  SelfSetActive(Find("Bottom1"), !incomplete || !open);
  Find<Text>("Bottom1Text")->SetText(Game::Localize(open ? kOpenFooter : kClosedFooter));
  // Showing a theme clears its red mark, and as checkButtonState comes through here, turning to it
  // does as well.
  album->DeleteThemeHasRed(themeId);
}

void JouneryPhotosDetailView::refreshReward(int themeId) {
  const auto row = PhotoCard_Theme::Get(themeId);
  const auto rewards = row ? CoverToMultassetsT(row->Reward) : std::vector<AssetsEntry>{};
  if (rewards.empty()) return;
  Find<Text>("RewardText")->SetText(std::to_string(rewards.front().count));
  LoadSprite(Find<Image>("Reward"),
             JouneryPhotosModule::GetRewardIcon(static_cast<int>(rewards.front().type),
                                                rewards.front().id));
}

void JouneryPhotosDetailView::checkButtonState() {
  setBtnState(true);
  SelfSetActive(Find("LeftButton"), _book->CanTurnLeft());
  SelfSetActive(Find("RightButton"), _book->CanTurnRight());
  // The theme is read from the book and not remembered, so it follows a turn made by an arrow or
  // by the book itself.
  const int theme = Album()->GetThemeidByIndex(_book->CurrentPaper());
  refreshReward(theme);
  refreshCards(theme);
}

void JouneryPhotosDetailView::setBtnState(bool show) {
  // Both footers move, whichever is active, so the one refreshCards picks after a turn is already
  // in step. Hiding sends the title up from 388 to 500 and the footers down from -343 to -500.
  for (const char* name : {"Bottom", "Bottom1", "TitleBg"}) {
    const Handle<Node> node = Find(name);
    if (const Handle<CanvasGroup> group = node->Get<CanvasGroup>())
      TweenFade(group, show ? 1.f : 0.f, kFadeSeconds);
    const bool title = std::string_view(name) == "TitleBg";
    const float y =
        title ? (show ? kTitleShownY : kTitleHiddenY) : (show ? kFooterShownY : kFooterHiddenY);
    TweenLocalMoveY(node, y, kSlideSeconds);
  }
}

void JouneryPhotosDetailView::Flip(engine::FlipDirection direction, bool can) {
  if (!can) return;
  _book->Turn(direction, _flipspeed, {this, &JouneryPhotosDetailView::checkButtonState});
  setBtnState(false);
}

// Each queued theme reward: its spread, a shine over the photos, then the reward, whose closing
// brings the next. It goes on after the book is closed.
void JouneryPhotosDetailView::doRewardSequence() {
  const auto theme = Album()->GetAllLeftThemesReward();
  // No reward left ends the chain that the reward view's callback keeps going.
  if (!theme) return;
  // Two sequences running at once would both move the book, so the earlier one is stopped.
  if (_sequence) _sequence->Kill();
  std::vector<RewardTemplate> rewards;
  for (const auto& asset : theme->assets) rewards.emplace_back(*asset);
  const int themeId = theme->themeId;
  // The spread shows at once, the shine follows after 0.5 seconds and the reward opens at 1.5. The
  // callbacks run after this function has returned, so they hold themeId and rewards by value.
  _sequence =
      TweenSequence()
          ->AppendCallback({this,
                            [this, themeId] {
                              _book->SetCurrentPaper(Album()->GetThemesIndex(themeId));
                              refreshCards(themeId);
                            }})
          ->AppendInterval(0.5f)
          ->AppendCallback({this, &JouneryPhotosDetailView::doFlowCard})
          ->AppendInterval(1)
          ->AppendCallback(
              {this, [this, rewards] {
                 OpenView("RewardView",
                          RewardModule(rewards, {this, &JouneryPhotosDetailView::doRewardSequence},
                                       true));
               }});
}

void JouneryPhotosDetailView::doFlowCard() {
  // The shine goes to the pages of all papers, not just to the open spread.
  for (const auto& page : Pages()) page->PlayShiny();
}

void JouneryPhotosDetailView::OnGotoHandle() {
  const auto album = Album();
  if (album->JouneryShopIsOpen()) {
    Injected<JouneryPhotosShopDataModule>()->RequestPhotoShopData();
    GameApp::Resolve<ISdkService>()->ViewButtonClick(kView, kGoTo, "");
    return;
  }
  if (!Injected<IInstanceDataModule>()->ExistMajorCity()) {
    // If the skip succeeds, both album views close. If it fails, the tip is shown and the instance
    // entry opens as well, just as it does directly when ExistMajorCity holds.
    if (Skip::Helper()->SkipJouneryCard()) {
      Game::UI()->CloseView("JouneryPhotosMainView");
      CloseView();
      return;
    }
    Tip::TL(kNoPoints);
  }
  OpenView("InstanceEntryView");
}

void JouneryPhotosDetailView::OnCloseHandle() { CloseView(); }

// However the book is left, by its cross, the way back or a tap beside it, the album front pays
// out the final reward.
void JouneryPhotosDetailView::onClose() {
  // These signals call into this view, so they are cleared before it closes and a turn still under
  // way no longer reaches it through them.
  _book->onTurnComplete.Clear();
  _book->onTurnBegin.Clear();
  _book->onTurnFallBack.Clear();
  BasePopup::onClose();
  DispatchEvent(LocalMessageType::JouneryPhotoDetailViewClose);
}

}  // namespace thornvale
