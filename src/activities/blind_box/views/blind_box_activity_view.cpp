/*
 * Fills the blind box page from the kind it is opened with and keeps it current while it is open.
 * Refresh does the deciding and runs on opening and again on two bound events: a purchasable
 * record leads to the gift panel, the hero kind without one leads to the hero panel, and anything
 * else closes the page together with its hub. Building the gift panel also fetches the countdown
 * id that the background then shows, so that order matters. Sliding between panels is guarded by a
 * shared flag, and closing drops every panel so that the next opening builds anew.
 */
#include "activities/blind_box/views/blind_box_activity_view.h"

#include "activities/blind_box/blind_box_activity_module.h"
#include "activities/enter_game/enter_game_popup.h"
#include "activities/gifts/activity_gift_duplicate_module.h"
#include "activities/gifts/instance_gift_offer.h"
#include "activities/shop_mall/shop_mall_data_module.h"
#include "core/log.h"
#include "core/time_util.h"
#include "core/timer.h"
#include "engine/anim/tween.h"
#include "engine/widgets/layout.h"
#include "heroes/character_data_module.h"
#include "heroes/player_data.h"
#include "protos/gift.h"
#include "protos/offer_records.h"
#include "services/platform/sdk_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/GiftBag.h"
#include "tables/ShopMall.h"
#include "ui/common/asset_icons.h"
#include "ui/common/tips/tip_control_extension.h"
#include "ui/view_kit.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

constexpr char kHub[] = "OperatingCenterView";
constexpr char kCollection[] = "ActivityCollectionView";
constexpr char kPanels[] = "Prefab/UI/ActivityGift/";
constexpr char kHeroPanel[] = "Prefab/UI/ActivityGift/ActivityGift_BuyElves_1";
constexpr float kSlideSeconds = 0.5f;
constexpr int64_t kMillisecondsPerSecond = 1000;
constexpr int kMjBadge = 2900225;
constexpr int kYgbBadge = 2900262;
constexpr int kThirdBadge = 2900263;

}  // namespace

void BlindBoxItem::Awake() {
  BaseItem::Awake();
  _icon = GetNode()->FindDeep<Image>("RewardIcon");
  _num = GetNode()->FindDeep<Text>("RewardNumText");
}

// Currency is the one type told apart: any other type has its id looked up as an item icon. The
// count is written as it is, so a single reward reads "1".
void BlindBoxItem::SetData(int assetsType, int id, int count) {
  if (assetsType == static_cast<int>(AssetsType::Currency)) {
    LoadSprite(_icon, AssetsType::Currency, id);
  } else {
    LoadSprite(_icon, AssetsType::Item, id);
  }
  SetContent(_num, std::to_string(count));
}

void BuyElves::SetData(int MailID, int, int64_t timeout) {
  purchasedata = ShopMall_Purchase::Get(MailID);
  if (!purchasedata) return;
  ShowDiscount(_discountText, purchasedata->Discount);
  SetContent(_buyBtn->GetNode()->FindDeep<Text>("Text"),
             Game::Sdk()->GetSkuPrice(purchasedata->ID));
  // OnBuy dereferences purchasedata, so the click is wired only after a row has been found.
  SetOnClick(_buyBtn, {this, &BuyElves::OnBuy});
  SelfSetActive(_BuyNum->GetNode(), !purchasedata->desc.empty());
  if (!purchasedata->desc.empty()) SetContent(_BuyNum, Game::Localize(purchasedata->desc));
  // SetData runs again on each hero refresh, so the previous countdown is closed before another is
  // opened. Zeroing the id keeps a closed timer from being taken for a live one when no new
  // countdown starts.
  Timer::CloseOneTimer(timeID);
  timeID = 0;
  const int64_t left = timeout - TimeUtil::GetServerSeconds();
  // The condition holds from 1000 up, the smallest value that gives at least one whole second
  // after the division. A difference of 2500 starts a timer of 2; 999 would give 0, so the label
  // is hidden instead.
  if (left > kMillisecondsPerSecond - 1) {
    const int64_t seconds = left / kMillisecondsPerSecond;
    Log::Debug("---------SetData-----------  倒计时  {0}", seconds);
    timeID = Timer::OpenOneTimerWithSecond(
        static_cast<float>(seconds),
        {this, [](const Payload&) { Log::Debug("-------SetData-------------  倒计时结束"); }});
    SelfSetActive(_timeText->GetNode(), true);
    AddTimerComponent(_timeText->GetNode(), timeID);
  } else {
    SelfSetActive(_timeText->GetNode(), false);
  }
  // Only the first number of the reward split is used, as this panel has no bottom right group,
  // and the empty last argument says that it has no prompt node either.
  FillTopLeft(_leftTopReward, _leftTopReward1, CovertToMultAssets(purchasedata->reward),
              RewardShow(purchasedata->rewardShow).first, *purchasedata, {});
  // The three badge values differ, so at most one badge shows; any other value hides all three.
  SelfSetActive(_image1_mj, purchasedata->SpecialOffers == kMjBadge);
  SelfSetActive(_image2_ygb, purchasedata->SpecialOffers == kYgbBadge);
  SelfSetActive(_image3_, purchasedata->SpecialOffers == kThirdBadge);
}

