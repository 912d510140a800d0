/*
 * Builds a row of chapter cards and turns a start on one of them into a new expedition. On
 * opening, the view makes the cards from the chapter table, locks them by the player's level and
 * hands their nodes to a JumpRootAni. A tap comes back as the JumpRootAniClick event, after which
 * OnCardTapped compares the animation's current index with selectIndex and moves the start button
 * to the new card. That button runs the card's OnStart, whose checks must pass before the chapter
 * number reaches StartChapter. The cards share one tip coroutine in CoroutineManager, so the view
 * has to stop it when it closes.
 */
#include "battle/views/battle_chapter_selected_view.h"

#include <stdexcept>

#include "battle/battle_chapter_data_module.h"
#include "core/coroutine_manager.h"
#include "core/game.h"
#include "core/game_app.h"
#include "engine/assets/setting.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "modes/explore/explore_data_module.h"
#include "player/user_data_module.h"
#include "services/localization/localization_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/Explore.h"
#include "tables/Item.h"
#include "ui/common/asset_icons.h"
#include "ui/common/confirm/icon_popups.h"
#include "ui/common/rewards/reward_cells.h"
#include "ui/common/tip.h"
#include "ui/ui_data_binder.h"
#include "ui/view_kit.h"
#include "util/ui_util.h"

