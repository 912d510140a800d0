/*
 * Draws the gift shelf as a sliding row of cards with dots and arrows, and keeps the three in
 * step. The view reads the shelf from the data module and hands it to the strip, which builds the
 * cards; each change of card comes back through one callback, OnCurIndexChange, which moves the
 * dot, the arrows and their red marks. The strip and the view each hold an index, and that
 * callback is what brings the view's up to date. A full draw may jump to a pack that was asked
 * for, while an update after a purchase stays where the player is. Dots must exist before the
 * callback can take effect.
 */
#include "activities/gifts/views/activity_gift_view.h"

#include <algorithm>

#include "activities/enter_game/enter_game_popup.h"
#include "activities/shop_mall/shop_mall_rows.h"
#include "engine/anim/tween.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "engine/device/preferences.h"
#include "engine/widgets/layout.h"
#include "net/net_manager.h"
#include "protos/gift.h"
#include "services/guide/guide_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/GiftBag.h"
#include "tables/ShopMall.h"
#include "ui/common/asset_icons.h"
#include "ui/input/pointer_components.h"
#include "ui/input/swipe_turn.h"
#include "ui/view_kit.h"
#include "util/string_extension.h"
#include "util/timer_component.h"

namespace thornvale {
namespace {

constexpr char kKey[] = "ActivityGiftView";
constexpr char kCards[] = "Prefab/UI/ActivityGift/";
constexpr char kDefaultCard[] = "ActivityGiftCardPackageItem";
constexpr char kCountDotPath[] = "Prefab/UI/ActivityGift/ActivityGiftDot";
constexpr char kFirstOpenGuide[] = "mianfeilibao";
constexpr float kSlideSeconds = 0.5f;
// Directions start at 1 because 0 means that no turn is pending.
constexpr int kDirectionBack = 1;
constexpr int kDirectionOn = 2;
constexpr int kStamina = 8;
constexpr int kDiamonds = 2;
constexpr int kPhotoAssets = 10;
constexpr int kStepDigits = 4;

// The purchase row holds the package id as text; text that is no number gives null, which the
// callers check.
Ref<GiftBag_Package> PackageOf(const ShopMall_Purchase& row) {
  const auto id = engine::TryParseInt(row.CusParam);
  return id ? GiftBag_Package::Get(*id) : nullptr;
}

// The layout, the count of the corner's contents and the extra slot, read from
// "layout_count_extra".
struct RewardShow {
  // Besides choosing how the top left is filled, this is the position in the contents at which the
  // bottom right corner starts.
  int layout = 0;
  int count = 0;
  int extra = 0;
};

// A part that is absent or not a number counts as 0: "2_3_1" gives layout 2, count 3 and extra 1,
// while "2" gives 2, 0 and 0.
RewardShow ReadRewardShow(const std::string& text) {
  const auto parts = engine::Split(text, '_');
  const auto at = [&](size_t i) {
    return i < parts.size() ? engine::TryParseInt(parts.at(i)).value_or(0) : 0;
  };
  return {at(0), at(1), at(2)};
}

// The group of a skip text "group_step", and its step number: the step id without its first digits.
int SkipGroupOf(const std::string& skip) {
  // Text without a leading number gives -1, so it is not taken for group 0.
  return engine::TryParseInt(engine::Split(skip, '_').front()).value_or(-1);
}

int SkipStepId(const std::string& skip) {
  const auto parts = engine::Split(skip, '_');
  return parts.size() < 2 ? 0 : engine::TryParseInt(parts.at(1)).value_or(0);
}

int SkipStepNumber(int stepId) {
  const std::string text = std::to_string(stepId);
  // Step id 10003 has the number 3, what is left after its first four digits; an id of four digits
  // or fewer gives 0.
  return text.size() <= kStepDigits ? 0 : engine::TryParseInt(text.substr(kStepDigits)).value_or(0);
}

}  // namespace

// ---- A card ----

void ActivityGiftItem::Init() {
  _buyNum = Find<Text>("BG/BuyNum");
  _redNode = Find("BG/BuyBtn/RedNode");
  _leftTopReward = Find("BG/GameObject/LeftTopReward");
  _rightBottomReward = Find("BG/GameObject/RightBottomReward");
  _discountRoot = Find("BG/discountRoot");
  _discountText = Find<Text>("BG/discountRoot/discountText");
  _otherItem = Find("BG/otherItem");
  _bgRoot = Find("BG/BGRoot");
}

void ActivityGiftItem::SetData(const Ref<protos::IAPStorer>& entry) {
  curIAPStorer = entry;
  // The backdrop of the previous pack goes first, and the handle is emptied because the new pack
  // may have none.
  if (bjprefab) ReleaseItem(bjprefab);
  bjprefab = {};
  // A sum of 0 means that there is no limit to show; otherwise the line reads like "1/3", bought
  // out of allowed.
  SelfSetActive(_buyNum ? _buyNum->GetNode() : Handle<Node>(), entry->buySum != 0);
  if (entry->buySum != 0) {
    SetContent(_buyNum, Format("{0} {1}/{2}", Game::Localize("UI_GIFT_limitbuy"), entry->curBuyNum,
                               entry->buySum));
  }
  _shopMallPurchase = ShopMall_Purchase::Get(entry->purchaseId);
  if (!_shopMallPurchase) return;
  // The mark needs a pack that is free and not yet taken; isPay turns to 1 once it is.
  SelfSetActive(_redNode, IsFreePurchase(*_shopMallPurchase) && entry->isPay != 1);
  SetUIJsonInfo(entry->bgTemplate, entry->purchaseId, entry->isPay == 1, {});
  _giftBagPackage = PackageOf(*_shopMallPurchase);
  SelfSetActive(_discountRoot, _shopMallPurchase->Discount > 0);
  SetContent(_discountText, Format("{0}%", _shopMallPurchase->Discount));
  // Without a package there is neither backdrop nor contents to draw, and both calls below read it
  // unchecked.
  if (!_giftBagPackage) return;
  SetOverallSituationPrefab();
  ShowContents();
}

void ActivityGiftItem::SetOverallSituationPrefab() {
  if (!IsBareName(_giftBagPackage->BgPrefabName) || !_bgRoot) return;
  bjprefab = AddItem(kCards + _giftBagPackage->BgPrefabName, _bgRoot);
  bjprefab->SetLocalPosition({0, 0, 0});
  // Not each backdrop has a countdown; those without this node are done here.
  const Handle<Node> endTime = bjprefab->FindDeep("EndTime");
  if (!endTime) return;
  const auto& timers = dataModule->GiftTimeDic();
  // Timers are looked up by the shelf entry's id, not by its purchase id. A pack without a timer
  // hides the countdown.
  const auto timer = timers.find(curIAPStorer->id);
  endTime->SetActive(timer != timers.end());
  if (timer != timers.end() && bjprefab->FindDeep("EndTimeTxt"))
    AddTimerComponent(bjprefab->FindDeep("EndTimeTxt"), timer->second);
}

// The corner at the top left shows the headline contents, the one at the bottom right the rest,
// and the extra slot the bonus that comes last.
void ActivityGiftItem::ShowContents() {
  const RewardShow show = ReadRewardShow(_giftBagPackage->rewardShow);
  const std::vector<AssetsEntry> contents = CovertToMultAssets(_giftBagPackage->itemContent);
  // Gives null outside the list, so the loops below may run over the slots without regard to how
  // many contents there are.
  const auto asset = [&](int i) -> const AssetsEntry* {
    return i >= 0 && i < std::ssize(contents) ? &contents.at(i) : nullptr;
  };
  if (_leftTopReward) {
    // All slots start hidden, since the loop below only switches on those it fills.
    for (const Handle<Node>& child : _leftTopReward->Children()) child->SetActive(false);
    for (int p = 0; p < _leftTopReward->ChildCount(); ++p) {
      const AssetsEntry* shown = asset(p);
      if (!shown) continue;
      if (show.layout == 1) {
        // In layout 1 the asset decides the slot, not its place in the list: diamonds go to slot 0
        // and stamina to slot 1, whichever comes first. Other assets are left out of this corner.
        const int slot = shown->id == kStamina ? 1 : shown->id == kDiamonds ? 0 : -1;
        if (slot < 0 || slot >= _leftTopReward->ChildCount()) continue;
        _leftTopReward->Child(slot)->SetActive(true);
        SetIcon(_leftTopReward->Child(slot), *shown, shown->count, "");
      } else if (show.layout == 2 && p < 2) {
        // In layout 2 the first two contents fill the first two slots in their own order. A layout
        // other than 1 or 2 leaves the corner empty.
        _leftTopReward->Child(p)->SetActive(true);
        SetIcon(_leftTopReward->Child(p), *shown, shown->count, "");
      }
    }
  }
  if (_rightBottomReward) {
    for (int p = 0; p < _rightBottomReward->ChildCount(); ++p) {
      // With "2_3_1", slots 0 to 2 take contents 2 to 4 and further slots are hidden. A slot whose
      // content lies past the end of the list is hidden too.
      const AssetsEntry* shown = p < show.count ? asset(show.layout + p) : nullptr;
      _rightBottomReward->Child(p)->SetActive(shown != nullptr);
      if (shown) SetIcon(_rightBottomReward->Child(p), *shown, shown->count, "");
    }
  }
  // The bonus is the last of the contents, so an empty list must hide the slot before back() is
  // called.
  SelfSetActive(_otherItem, show.extra > 0 && !contents.empty());
  if (show.extra > 0 && !contents.empty() && _otherItem) {
    SetIcon(_otherItem, contents.back(), contents.back().count, "+");
    SetTips(Find<Text>("BG/otherItem/otherItem_tip1"), "ActivityGiftCardPackageItemFREE");
    SetTips(Find<Text>("BG/otherItem/otherItem_tip2"), "ActivityGiftCardPackageItemBONUS");
  }
  // The two corners come before the node that encloses them, so that it is laid out with their new
  // sizes.
  for (const Handle<Node>& area : {_leftTopReward, _rightBottomReward, Find("BG/GameObject")}) {
    if (area) RebuildLayout(area);
  }
}

void ActivityGiftItem::SetIcon(Handle<Node> rewarditem, const AssetsEntry& asset, int count,
                               const std::string& prefix) {
  SetContent(rewarditem->FindDeep<Text>("num"), prefix + std::to_string(count));
  const auto icon = rewarditem->FindDeep<Image>("icon");
  if (!icon) return;
  // Assets of this type take their picture from the purchase row. It is set by now, as SetData
  // returns before drawing any contents when the row is missing.
  if (static_cast<int>(asset.type) == kPhotoAssets) {
    LoadSprite(icon, _shopMallPurchase->GiftBg);
  } else {
    LoadSprite(icon, asset.type, asset.id);
  }
}

void ActivityGiftItem::OnBuyBtnClick() {
  PlayNormalUIBtnSound();
  // The card only announces the purchase and leaves the shelf as it is; the view redraws when a
  // result or an update arrives.
  Game::Event().Dispatch(LocalMessageType::ActivityGiftPay, RecordTemplate());
}

// ---- The strip ----

void ActivityGiftDrog::Awake() {
  BaseItem::Awake();
  _layoutGroup = GetNode()->Get<engine::LinearLayout>();
  // Remembered because the strip's position is worked out here by hand, in PlaceAtCurrent and
  // DragAnim, and must count the same gap as the layout.
  _layoutSpacing = _layoutGroup ? _layoutGroup->gap : 0;
  const auto swipe = GetNode()->GetOrAdd<ButtonEventTrigger>();
  // The press only notes where it began; the release compares with it and decides on a turn.
  swipe->onPointerDown = {this, [this](PointerEvent& event) { _dragX = event.position.x; }};
  swipe->onPointerUp = {this, [this](PointerEvent& event) { OnPointerUp(event.position.x); }};
}

// A drag longer than the least distance turns one card, unless a request is on its way.
void ActivityGiftDrog::OnPointerUp(float releaseX) {
  if (dataModule->IsReq) return;
  switch (SwipeTurnOf(_dragX, releaseX, _dragDistance, canLeft, canRight)) {
    case SwipeTurn::On:
      return MoveData(kDirectionOn);
    case SwipeTurn::Back:
      return MoveData(kDirectionBack);
    case SwipeTurn::None:
      return;
  }
}

// Clamps the index and stores it back, so callers may first set it freely: 5 in a list of three
// becomes 2, and an empty list gives 0. This is why the moves below write the field and then read
// it through here.
int ActivityGiftDrog::CurIndex() {
  _curindex = std::clamp(_curindex, 0, std::max<int>(0, std::ssize(_dataIst) - 1));
  return _curindex;
}

// Rebuilds the cards without calling the action; only a move does that. The view therefore follows
// it with MoveToIndex to bring its dots and arrows along.
void ActivityGiftDrog::SetData(const IAPStorers& list, int index, IndexAction action) {
  _curindexAction = std::move(action);
  _curindex = index;
  _dataIst = list;
  if (!_dataIst.empty()) InitInfo();
}

void ActivityGiftDrog::InitInfo() {
  // The limits are taken from the new list before any card is built, as a swipe is judged by them.
  JudgeCondtion();
  for (auto card = _activirtItemList.rbegin(); card != _activirtItemList.rend(); ++card) {
    if (*card) ReleaseItem((*card)->GetNode());
  }
  _activirtItemList.clear();
  for (const auto& entry : _dataIst) {
    const auto row = ShopMall_Purchase::Get(entry->purchaseId);
    const auto package = row ? PackageOf(*row) : nullptr;
    // A pack without a package row, or whose package gives no usable prefab name, still gets a
    // card, the default one, so cards and shelf entries keep the same positions.
    const std::string name =
        package && IsBareName(package->PrefabName) ? package->PrefabName : kDefaultCard;
    const Handle<ActivityGiftItem> card = AddItem<ActivityGiftItem>(kCards + name, GetNode());
    // Scale and angles are set outright, so the card does not depend on what its node had before.
    card->GetNode()->SetLocalScale(1);
    card->GetNode()->SetLocalAngles({0, 0, 0});
    card->SetData(entry);
    _activirtItemList.push_back(card);
  }
  // The layout must be rebuilt first, since the placement reads the widths of the cards.
  RebuildLayout(GetNode());
  PlaceAtCurrent();
}

// An index without a card has width 0, so the sums in the placement and the slide need no checks
// of their own.
float ActivityGiftDrog::CardWidth(int index) const {
  return index >= 0 && index < std::ssize(_activirtItemList) && _activirtItemList.at(index)
             ? _activirtItemList.at(index)->GetNode()->Size().x
             : 0;
}

// The strip stands at the left of its window; the current card's middle is the window's.
void ActivityGiftDrog::PlaceAtCurrent() {
  const Handle<Node> window = GetNode()->Parent();
  if (!window) return;
  float before = 0;
  for (int i = 0; i < CurIndex(); ++i) before += CardWidth(i) + _layoutSpacing;
  // In a window 1000 wide, with cards of 600 and a gap of 20, card 1 has 620 before it: 500 - 620
  // - 300 puts the strip at -420, and the card's middle, at 920 in the strip, falls on 500.
  const float x = window->Size().x / 2 - before - CardWidth(CurIndex()) / 2;
  GetNode()->SetAnchoredPosition({x, GetNode()->AnchoredPosition().y});
}

// Must run after each change of the index or the list, because the swipe relies on these two flags
// to stop at the ends.
void ActivityGiftDrog::JudgeCondtion() {
  canLeft = CurIndex() - 1 >= 0;
  canRight = CurIndex() + 1 < std::ssize(_dataIst);
}

void ActivityGiftDrog::MoveData(int towards) {
  direction = towards;
  DragAnim();
}

// A jump stands the strip on the card at once, so the card shown is the one the dots choose.
void ActivityGiftDrog::MoveToIndex(int index) {
  _curindex = index;
  JudgeCondtion();
  // A slide still running would go on shifting the strip after it has been placed.
  StopSlide();
  PlaceAtCurrent();
  // Called even when the index is the same, so the view can use a move to the present card to
  // refresh its dots and arrows.
  if (_curindexAction) _curindexAction(CurIndex());
}

void ActivityGiftDrog::StopSlide() {
  if (_slide) _slide->Kill();
  _slide = nullptr;
  // Set here because a slide that is cut short must not leave the strip locked against the next
  // turn.
  isAnimEnd = true;
}

void ActivityGiftDrog::DragAnim() {
  // One turn at a time: a request during a slide does not move the index.
  if (!isAnimEnd || direction == 0) return;
  const int old = CurIndex();
  _curindex = old + (direction == kDirectionBack ? -1 : 1);
  // Read back through the clamp, so a turn past either end gives the old card again.
  const int now = CurIndex();
  JudgeCondtion();
  // The view hears of the new card as the slide begins, so dots and arrows change at once and not
  // half a second later.
  if (_curindexAction) _curindexAction(now);
  // The way from middle to middle: for cards of 600 and 400 with a gap of 20 it is 300 + 200 + 20
  // = 520. Going on moves the strip left by that much, going back moves it right.
  const float distance = CardWidth(old) / 2 + CardWidth(now) / 2 + _layoutSpacing;
  const float shift = direction == kDirectionBack ? distance : -distance;
  direction = 0;
  // At an end there is nothing to slide; returning before the flag is cleared keeps the strip
  // free.
  if (now == old) return;
  isAnimEnd = false;
  // The target is counted from where the strip stands now, which is exact only because no other
  // slide is running.
  _slide = TweenAnchoredMoveX(GetNode(), GetNode()->AnchoredPosition().x + shift, kSlideSeconds)
               ->OnComplete({this, [this] { isAnimEnd = true; }});
}

// ---- The view ----

void ActivityGiftView::InitUI() {
  _dot = Find("Dot");
  _leftBtn = Find<Button>("LeftBtn");
  _rightBtn = Find<Button>("RightBtn");
  _closeBtn = Find<Button>("CloseBtn");
  _activityGiftDrog = Find("ItemContent")->GetOrAdd<ActivityGiftDrog>();
  _bgBtn = Find<Button>("ItemContent");
  _loadingObj = Find("NetLoading");
}

void ActivityGiftView::onOpen(const Payload& arg) {
  if (_loadingObj && _loadingObj->ActiveSelf()) return;
  if (arg.Is<int>()) {
    _skipID = arg.Get<int>();
  } else if (arg.Is<std::string>()) {
    // A text that names no asset, such as the hub's own key, asks for no jump.
    _skipID = engine::TryParseInt(arg.Get<std::string>()).value_or(-1);
  } else if (!arg.HasValue()) {
    // Opening without an argument drops the jump of an earlier opening.
    _skipID = -1;
  }
  _recordIndex = 0;
  SetOnClick(_leftBtn, {this, &ActivityGiftView::OnLeftBtnClick});
  SetOnClick(_rightBtn, {this, &ActivityGiftView::OnRightBtnClick});
  SetOnClick(_closeBtn, {this, &ActivityGiftView::OnCloseBtnClick});
  using enum LocalMessageType;
  for (const EventId id :
       {EventId(protos::GetIAPStorer_C::kId), EventId(protos::UpdateIAPStorer_C::kId),
        EventId(protos::GetPayGift_C::kId), EventId(ActivityGiftPayResult),
        EventId(ZeroRefreshData), EventId(EVENT_SHOWGIFTVIEW_DIAMONDNOTFULL),
        EventId(ActivityGiftViewJumpTO)}) {
    BindEvent(id);
  }
  _activityGiftDrog->SetParent(Ref<BaseUIView>(this));
  SetData();
}

void ActivityGiftView::SetData() {
  if (JudgeClose()) return;
  UpDateIAPStorer();
  SelfSetActive(_loadingObj, false);
  StartFirstOpenGuide();
}

void ActivityGiftView::StartFirstOpenGuide() {
  // The icon raises this counter before it asks for the view, so 1 means the first counted tap.
  if (dataModule->ClickViewCount == 1 && !Game::Guide()->CheckGuideIsCompleted(kFirstOpenGuide))
    Game::Guide()->StartGuide(kFirstOpenGuide);
}

void ActivityGiftView::onClose() {
  BasePopup::onClose();
  _activityDotLst.clear();
  ClearItem();
  for (const Handle<Button>& button : {_leftBtn, _rightBtn, _closeBtn}) SetOnClick(button, {});
  // This popup may stand in the queue shown on entering the game; closing it lets the next one
  // come.
  Injected<IEnterGamePopupImpl>()->PopupNext();
}

void ActivityGiftView::handleEvent(const EventObject& event) {
  BasePopup::handleEvent(event);
  if (event.Is(protos::GetIAPStorer_C::kId)) {
    if (JudgeClose()) return;
    // This reply brings a whole shelf, so it takes the full draw, which honours a pending jump.
    UpDateIAPStorer();
    SelfSetActive(_loadingObj, false);
    return StartFirstOpenGuide();
  }
  if (event.Is(protos::UpdateIAPStorer_C::kId)) {
    // A changed entry takes the lighter path, which stays on the card the player is looking at.
    if (!JudgeClose()) UpdataIap();
    return;
  }
  using enum LocalMessageType;
  switch (event.Type()) {
    case ActivityGiftPayResult:
      if (!JudgeClose()) UpdataIap();
      break;
    case ZeroRefreshData: {
      // Cleared before the request, so the reply does not throw the player back to the pack asked
      // for at opening.
      _skipID = -1;
      protos::GetIAPStorer_C request;
      request.giftType = static_cast<int>(GiftType::GiftCenter);
      NetManager::Post(request);
      break;
    }
    case EVENT_SHOWGIFTVIEW_DIAMONDNOTFULL:
      // A number is a position on the shelf; a text names a pack and has to be looked up.
      if (event.m_eventData.Is<int>()) {
        JumpToIndex(event.m_eventData.Get<int>());
      } else if (event.m_eventData.Is<std::string>()) {
        ShowGiftViewByDiamondNotFull(event.m_eventData.Get<std::string>());
      }
      break;
    case ActivityGiftViewJumpTO:
      if (event.m_eventData.Is<std::vector<int>>())
        JumpToGiftId(event.m_eventData.Get<std::vector<int>>());
      break;
    default:
      break;
  }
}

// True means that the view has been closed, and the caller must stop there and draw nothing.
bool ActivityGiftView::JudgeClose() {
  if (!dataModule->IAPStorer().empty()) return false;
  CloseView(kKey);
  return true;
}

// Works from _allCount, which must be set beforehand, and leaves all dots unchosen; the caller has
// to light one.
void ActivityGiftView::MakeDots() {
  for (const Handle<Node>& child : _dot->Children()) child->SetActive(false);
  _activityDotLst.clear();
  for (int i = 0; i < _allCount; ++i) {
    _activityDotLst.push_back(AddItem<ActivityGiftDotItem>(kCountDotPath, _dot));
    _activityDotLst.back()->SetChoose(false);
  }
}

void ActivityGiftView::UpDateIAPStorer() {
  const IAPStorers& shelf = dataModule->IAPStorer();
  if (shelf.empty()) return CloseView(kKey);
  _activityGiftDrog->SetData(shelf, _recordIndex, {this, &ActivityGiftView::OnCurIndexChange});
  _allCount = static_cast<int>(shelf.size());
  MakeDots();
  // A pack asked for by its contents is shown at once: a jump that waited would show the first
  // card meanwhile, and undo a page the player had turned in that time.
  if (_skipID != -1) _recordIndex = FindGiftFromItemID();
  SetLeftRightBtnState(_recordIndex);
  // This one call also lights the dot, sets the arrows and records the index, through the
  // callback. The dots have to be made before it, because OnCurIndexChange ignores a position that
  // has no dot.
  _activityGiftDrog->MoveToIndex(_recordIndex);
  _getListData = true;
}

void ActivityGiftView::UpdataIap() {
  const IAPStorers& shelf = dataModule->IAPStorer();
  if (shelf.empty()) return CloseView(kKey);
  // A pack may have left the shelf: at index 4, with only four packs remaining, the view goes to
  // index 3.
  _recordIndex = std::min<int>(_recordIndex, std::ssize(shelf) - 1);
  _activityGiftDrog->SetData(shelf, _recordIndex, {this, &ActivityGiftView::OnCurIndexChange});
  _activityGiftDrog->MoveToIndex(_recordIndex);
  _allCount = static_cast<int>(shelf.size());
  MakeDots();
  ChooseDot(_recordIndex, true);
  SetLeftRightBtnState(_recordIndex);
  // The callback during MoveToIndex still worked with the old dots. Running it again with the new
  // ones also recomputes the arrows' red marks from the changed shelf.
  OnCurIndexChange(_recordIndex);
}

// The login's offer of a pack names the pack itself, by the id by which it asked whether the pack
// is on the shelf; read as an asset only, it would show the first card, such as a free pack taken.
int ActivityGiftView::FindGiftFromItemID() const {
  if (_skipID == -1) return 0;
  const IAPStorers& shelf = dataModule->IAPStorer();
  // Contents are searched first, so a number that is both an asset's id and a pack's id leads to
  // the pack holding the asset. When nothing matches, the first card is shown.
  for (int i = 0; i < std::ssize(shelf); ++i) {
    for (const AssetsEntry& asset : CovertToMultAssets(shelf.at(i)->itemContent)) {
      if (asset.id == _skipID) return i;
    }
  }
  const auto pack = std::ranges::find(shelf, _skipID, &protos::IAPStorer::id);
  return pack == shelf.end() ? 0 : static_cast<int>(pack - shelf.begin());
}

void ActivityGiftView::ChooseDot(int at, bool chosen) {
  if (at >= 0 && at < std::ssize(_activityDotLst)) _activityDotLst.at(at)->SetChoose(chosen);
}

void ActivityGiftView::OnCurIndexChange(int at) {
  if (at < 0 || at >= std::ssize(_activityDotLst)) return;
  // The old dot goes out before the new one is lit; in the other order, a call for the present
  // card would leave it dark.
  ChooseDot(_recordIndex, false);
  ChooseDot(at, true);
  SetLeftRightBtnState(at);
  _recordIndex = at;
  SelfSetActive(Find("LeftBtn/Red"), HasFreePkgFromDir(true, at));
  SelfSetActive(Find("RightBtn/Red"), HasFreePkgFromDir(false, at));
}

// A free pack on that side that is still to be taken lights the arrow's mark. One taken today
// lights it no more, as its own button's mark goes out, so that the mark never leads to nothing.
bool ActivityGiftView::HasFreePkgFromDir(bool leftOrRight, int at) const {
  const IAPStorers& shelf = dataModule->IAPStorer();
  const int step = leftOrRight ? -1 : 1;
  // Starts beside the current card and runs to the end of the shelf: from index 2 the left side
  // checks 1 and 0.
  for (int i = at + step; i >= 0 && i < std::ssize(shelf); i += step) {
    const auto row = ShopMall_Purchase::Get(shelf.at(i)->purchaseId);
    if (row && IsFreePurchase(*row) && shelf.at(i)->isPay != 1) return true;
  }
  return false;
}

void ActivityGiftView::SetLeftRightBtnState(int at) {
  SelfSetActive(_leftBtn ? _leftBtn->GetNode() : Handle<Node>(), at > 0);
  SelfSetActive(_rightBtn ? _rightBtn->GetNode() : Handle<Node>(), at < _allCount - 1);
}

void ActivityGiftView::OnLeftBtnClick() {
  PlayNormalUIBtnSound();
  // No turn while a purchase request is on its way, the same rule as for a swipe.
  if (_recordIndex > 0 && !dataModule->IsReq) Move(kDirectionBack);
}

void ActivityGiftView::OnRightBtnClick() {
  PlayNormalUIBtnSound();
  if (_recordIndex < _allCount - 1 && !dataModule->IsReq) Move(kDirectionOn);
}

void ActivityGiftView::OnCloseBtnClick() { CloseView(kKey); }

void ActivityGiftView::Move(int towards) {
  if (_activityGiftDrog->IsAnimEnd()) _activityGiftDrog->MoveData(towards);
}

void ActivityGiftView::JumpToIndex(int at) {
  if (at < 0 || at >= _allCount) return;
  _activityGiftDrog->MoveToIndex(at);
}

void ActivityGiftView::JumpToGiftId(const std::vector<int>& ids) {
  const IAPStorers& shelf = dataModule->IAPStorer();
  // Goes by the shelf's order, not that of the ids: the first pack on the shelf that is among them
  // wins. If none is there, the view stays where it is.
  for (int i = 0; i < std::ssize(shelf); ++i) {
    if (std::ranges::count(ids, shelf.at(i)->id) > 0) return JumpToIndex(i);
  }
}

// A skip text names a pack by the skip index of its row; one of group 0 stands for the first step
// of that group that is on the shelf.
void ActivityGiftView::ShowGiftViewByDiamondNotFull(const std::string& itemType) {
  // Redraws first, so that the dots match the shelf compared below and the jump is measured
  // against the present count.
  UpdataIap();
  const IAPStorers& shelf = dataModule->IAPStorer();
  std::vector<int> ids;
  for (const auto& entry : shelf) ids.push_back(entry->id);
  if (!shelf.empty() && std::ssize(shelf) == std::ssize(_activityDotLst)) {
    if (itemType.empty()) {
      index = 0;
    } else {
      const std::string skip =
          SkipGroupOf(itemType) == 0 ? SiftFirstSkipIndex(ids, 0, itemType) : itemType;
      for (int i = 0; i < std::ssize(shelf); ++i) {
        // The shelf entry's own id is the key of the package row here, unlike in the cards, which
        // reach it through the purchase row.
        const auto row = GiftBag_Package::Get(shelf.at(i)->id);
        if (row && !skip.empty() && row->SkipIndex == skip) {
          index = i;
          break;
        }
      }
    }
  }
  JumpToIndex(index);
}

std::string ActivityGiftView::SiftFirstSkipIndex(const std::vector<int>& ids, int skipIndex,
                                                 const std::string&) {
  std::vector<Ref<GiftBag_Package>> rows;
  for (const auto& row : GiftBag_Package::All()) {
    if (!row->SkipIndex.empty() && SkipGroupOf(row->SkipIndex) == skipIndex) rows.push_back(row);
  }
  // Sorted so that the first hit below is the lowest step; the table's order decides only between
  // equal ids.
  std::ranges::stable_sort(rows, {}, [](const auto& row) { return SkipStepId(row->SkipIndex); });
  engine::Preferences::SetInt("SkipIndex", dataModule->SkipIndex);
  for (const auto& row : rows) {
    // A step counts when its number is not above the player's skip index and its pack is on the
    // shelf. At index 2, "0_10001" qualifies with step 1 and "0_10003" does not.
    if (SkipStepNumber(SkipStepId(row->SkipIndex)) <= dataModule->SkipIndex &&
        std::ranges::count(ids, row->ID) > 0)
      return row->SkipIndex;
  }
  // Empty tells the caller that no step fits; it checks for that, so rows without a skip index are
  // not taken as a match.
  return {};
}

}  // namespace thornvale