void BuyElves::OnBuy() {
  BuyInstanceGift(*purchasedata);
  Game::Event().Dispatch(LocalMessageType::RefreshHudGIftHeroBtnUI);
}

void BlindBoxActivityView::InitUI() {
  Log::Debug("--------------------  InitUI");
  _blindBoxActivityImp = GameApp::Resolve<BlindBoxActivityModule>();
  _leftButton = Find("leftButton");
  _rightButton = Find("rightButton");
  OnClick("CloseBtn", {this, [this] { CloseView(); }});
}

void BlindBoxActivityView::onOpen(const Payload& arg) {
  // The argument is the kind of box and must be stored before the title is chosen and Refresh
  // runs, as both read it.
  if (arg.Is<int>()) {
    _param = arg.Get<int>();
  } else {
    Log::Warning("BlindBoxActivityView _object error , _param set default 1");
    _param = 1;
  }
  // The helper box's page is headed by its own name, as its entry in the offers is.
  SetTips(Find<Text>("TitleText"), _param == static_cast<int>(BlindBoxSubType::Hero)
                                       ? "opc_blind_box_hero"
                                       : "blind_box_title");
  // Clicks are ignored during a slide, so a second tween cannot start against one that is still
  // moving the panels.
  OnClick("leftButton", {this, [this] {
                           if (!ismove) PlaceForHero(true);
                         }});
  OnClick("rightButton", {this, [this] {
                            if (!ismove) PlaceForGift();
                          }});
  using enum LocalMessageType;
  BindEvent(protos::GetIAPStorer_C::kId, {this, &BlindBoxActivityView::Refresh});
  BindEvent(UpdateBindBoxActityView, {this, &BlindBoxActivityView::Refresh});
  BindEvent(AddCharacter, {this, &BlindBoxActivityView::CloseWithHosts});
  BindEvent(UpdateCharacter, {this, &BlindBoxActivityView::CloseWithHosts});
  // PlaceForHero turns the right button on, so with no gift panel to slide to both buttons have to
  // be hidden again after it.
  BindEvent(BuyElvesEvent, {this, [this] {
                              PlaceForHero(false);
                              if (isOnlyHero) {
                                SelfSetActive(_leftButton, false);
                                SelfSetActive(_rightButton, false);
                              }
                            }});
  Refresh();
}

void BlindBoxActivityView::handleEvent(const EventObject& event) { BasePopup::handleEvent(event); }

void BlindBoxActivityView::Refresh() {
  // Cleared on each pass, since a later event may find a purchasable record where the last one
  // found only the hero offer.
  isOnlyHero = false;
  _iapStorer = _blindBoxActivityImp->GetIAPStorer(_param);
  if (_iapStorer && _iapStorer->id != 0) {
    // A box bought up to its limit has nothing left to sell: 2 of 3 keeps the page open, 3 of 3
    // closes it. As this also runs on the purchase events, the last purchase shuts the page by
    // itself.
    if (_iapStorer->curBuyNum >= _iapStorer->buySum) return CloseWithHub();
    _giftBagPackages = _blindBoxActivityImp->GetBlindBoxActivity(*_iapStorer);
    _shopMallPurchase = _giftBagPackages
                            ? _blindBoxActivityImp->GetShopMall(_giftBagPackages->purchase_id)
                            : nullptr;
    if (!_giftBagPackages || !_shopMallPurchase) return CloseWithHub();
    // The order is fixed: the gift panel holds the node that the background is attached to and
    // sets coolDownId, which the background reads. ShowGiftPanelAlone then centres the result.
    BuildGiftPanel();
    BuildBackground();
    ShowGiftPanelAlone();
    return;
  }
  if (_param == static_cast<int>(BlindBoxSubType::Hero)) {
    isOnlyHero = true;
    RefreshHero();
    // Has to follow RefreshHero, whose PlaceForHero shows the right button.
    SelfSetActive(_leftButton, false);
    SelfSetActive(_rightButton, false);
    return;
  }
  CloseWithHub();
}