namespace thornvale {
namespace {

constexpr char kCard[] = "Prefab/UI/SelectChapter/BattleChapterSelectedViewItem2";
constexpr char kJumpSetting[] = "Setting/BattleChapterSelectedJumpAniSetting";
constexpr int kStartButtonBinder = 2000;
constexpr float kFirstTapDelay = 0.3f;
constexpr float kTipSeconds = 1.5f;
constexpr float kLockedOpacity = 0.6f;

Ref<UserData> Self() { return Injected<IUserDataModule>()->GetSelfUser(); }

// Without the settings asset the default-built JumpCellAniSetting is used, so the row still gets a
// motion.
JumpCellAniSetting CardMotion() {
  JumpCellAniSetting setting;
  if (const auto asset = engine::Setting::Load(kJumpSetting)) ReadSetting(*asset, setting);
  return setting;
}

std::string Raw(const std::string& key) { return Game::LocalizationService()->GetRawString(key); }

// The handle is tested after the wait, because the card may have been destroyed in the meantime.
Task<> HideLater(Handle<Node> tips) {
  co_await Delay(kTipSeconds);
  if (tips) SelfSetActive(tips, false);
}

}  // namespace

// Caches the nodes that later calls switch on and off. InitData runs this while _btn is still
// empty, so it must come before LevelIsAvailable, Select or StartButton.
void BattleChapterSelectedViewItem::FindParts() {
  _btn = Find("transformParent/Button/Btn");
  _icon = Find("transformParent/Dynamic/ImageArrow/Icon");
  _drop = Find("transformParent/Dynamic/Drop");
  _dropCell = Find("transformParent/Dynamic/Drop/ExploreReceiveRewardGrid");
  _dropRoot = Find("transformParent/Dynamic/Drop/Root");
  _energy = Find("transformParent/Dynamic/RecommendEnergy");
  _lock = Find("transformParent/Dynamic/lockTitle");
  _tips = Find("transformParent/RateTips");
}

void BattleChapterSelectedViewItem::InitData(Ref<Explore_Chapter> row,
                                             Callback<void(int)> callBack) {
  _chapterLevel = std::move(row);
  _callBack = std::move(callBack);
  if (!_btn) FindParts();
  SelfSetActive(_lock, false);
  SelfSetActive(_tips, false);
  SelfSetActive(_btn, false);
  SetContent(Find<Text>("transformParent/Button/Btn/BtnText"), Game::Localize("10039"));
  OnClick("transformParent/Dynamic/Drop/RateIconImage",
          {this, &BattleChapterSelectedViewItem::ShowTips});
  OnClick("transformParent/Button/Btn", {this, &BattleChapterSelectedViewItem::OnStart});
  ShowDrops();
  SetContent(Find<Text>("transformParent/Dynamic/Title"), Raw(_chapterLevel->chapterName));
  LoadSprite(Find<Image>("transformParent/Dynamic/ImageArrow/Icon"), _chapterLevel->levelBG);
  SetContent(Find<Text>("transformParent/Dynamic/RecommendEnergy/Describe"),
             Game::Localize("6", 1));
  ShowRareDrop();
  SetContent(Find<Text>("transformParent/Dynamic/lockTitle/lockText"),
             Game::Localize("7", _chapterLevel->unlockLevel));
  // The layouts are rebuilt after ShowRareDrop has set the description, and the inner node goes
  // before its parent because the background's size can depend on the text's.
  const Handle<Node> describe = Find("transformParent/RateTips/bgImage/itemDescText");
  UIUtil::RebuildLayoutForce(describe);
  UIUtil::RebuildLayoutForce(describe->Parent());
}

// Each drop is an item id; anything else is a fault of the table.
void BattleChapterSelectedViewItem::ShowDrops() {
  // The template cell sits beside Root and not under it, so clearing Root on a repeated InitData
  // leaves the template in place for the next copies.
  _dropRoot->DestroyChildren();
  _allItems.clear();
  SelfSetActive(_dropCell, false);
  const auto parts = Split(_chapterLevel->DropShow, '|');
  SelfSetActive(_dropRoot, !parts.empty() && !parts.front().empty());
  if (parts.empty() || parts.front().empty()) return;
  // A DropShow of "101|205" gives two cells, with ids 101 and 205. With "101|x" the cell for 101
  // is already built when the second part throws. The template is inactive, so each copy has to be
  // switched on.
  for (const auto& part : parts) {
    const auto id = TryParseInt(part);
    if (!id) throw std::invalid_argument("item id error.");
    const Handle<Node> copy = Instantiate(_dropCell, _dropRoot);
    SelfSetActive(copy, true);
    const auto cell = copy->GetOrAdd<CommonRewardGridView>();
    cell->SetData(*id, 0);
    _allItems.push_back(cell);
  }
}

// When RareItem has no row in the item table, the rate label is still set, but the icon and the
// tip's texts keep what they had.
void BattleChapterSelectedViewItem::ShowRareDrop() {
  SetContent(Find<Text>("transformParent/Dynamic/Drop/RateText"), Raw("5"));
  const auto item = Item_items::Get(_chapterLevel->RareItem);
  if (!item) return;
  LoadSprite(Find<Image>("transformParent/Dynamic/Drop/RateIconImage"), item->id);
  SetContent(Find<Text>("transformParent/RateTips/bgImage/itemNameText"),
             Game::Localize(item->name));
  SetContent(Find<Text>("transformParent/RateTips/bgImage/itemDescText"),
             Game::Localize(item->describe));
}

// Switches between the two looks: drops and energy when open, the unlock text when locked. The
// flag kept here is what Select and OnStart test later. The icon's colour is copied and written
// back with a new alpha, so its red, green and blue stay as they were.
void BattleChapterSelectedViewItem::LevelIsAvailable(bool available) {
  IsAvailable = available;
  SelfSetActive(_drop, available);
  SelfSetActive(_energy, available);
  SelfSetActive(_lock, !available);
  if (const auto image = _icon->Get<Image>()) {
    Color color = image->color;
    color.a = available ? 1 : kLockedOpacity;
    image->color = color;
  }
}

// Deselecting hides the button whatever the card's state. Selecting a locked card does nothing,
// without even a sound, so its start button stays hidden although the view counts it as the
// selected one.
void BattleChapterSelectedViewItem::Select(bool selected) {
  if (!selected) {
    SelfSetActive(_btn, false);
    return;
  }
  if (!IsAvailable) return;
  PlayUISound("1018");
  SelfSetActive(_btn, true);
}

// One routine serves every card, so a second card's tip cancels the first one's hiding.
void BattleChapterSelectedViewItem::ShowTips() {
  CoroutineManager::DestroyCoroutine(CoroutineManagerType::BattleChapterSelectedItemTips);
  SelfSetActive(_tips, true);
  CoroutineManager::CreateCoroutine(CoroutineManagerType::BattleChapterSelectedItemTips,
                                    HideLater(_tips));
}

// Stops the shared routine as well, whichever card started it. OnCardTapped calls this on each
// card, so a tip left open on another card goes down too.
void BattleChapterSelectedViewItem::HideTips() {
  CoroutineManager::DestroyCoroutine(CoroutineManagerType::BattleChapterSelectedItemTips);
  SelfSetActive(_tips, false);
}

// A chapter opens once the one before it has been explored.
void BattleChapterSelectedViewItem::OnStart() {
  // The level gate comes first and answers with a popup. Its close callback has no owner and
  // captures nothing, so it doesn't depend on this card still existing.
  if (!IsAvailable) {
    const Callback<> close{kNoOwner, [] { BaseUIView::CloseView("PopUpCommonView"); }};
    OpenView<PopUpCommonView>()->SetData({.title = Game::Localize("chapter_locked_title"),
                                          .desc = Game::Localize("chapter_locked_desc"),
                                          .btnText = Game::Localize("btn_ok"),
                                          .callbackAction = close,
                                          .closeAction = close});
    return;
  }
  // Progress counts as at least 1, so chapter 1 passes this check with a progress of 0 or with no
  // user. With a progress of 2, chapter 2 goes on to the callback while chapter 3 gets the tip
  // naming the row before it.
  const auto self = Self();
  const int progress = std::max(self ? self->Explore_Progress : 0, 1);
  if (_chapterLevel->chapter > progress) {
    const auto previous = Explore_Chapter::Get(_chapterLevel->level - 1);
    Tip::T(Game::Localize("tip_explore_tile",
                          previous ? Game::Localize(previous->chapterName) : std::string{}));
    return;
  }
  _callBack(_chapterLevel->chapter);
}

void BattleChapterSelectedView::onOpen(const Payload&) {
  _exploreDataModule = GameApp::Resolve<ExploreDataModule>();
  _root = Find("BackGround/ContentZone/Scroll View");
  const Handle<Node> content = _root->Find("Viewport/Content");
  const auto self = Self();
  // Without a user the level is 0, which locks each chapter whose unlockLevel is above 0.
  const int level = self ? self->Level : 0;
  const auto heads = BattleChapterDataModule::AllExploreChapter();
  std::vector<Handle<Node>> cells;
  for (int index = 0; index < std::ssize(heads); ++index) {
    const auto card = AddItem<BattleChapterSelectedViewItem>(kCard, content);
    card->InitData(heads[index],
                   {this, [this](int chapter) { StartRoutine(StartChapter(chapter)); }});
    card->LevelIsAvailable(level >= heads[index]->unlockLevel);
    // _items and cells are filled in the same order, because OnCardTapped uses the animation's
    // index to look up _items.
    _items.push_back(card);
    // Each start button is registered under its own number, 2000 plus the card's index, so the
    // third card's is 2002.
    UIDataBinder::DynamicBindProxy(kStartButtonBinder + index, gameobject, card->StartButton());
    cells.push_back(card->GetNode());
  }
  // Bound before the animation exists, so that no click is sent without a listener. The callback
  // drops the index it is given, and the listener reads CurrentIndex instead.
  BindEvent(LocalMessageType::JumpRootAniClick, {this, &BattleChapterSelectedView::OnCardTapped});
  jumprootani = JumpRootAni::CreateRootAni(
      CardMotion(), cells, JumpAnimType::EveryHandleAround,
      {this, [](int) { DispatchEvent(LocalMessageType::JumpRootAniClick); }});
  StartRoutine(SelectFirstCard());
}

// The animation is tested after the delay, since onClose may have cleared it by then.
Task<> BattleChapterSelectedView::SelectFirstCard() {
  co_await Delay(kFirstTapDelay);
  if (jumprootani && !_items.empty()) jumprootani->ClickOne(0);
}

// An index of -1 stands for no card. Going from card 0 to card 2 deselects 0, selects 2 and stores
// 2. A second tap on card 2 leaves the selection alone and just hides the tips.
void BattleChapterSelectedView::OnCardTapped() {
  const int current = jumprootani ? jumprootani->CurrentIndex() : -1;
  if (current != selectIndex) {
    if (selectIndex != -1) _items.at(selectIndex)->Select(false);
    if (current != -1) _items.at(current)->Select(true);
    selectIndex = current;
  }
  for (const auto& card : _items) card->HideTips();
}

// The view closes only if the module reports that the chapter was created; on failure it stays
// open for another try.
Task<> BattleChapterSelectedView::StartChapter(int chapter) {
  PlayNormalUIBtnSound();
  if (chapter < 1 || !_exploreDataModule) co_return;
  if (co_await _exploreDataModule->CreateNewChapterStream(chapter))
    CloseView("BattleChapterSelectedView");
}

// selectIndex goes back to -1 together with the emptied _items; a stale index would make the next
// OnCardTapped call at() on a card that isn't there.
void BattleChapterSelectedView::onClose() {
  BasePopup::onClose();
  CoroutineManager::DestroyCoroutine(CoroutineManagerType::BattleChapterSelectedItemTips);
  selectIndex = -1;
  if (jumprootani) jumprootani->Dispose();
  jumprootani = nullptr;
  _items.clear();
  _exploreDataModule = nullptr;
}

}  // namespace thornvale
