/*
 * Shows the grow gift offers as a sliding carousel with dots, arrows and a buy button on each
 * page. The view reads the offers from the data module and hands them to the carousel, which fills
 * its pages and reports each index change back through a callback; that callback moves the dots,
 * arrows and red markers. Four page nodes are reused for any number of offers, their roles
 * following their child order. Refresh events rebuild the carousel and dots at the recorded index,
 * and the view closes itself when the gifts are no longer open.
 */
#include "activities/grow_gift/views/grow_gift_view.h"

#include "activities/enter_game/enter_game_popup.h"
#include "activities/shop_mall/shop_mall_rows.h"
#include "engine/anim/tween.h"
#include "engine/base/parse.h"
#include "engine/widgets/layout.h"
#include "protos/offer_records.h"
#include "services/platform/sdk_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/ShopMall.h"
#include "tasks/era_upgrade_module.h"
#include "tasks/main_task_module_impl.h"
#include "ui/common/asset_icons.h"
#include "ui/input/pointer_components.h"
#include "ui/input/swipe_turn.h"
#include "ui/view_kit.h"
#include "util/string_extension.h"
#include "util/timer_component.h"

namespace thornvale {
namespace {

constexpr char kKey[] = "GrowGiftView";
constexpr char kBackgrounds[] = "Prefab/UI/GrowGiftView/";
constexpr char kDefaultBackground[] = "GrowGiftViewItem_Bg1";
constexpr char kDotPath[] = "Prefab/UI/ActivityGift/ActivityGiftDot_2";
constexpr char kFreeText[] = "10029";
constexpr float kSlideSeconds = 0.5f;
constexpr float kSkipDelay = 0.01f;
constexpr int kDirectionBack = 1;
constexpr int kDirectionOn = 2;
constexpr float kDotWidth = 30;
constexpr float kDotSpacing = 26;
constexpr float kDotPadding = 5;
// The strip starts to scroll at this many dots, so five is the largest count that stays still.
constexpr int kDotsAtRest = 6;
constexpr int kDotsBeforeScroll = 4;
constexpr float kDotsY = 50;
constexpr int kPhotoAssets = 10;

}  // namespace

void GrowGiftViewItem::SetData(const Ref<protos::AgeLevelPurchaseIdBean>& offer) {
  // This comparison must come before _recordTemplate is overwritten. A refresh of the same offer
  // keeps what _buySeen has gathered, while a different offer starts it afresh.
  if (offer->purchaseId != _recordTemplate) _buySeen.Forget();
  curIAPStorer = offer;
  // The page is reused for other offers, so the previous background goes before a new one is
  // added; otherwise they would pile up under BGRoot.
  if (_background) ReleaseItem(_background);
  _background = {};
  _recordTemplate = offer->purchaseId;
  _shopMallPurchase = ShopMall_Purchase::Get(_recordTemplate);
  // Everything below, including the background and the rewards, reads the purchase row, so an id
  // without a row stops here.
  if (!_shopMallPurchase) return;
  const auto buy = Find<Button>("BG/BuyBtn");
  buy->interactable = true;
  buy->Get<Image>()->SetGrey(false);
  SetOnClick(buy, {this, &GrowGiftViewItem::OnBuyBtnClick});
  // A free offer shows a localized text, since there is no store price to ask the SDK for.
  SetContent(Find<Text>("BG/BuyBtn/Text"), IsFreePurchase(*_shopMallPurchase)
                                               ? Game::Localize(kFreeText)
                                               : Game::Sdk()->GetSkuPrice(_recordTemplate));
  SelfSetActive(Find("BG/discountRoot"), _shopMallPurchase->Discount > 0);
  SetContent(Find<Text>("BG/discountRoot/discountText"),
             std::to_string(_shopMallPurchase->Discount) + "%");
  SetTips(Find<Text>("BG/BuyNum"), "chengzhang_libai_xiangou_miaoshu", 0);
  SetOverallSituationPrefab();
  ShowRewards();
}

void GrowGiftViewItem::SetOverallSituationPrefab() {
  const std::string& name = _shopMallPurchase->GiftBg;
  // The background prefab is named by the purchase row. An empty GiftBg falls back to the default,
  // giving Prefab/UI/GrowGiftView/GrowGiftViewItem_Bg1.
  _background = AddItem(kBackgrounds + (name.empty() ? std::string(kDefaultBackground) : name),
                        Find("BG/BGRoot"));
  _background->SetLocalPosition({0, 0, 0});
  const auto& timers = dataModule->GiftTimeDic();
  // Countdowns are kept by purchase id. An offer without an entry has no end to show, so its
  // EndTime node is hidden.
  const auto timer = timers.find(_recordTemplate);
  const bool ends = timer != timers.end();
  SelfSetActive(_background->FindDeep("EndTime"), ends);
  if (ends && _background->FindDeep("EndTimeTxt"))
    AddTimerComponent(_background->FindDeep("EndTimeTxt"), timer->second);
  // The title and level texts are looked up in the background just added and tested first, so a
  // background prefab may leave either out.
  if (const auto title = _background->FindDeep<Text>("TileText"))
    SetTips(title, "chengzhang_libai_mingcheng_miaoshu", curIAPStorer->level);
  if (const auto level = _background->FindDeep<Text>("lvNum"))
    SetContent(level, std::to_string(curIAPStorer->level));
}

void GrowGiftViewItem::ShowRewards() {
  const std::vector<AssetsEntry> rewards = CovertToMultAssets(_shopMallPurchase->reward);
  const Handle<Node> slots = Find("BG/GameObject/LeftTopReward");
  // The prefab fixes the number of slots. With five slots and three rewards, slots 0 to 2 are
  // filled and 3 and 4 are hidden; rewards beyond the last slot are not shown.
  for (int i = 0; i < slots->ChildCount(); ++i) {
    const Handle<Node> slot = slots->Child(i);
    slot->SetActive(i < std::ssize(rewards));
    if (i < std::ssize(rewards)) SetIcon(slot, rewards.at(i), "");
  }
  SelfSetActive(Find("BG/GameObject/RightBottomReward"), false);
  // The layout is rebuilt after the slots are shown or hidden, so that it is measured from the
  // ones that remain.
  RebuildLayout(Find("BG/GameObject"));
}

void GrowGiftViewItem::SetIcon(Handle<Node> slot, const AssetsEntry& asset,
                               const std::string& prefix) {
  SetContent(slot->Find<Text>("num"), prefix + std::to_string(asset.count));
  const auto icon = slot->Find<Image>("icon");
  // Assets of this type take their picture from the row's GiftBg instead of from their type and
  // id.
  if (static_cast<int>(asset.type) == kPhotoAssets) {
    LoadSprite(icon, _shopMallPurchase->GiftBg);
  } else {
    LoadSprite(icon, asset.type, asset.id);
  }
}

void GrowGiftViewItem::OnBuyBtnClick() {
  // A click counts only if _buySeen, fed by LateUpdate on each frame, accepts it as aimed at the
  // button.
  if (!_buySeen.WasAimedAt()) return;
  PlayNormalUIBtnSound();
  dataModule->BuyGrowGiftFun(_recordTemplate);
}

void GrowGiftDrog::Awake() {
  BaseItem::Awake();
  TakePages();
  const auto swipe = GetNode()->GetOrAdd<ButtonEventTrigger>();
  swipe->onPointerDown = {this, [this](PointerEvent& event) { _dragX = event.position.x; }};
  // The turn is judged on release, from the x stored on press, the least drag distance and whether
  // a neighbour exists on either side. No turn gives direction 0, and the pages stay where they
  // are.
  swipe->onPointerUp = {this, [this](PointerEvent& event) {
                          const SwipeTurn turn = SwipeTurnOf(_dragX, event.position.x,
                                                             _dragDistance, canLeft, canRight);
                          direction = turn == SwipeTurn::On     ? kDirectionOn
                                      : turn == SwipeTurn::Back ? kDirectionBack
                                                                : 0;
                          if (direction != 0) DragAnim();
                        }};
}

// The pages are named for the roles that their order gives them.
void GrowGiftDrog::TakePages() {
  static constexpr const char* kRoles[] = {"Left", "Centre", "Right", "Spare"};
  // Needs at least four children, in the order left, centre, right, spare. Later calls find the
  // GrowGiftViewItem already on each node and only reassign the roles.
  for (int i = 0; i < std::ssize(_pages); ++i) {
    const Handle<Node> page = GetNode()->Child(i);
    page->name = kRoles[i];
    _pages.at(i) = page->GetOrAdd<GrowGiftViewItem>();
  }
}

// Clamps the stored index as well as returning it, so a list that has shrunk is handled on the
// next read. With three offers an index of 5 becomes 2; with none it becomes 0.
int GrowGiftDrog::CurIndex() {
  if (_curindex < 0) _curindex = 0;
  if (_curindex >= std::ssize(_dataIst)) _curindex = std::max<int>(0, std::ssize(_dataIst) - 1);
  return _curindex;
}

// Stores the callback without calling it; only MoveToIndex and DragAnim report an index. An empty
// list is stored but leaves the pages as they are.
void GrowGiftDrog::SetData(const GrowGiftBeans& list, int index, IndexAction action) {
  _curindexAction = std::move(action);
  _dataIst = list;
  _curindex = index;
  if (!_dataIst.empty()) InitInfo();
}

void GrowGiftDrog::Fill(Handle<GrowGiftViewItem> page, int index) {
  page->SetParent(GetParent());
  page->SetData(_dataIst.at(index));
}

// Puts the pages back at rest around the current index: left at -1400, centre at 0, right at 1400,
// and the spare hidden. Only pages that have an offer are filled, because Fill reads the list with
// at().
void GrowGiftDrog::InitInfo() {
  if (_dataIst.empty()) {
    _curindex = 0;
    return SetActivity();
  }
  const int index = CurIndex();
  // Must precede SetActivity and the fills, which all rely on canLeft and canRight. With three
  // offers at index 0, canLeft is false and canRight is true.
  JudgeCondtion();
  SetActivity();
  for (int i = 0; i < 3; ++i)
    _pages.at(i)->GetNode()->SetLocalPosition({(i - 1) * directionLength, 0, 0});
  _pages.at(3)->GetNode()->SetActive(false);
  if (canLeft) Fill(_pages.at(0), index - 1);
  if (canRight) Fill(_pages.at(2), index + 1);
  Fill(_pages.at(1), index);
}

void GrowGiftDrog::JudgeCondtion() {
  canLeft = CurIndex() > 0;
  canRight = CurIndex() + 1 < std::ssize(_dataIst);
}

void GrowGiftDrog::SetActivity() {
  _pages.at(0)->GetNode()->SetActive(canLeft);
  _pages.at(1)->GetNode()->SetActive(!_dataIst.empty());
  _pages.at(2)->GetNode()->SetActive(canRight);
}

void GrowGiftDrog::MoveData(int towards) {
  // A request made during a slide is dropped, since InitInfo would move the pages under the
  // running tweens.
  if (!isAnimEnd) return;
  direction = towards;
  InitInfo();
  DragAnim();
}

// Jumps without a slide. The callback receives the clamped index, not the one passed in.
void GrowGiftDrog::MoveToIndex(int index) {
  _curindex = index;
  InitInfo();
  if (_curindexAction) _curindexAction(CurIndex());
}

// The spare page comes in beside the page that slides to the centre, and the four take their
// roles again from their new order once the slide is over.
void GrowGiftDrog::DragAnim() {
  if (!isAnimEnd || direction == 0) return;
  const Handle<Node> spare = _pages.at(3)->GetNode();
  float shift = 0;
  if (direction == kDirectionBack) {
    // The index moves first, so canLeft and canRight already describe the page that is about to
    // become the centre, and the spare is filled with the offer beyond it.
    --_curindex;
    JudgeCondtion();
    spare->SetLocalPosition({_pages.at(0)->GetNode()->LocalPosition().x - directionLength, 0, 0});
    spare->SetActive(canLeft);
    if (canLeft) Fill(_pages.at(3), CurIndex() - 1);
    // Puts the spare first, so the order becomes spare, left, centre, right. When TakePages reads
    // it, the old left page is the centre and the old right page is the new spare.
    spare->SetAsFirstSibling();
    shift = directionLength;
  } else {
    ++_curindex;
    JudgeCondtion();
    // With the right page at 1400 the spare starts at 2800, and the shift of -1400 brings it to
    // 1400, the place of the right page, while the old right page reaches 0.
    spare->SetLocalPosition({_pages.at(2)->GetNode()->LocalPosition().x + directionLength, 0, 0});
    spare->SetActive(canRight);
    if (canRight) Fill(_pages.at(3), CurIndex() + 1);
    // Sends the left page to the end, so the order becomes centre, right, spare, left and the old
    // left page serves as the next spare.
    GetNode()->Child(0)->SetAsLastSibling();
    shift = -directionLength;
  }
  // The listener hears of the new index as the slide starts, so dots and arrows change along with
  // the movement rather than after it.
  if (_curindexAction) _curindexAction(CurIndex());
  // Stays false until the centre page's tween completes. Until then _pages still holds the old
  // roles, so no other slide may begin.
  isAnimEnd = false;
  for (const auto& page : _pages) {
    const Handle<Node> node = page->GetNode();
    const auto tween = TweenLocalMoveX(node, node->LocalPosition().x + shift, kSlideSeconds);
    // The centre page is always shown, so its tween ends; a hidden spare's may not run.
    if (page == _pages.at(1))
      tween->OnComplete({this, [this] {
                           TakePages();
                           isAnimEnd = true;
                         }});
  }
  direction = 0;
}

void GrowGiftView::InitUI() {
  _dot = Find("Dot");
  _GrowGiftDrog = Find("ItemContent")->GetOrAdd<GrowGiftDrog>();
  // Hidden until UpDateIAPStorer has offers to put on the pages.
  _GrowGiftDrog->GetNode()->SetActive(false);
}

void GrowGiftView::onOpen(const Payload& arg) {
  // The argument may carry a purchase id to open on, as a number or as text. Anything else,
  // including text that is not a number, leaves -1, which means no particular offer.
  _skipID = -1;
  if (arg.Is<int>()) _skipID = arg.Get<int>();
  if (arg.Is<std::string>()) _skipID = engine::TryParseInt(arg.Get<std::string>()).value_or(-1);
  _recordIndex = 0;
  OnClick("LeftBtn", {this, &GrowGiftView::OnLeftBtnClick});
  OnClick("RightBtn", {this, &GrowGiftView::OnRightBtnClick});
  OnClick("CloseBtn", {this, [] { CloseView(kKey); }});
  _GrowGiftDrog->GetNode()->SetActive(false);
  BindEvent(LocalMessageType::GrowGiftDataRefresh);
  BindEvent(LocalMessageType::GrowGiftFinish);
  // The era upgrade's pause is set only after this check, so an opening that is refused here does
  // not set it.
  if (JudgeClose()) return;
  UpDateIAPStorer();
  Injected<IEraUpgradeModule>()->SetPauseShowUI(true);
}

void GrowGiftView::onClose() {
  BasePopup::onClose();
  _activityDotLst.clear();
  ClearItem();
  for (const char* button : {"LeftBtn", "RightBtn", "CloseBtn"})
    SetOnClick(Find<Button>(button), {});
  // Ends the pause set in onOpen before the queued dialogs and the next entry popup are started.
  Injected<IEraUpgradeModule>()->SetPauseShowUI(false);
  Injected<MainTaskModule>()->PlayMFrontDialogQueue();
  Injected<IEnterGamePopupImpl>()->PopupNext();
}

void GrowGiftView::handleEvent(const EventObject& event) {
  BasePopup::handleEvent(event);
  const auto type = event.Type();
  // The base class has already seen the event; only the two grow gift events rebuild the offers.
  if (type != LocalMessageType::GrowGiftDataRefresh && type != LocalMessageType::GrowGiftFinish)
    return;
  if (JudgeClose()) return;
  UpdataIap();
}

bool GrowGiftView::JudgeClose() {
  if (dataModule->IsOpen(0)) return false;
  CloseView(kKey);
  return true;
}

void GrowGiftView::MakeDots() {
  const auto& offers = dataModule->GetGrowGiftBeans();
  // The arrows' limits are taken from this count, so the dots must be made before
  // SetLeftRightBtnState runs.
  _allCount = static_cast<int>(offers.size());
  ClearItem();
  _activityDotLst.clear();
  for (int i = 0; i < _allCount; ++i) {
    _activityDotLst.push_back(AddItem(kDotPath, _dot));
    ChooseDot(i, false);
  }
}

void GrowGiftView::UpDateIAPStorer() {
  const auto& offers = dataModule->GetGrowGiftBeans();
  if (offers.empty()) return CloseView(kKey);
  _GrowGiftDrog->GetNode()->SetActive(true);
  _GrowGiftDrog->SetParent(Ref<BaseUIView>(this));
  _GrowGiftDrog->SetData(offers, _recordIndex, {this, &GrowGiftView::OnCurIndexChange});
  // Comes before any index is reported, because OnCurIndexChange ignores an index that has no dot.
  MakeDots();
  const int selected = _skipID == -1 ? _recordIndex : FindGiftFromItemID();
  SetLeftRightBtnState(selected);
  if (_skipID == -1) {
    _GrowGiftDrog->MoveToIndex(selected);
  } else {
    // A jump to a requested offer is put off briefly; the pages are laid out at the recorded index
    // until then, and MoveToIndex reports the new index when it runs.
    DelayedCall(kSkipDelay, {this, [this, selected] { _GrowGiftDrog->MoveToIndex(selected); }});
  }
  if (!_activityDotLst.empty()) {
    currentIndex = selected;
    AdjustLayout();
    ChooseDot(selected, true);
  }
  OnCurIndexChange(_recordIndex);
}

void GrowGiftView::UpdataIap() {
  const auto& offers = dataModule->GetGrowGiftBeans();
  if (offers.empty()) return CloseView(kKey);
  // A finished offer can shorten the list. If the third of three offers was shown and two remain,
  // the record moves from 2 to 1.
  if (_recordIndex >= std::ssize(offers)) _recordIndex = static_cast<int>(offers.size()) - 1;
  _GrowGiftDrog->SetData(offers, _recordIndex, {this, &GrowGiftView::OnCurIndexChange});
  MakeDots();
  if (!_activityDotLst.empty()) {
    currentIndex = _recordIndex;
    AdjustLayout();
    ChooseDot(_recordIndex, true);
  }
  SetLeftRightBtnState(_recordIndex);
  OnCurIndexChange(_recordIndex);
}

int GrowGiftView::FindGiftFromItemID() const {
  const auto& offers = dataModule->GetGrowGiftBeans();
  for (int i = 0; i < std::ssize(offers); ++i) {
    if (offers.at(i)->purchaseId == _skipID) return i;
  }
  // A requested offer that is no longer in the list opens the first one instead.
  return 0;
}

void GrowGiftView::ChooseDot(int index, bool chosen) {
  if (index < 0 || index >= std::ssize(_activityDotLst)) return;
  SelfSetActive(_activityDotLst.at(index)->Find("Choose"), chosen);
}

void GrowGiftView::OnCurIndexChange(int index) {
  // Ignores indexes without a dot, which also covers calls made while there are no dots at all.
  if (index < 0 || index >= std::ssize(_activityDotLst)) return;
  // _recordIndex still holds the previous index here, so its dot is cleared before the new one is
  // lit and recorded.
  ChooseDot(_recordIndex, false);
  currentIndex = index;
  AdjustLayout();
  ChooseDot(index, true);
  SetLeftRightBtnState(index);
  _recordIndex = index;
  SelfSetActive(Find("LeftBtn/Red"), HasFreePkgFromDir(true, index));
  SelfSetActive(Find("RightBtn/Red"), HasFreePkgFromDir(false, index));
}

bool GrowGiftView::HasFreePkgFromDir(bool left, int index) const {
  const auto& offers = dataModule->GetGrowGiftBeans();
  // Walks away from the current offer without counting it. With four offers at index 2, the left
  // side checks 1 and 0 and the right side checks 3. Offers without a purchase row are passed
  // over.
  for (int i = index + (left ? -1 : 1); i >= 0 && i < std::ssize(offers); i += left ? -1 : 1) {
    const auto row = ShopMall_Purchase::Get(offers.at(i)->purchaseId);
    if (row && IsFreePurchase(*row)) return true;
  }
  return false;
}

void GrowGiftView::SetLeftRightBtnState(int index) {
  SelfSetActive(Find("LeftBtn"), index > 0);
  SelfSetActive(Find("RightBtn"), index < _allCount - 1);
}

// Up to five dots stand still; with more the strip keeps the current dot in sight.
void GrowGiftView::AdjustLayout() {
  const int count = static_cast<int>(_activityDotLst.size());
  if (count < kDotsAtRest) return _dot->SetAnchoredPosition({0, kDotsY});
  const float mask = _dot->Parent()->Size().x;
  const float step = kDotWidth + kDotSpacing;
  // Each dot takes 30 plus a gap of 26, with no gap after the last and 5 of padding at either end.
  // Eight dots make 10 + 56 * 8 - 26 = 432.
  const float strip = 2 * kDotPadding + step * count - kDotSpacing;
  // Scrolling begins after index 4, one step of 56 for each further dot. With a strip of 432 in a
  // mask of 400, index 4 gives x = 16 and index 6 gives -(-16 + 112) = -96.
  const float x = -((mask - strip) * 0.5f + step * std::max(currentIndex - kDotsBeforeScroll, 0));
  TweenAnchoredMoveX(_dot, x, kSlideSeconds);
}

void GrowGiftView::SetData() {
  if (!JudgeClose()) UpDateIAPStorer();
}

void GrowGiftView::SetCurrentIndex(int index) {
  currentIndex = index;
  AdjustLayout();
}

void GrowGiftView::Move(int direction) { _GrowGiftDrog->MoveData(direction); }

void GrowGiftView::JumpToIndex(int index) {
  _recordIndex = index;
  OnCurIndexChange(index);
}

// The order of the offers decides, not the order of the ids passed in. With offers 7, 8, 9 and ids
// 9, 8 it picks index 1, and with no match nothing changes.
void GrowGiftView::JumpToGiftId(const std::vector<int>& purchaseIds) {
  const auto& offers = dataModule->GetGrowGiftBeans();
  for (int i = 0; i < std::ssize(offers); ++i) {
    if (std::ranges::find(purchaseIds, offers.at(i)->purchaseId) != purchaseIds.end())
      return JumpToIndex(i);
  }
}

void GrowGiftView::OnLeftBtnClick() {
  PlayNormalUIBtnSound();
  // MoveData does not check the ends of the list, so the arrows do: here nothing happens on the
  // first offer.
  if (_recordIndex > 0) _GrowGiftDrog->MoveData(kDirectionBack);
}

void GrowGiftView::OnRightBtnClick() {
  PlayNormalUIBtnSound();
  if (_recordIndex < _allCount - 1) _GrowGiftDrog->MoveData(kDirectionOn);
}

}  // namespace thornvale