void BlindBoxActivityView::BuildGiftPanel() {
  // isInit turns true once the background exists, so later refreshes refill the same panel instead
  // of stacking another one on it.
  if (!isInit || !_giftPanel)
    _giftPanel = AddItem(kPanels + _giftBagPackages->PrefabName, Find("BgRoot"));
  ShowDiscount(_giftPanel->FindDeep<Text>("discountText"), _shopMallPurchase->Discount);
  const auto limit = _giftPanel->FindDeep<Text>("BuyNum");
  SetContent(limit, Game::Localize("UI_GIFT_limitbuy") + " " +
                        std::to_string(_iapStorer->curBuyNum) + "/" +
                        std::to_string(_iapStorer->buySum));
  SelfSetActive(limit ? limit->GetNode() : Handle<Node>(), _iapStorer->buySum != 0);
  const auto buy = _giftPanel->FindDeep<Button>("BuyBtn");
  SetContent(buy->GetNode()->FindDeep<Text>("Text"),
             Game::Sdk()->GetSkuPrice(_shopMallPurchase->ID));
  SetOnClick(buy, {this, &BlindBoxActivityView::Buy});
  // Fetched here for BuildBackground, which runs next and treats zero or less as no countdown.
  coolDownId = _blindBoxActivityImp->GetCoolDown(_iapStorer->id);
  ShowRewards();
}

void BlindBoxActivityView::ShowRewards() {
  // RewardShow gives two counts: how many rewards go to the top left and how many to the bottom
  // right. The reward list is one sequence, and the second group carries on where the first stops.
  const auto [topLeft, bottomRight] = RewardShow(_giftBagPackages->rewardShow);
  const std::vector<AssetsEntry> rewards = CovertToMultAssets(_giftBagPackages->itemContent);
  const Handle<Node> prompt = _giftPanel->FindDeep("promptButton");
  FillTopLeft(_giftPanel->FindDeep("LeftTopReward"), _giftPanel->FindDeep("LeftTopReward1"),
              rewards, topLeft, *_shopMallPurchase, prompt);
  const Handle<Node> bottom = _giftPanel->FindDeep("RightBottomReward");
  if (!bottom) return;
  for (int j = 0; j < bottom->ChildCount(); ++j) {
    const int index = topLeft + j;
    // Both the group's count and the list's end limit a slot. With a split of 2 and 3 and four
    // rewards, slots 0 and 1 take rewards 2 and 3, while slot 2 would need reward 4 and is hidden.
    // std::ssize keeps the comparison signed.
    const bool used = j < bottomRight && index < std::ssize(rewards);
    bottom->Child(j)->SetActive(used);
    if (used) FillSlot(bottom->Child(j), rewards.at(index), *_shopMallPurchase, prompt);
  }
  RebuildLayout(bottom);
}

void BlindBoxActivityView::BuildBackground() {
  if (!_giftBagPackages || !_shopMallPurchase) return;
  // The background is created once per opening; the countdown and the title below are renewed on
  // every refresh.
  if (!isInit) {
    isInit = true;
    _background = AddItem(kPanels + _giftBagPackages->BgPrefabName, _giftPanel->FindDeep("BGRoot"));
    _background->SetLocalPosition({0, 0, 0});
    _background->SetLocalScale(1);
  }
  const Handle<Node> end = _background->FindDeep("EndTimeTxt");
  if (coolDownId > 0) AddTimerComponent(end, coolDownId);
  SelfSetActive(end, coolDownId > 0);
  if (const auto title = _background->FindDeep<Text>("TileText"))
    SetContent(title, Game::Localize(_shopMallPurchase->name));
}

void BlindBoxActivityView::ShowGiftPanelAlone() {
  if (_heroPanel) _heroPanel->GetNode()->SetActive(false);
  SelfSetActive(_leftButton, false);
  if (_giftPanel) _giftPanel->SetLocalPosition({0, 0, 0});
  SelfSetActive(_rightButton, false);
}

Handle<BuyElves> BlindBoxActivityView::HeroPanel() {
  // The hero panel is created on first need, and only while no gift panel exists. The result can
  // therefore be empty, and callers test it before use.
  if (!_heroPanel && !_giftPanel) _heroPanel = AddItem<BuyElves>(kHeroPanel, Find("BgRoot"));
  return _heroPanel;
}

// A hero offer for a character already owned keeps a timer that removes the character when its
// time is over, even once the view has closed.
void BlindBoxActivityView::RefreshHero() {
  const auto offer = _blindBoxActivityImp->GetHeroBoxData();
  if (!offer) return CloseWithHub();
  Log::Debug("instanceid {0}", offer->shopId);
  const auto owned = Injected<ICharacterDataModule>()->GetPlayerDataByCidNotLevel(
      _blindBoxActivityImp->CharacterStaticID);
  if (owned) {
    // Without this, each refresh would leave one more pending timer to delete the same character.
    Timer::CloseOneTimer(_elvestimeid);
    const int64_t now = TimeUtil::GetServerSeconds();
    if (owned->EndTime() > now) {
      if (const auto panel = HeroPanel()) {
        panel->GetNode()->SetActive(true);
        panel->SetData(offer->shopId, _blindBoxActivityImp->CharacterStaticID, offer->refreshTime);
      }
      // The id is copied so that the callback needs neither this view nor the character record
      // when it fires; kNoOwner keeps it from being tied to the view.
      const int sid = owned->ID;
      _elvestimeid = Timer::OpenOneTimerWithSecond(
          static_cast<float>((owned->EndTime() - now) / kMillisecondsPerSecond),
          {kNoOwner, [sid](const Payload&) { Injected<ICharacterDataModule>()->DelHero(sid); }});
      if (!_giftPanel) PlaceForHero(false);
    } else {
      ShowGiftPanelAlone();
    }
  } else if (const auto panel = HeroPanel()) {
    panel->SetData(offer->shopId, _blindBoxActivityImp->CharacterStaticID, offer->refreshTime);
    panel->GetNode()->SetActive(true);
    PlaceForHero(false);
  }
  // Runs last because it overrides the placing above: when the query says no, a hero panel that
  // was just shown is hidden again.
  if (!_blindBoxActivityImp->QueryElves_new()) ShowGiftPanelAlone();
}

void BlindBoxActivityView::PlaceForHero(bool animated) {
  SelfSetActive(_leftButton, false);
  SelfSetActive(_rightButton, true);
  if (!animated) {
    // The gift panel waits movePosX to the right, at 1800, while the hero panel sits at 0.
    // PlaceForGift mirrors this with the hero panel at -1800.
    if (_giftPanel) _giftPanel->SetLocalPosition({movePosX, 0, 0});
    if (_heroPanel) _heroPanel->GetNode()->SetLocalPosition({0, 0, 0});
    return;
  }
  ismove = true;
  if (_heroPanel) TweenLocalMoveX(_heroPanel->GetNode(), 0, kSlideSeconds);
  // The flag is normally cleared when the gift panel's tween completes. Without that panel no
  // callback would come, and the side buttons would stay dead.
  if (!_giftPanel) {
    ismove = false;
    return;
  }
  TweenLocalMoveX(_giftPanel, movePosX, kSlideSeconds)->OnComplete({this, [this] {
                                                                      ismove = false;
                                                                    }});
}

void BlindBoxActivityView::PlaceForGift() {
  SelfSetActive(_leftButton, true);
  SelfSetActive(_rightButton, false);
  if (_heroPanel) TweenLocalMoveX(_heroPanel->GetNode(), -movePosX, kSlideSeconds);
  // Returns before the flag is raised, since only the tween below lowers it.
  if (!_giftPanel) return;
  ismove = true;
  TweenLocalMoveX(_giftPanel, 0, kSlideSeconds)->OnComplete({this, [this] { ismove = false; }});
}

void BlindBoxActivityView::CloseWithHub() {
  if (Game::UI()->IsOpened(kHub)) CloseView(kHub);
  CloseView();
}

// Bound to a character being added or updated. It closes the collection and the hub, if they are
// open, and then this page.
void BlindBoxActivityView::CloseWithHosts() {
  if (Game::UI()->IsOpened(kCollection)) CloseView(kCollection);
  CloseWithHub();
}

void BlindBoxActivityView::Buy() {
  PlayNormalUIBtnSound();
  // No purchase is made here: the kind and then the purchase id go out as events, and the page
  // catches up through Refresh.
  Game::Event().Dispatch(LocalMessageType::BlindBoxActivityBuyType, _param);
  Game::Event().Dispatch(LocalMessageType::ActivityGiftBox, _giftBagPackages->purchase_id);
}

void BlindBoxActivityView::onClose() {
  if (_heroPanel) ReleaseItem(_heroPanel->GetNode());
  if (_giftPanel) ReleaseItem(_giftPanel);
  if (_background) ReleaseItem(_background);
  // The emptied handles and isInit are what the build steps test, so leaving them set would make
  // the next opening reuse released nodes.
  _heroPanel = {};
  _giftPanel = {};
  _background = {};
  isInit = false;
  BasePopup::onClose();
  ClearItem();
  Injected<IEnterGamePopupImpl>()->PopupNext();
}

}  // namespace thornvale
