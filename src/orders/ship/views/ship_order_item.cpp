/*
 * Draws one good against the player's stock and turns its buttons into requests to the server. A
 * load that costs nothing is sent at once; a paid or ticket load goes out as
 * ShipOrderView_ItemHandler and comes back as a call to currencyButtonHandler or
 * SendTryFinishConsumable_C. Stock changes run through RedrawStock, which reprices the missing
 * items as it redraws. requestLock holds back a second load or purchase, while islock does the
 * same for a cancel. A first Refresh wires and binds the slot, later ones play EncasementProgress
 * to swap the good, and Release undoes the wiring.
 */
#include "orders/ship/views/ship_order_item.h"

#include <cmath>

#include "activities/ranking/ranking_center_module.h"
#include "activities/shop_mall/shop_mall_data_module.h"
#include "config/common_cfg.h"
#include "core/data_manager.h"
#include "core/game.h"
#include "core/log.h"
#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "navigation/skip.h"
#include "net/net_manager.h"
#include "orders/ship/ship_order_data_module.h"
#include "player/currency_data_module.h"
#include "player/expend_discount_data.h"
#include "player/item_data.h"
#include "player/item_data_module.h"
#include "player/item_service.h"
#include "protos/ship_order.h"
#include "services/sound/sound_service_extension.h"
#include "tables/ActivityIntegral.h"
#include "tables/Item.h"
#include "ui/base_ui_view.h"
#include "ui/common/asset_icons.h"
#include "ui/common/tip.h"
#include "ui/common/tips/toast_tip.h"
#include "ui/drop_setting.h"
#include "ui/ui_service.h"
#include "util/node_extensions.h"
#include "util/text_extensions.h"
#include "util/widget_extensions.h"

namespace thornvale {
namespace {

constexpr const char* kView = "ShipOrderView";
// White would vanish on the cream card.
constexpr const char* kEnough = "#489a22";
constexpr const char* kLacking = "#FF0000";
constexpr const char* kNoTicket = "<color=#DF4944>0</color>/1";
constexpr float kLockedAlpha = 0.6f;
constexpr float kFlySeconds = 0.5f;
constexpr float kFlyBend = 1.5f;
// The row of the ship leaderboard's points for one load.
constexpr int kLoadScoreRow = 1002;

int Owned(int itemId) { return Game::DataItem()->getItemNumById(itemId); }

int TicketId() { return CommonCfg::Instance().GetInt("ShipOrderView_TicketID"); }

void Toast(const char* key) { ToastTip::CreateTip(Game::Localize(key)); }

// Both functions are set together: OfferTickets tests only runs before it calls open, so a source
// with runs needs open too.
struct TicketSource {
  bool (*runs)() = nullptr;
  void (*open)() = nullptr;
};

constinit RunLocal<TicketSource> s_ticketSource;

// A point of the curve from `start` to `target` that bends to the side, as a thrown item flies.
Vec3 FlyPoint(Vec3 start, Vec3 target, float t) {
  const Vec3 d = target - start;
  const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  // When start and target coincide the length is 0; the zero direction avoids a division by zero
  // and leaves the control point at their midpoint in x and y.
  const Vec2 dir = length > 0.00001f ? Vec2(d.x, d.y) / length : Vec2(0);
  const Vec2 side(dir.y, -dir.x);
  // From (0, 0) to (4, 0) the side is (0, -1), so the control point is (2, 1.5) and the curve
  // passes (2, 0.75) at t = 0.5.
  const Vec3 control =
      Vec3((start.x + target.x) / 2, (start.y + target.y) / 2, 0) - kFlyBend * Vec3(side, 0);
  const float u = 1 - t;
  return u * u * start + 2 * u * t * control + t * t * target;
}

}  // namespace

void ShipOrderView_ItemScript::FindNodes() {
  itemInfo = Find("Item_info");
  itemIcon = Find<Image>("Item_info/Icon");
  ItemBg = Find<Image>("ItemBg");
  count = Find<Text>("count");
  count1 = Find<Text>("count1");
  shipmentButton = Find<Button>("shipmentButton");
  currencyButton = Find<Button>("currencyButton");
  currencyNumText = Find<Text>("currencyNumText");
  currencyIcon = Find("currencyIcon");
  ticketButton = Find<Button>("ticketButton");
  ticketNumText = Find<Text>("ticketNumText");
  cancelButton = Find<Button>("cancelButton");
  completeImage = Find("completeImage");
  animatorRoot = Find<Animator>("animatorRoot");
  encasementTran = Find("encasement");
  packedIcon = Find<Image>("encasement/packed");
  boxCap = Find("boxCap");
  flyRoot = Find("flyRoot");
}

void ShipOrderView_ItemScript::Refresh(Ref<BigOrder_ConsumableData> data,
                                       Ref<ShipOrderDataModule> module, bool isInitialize,
                                       bool isRemove) {
  if (!animatorRoot) FindNodes();
  if (animatorRoot) {
    animatorRoot->Stop();
    animatorRoot->SetEnabled(false);
  }
  boxCap->SetActive(false);
  encasementTran->SetActive(false);
  // Later calls only swap the good: EncasementProgress fetches the data module itself, and the
  // wiring and the event binding stay from the first call.
  if (!isInitialize) {
    _routines.Start(EncasementProgress(std::move(data), isRemove));
    return;
  }
  WireButtons();
  // Has to be set before SetData, which asks it whether the order is the default one and then
  // hides the cancel button.
  _shipOrderDataModule = std::move(module);
  // A slot that the window opens on without a good was loaded before: it shows its packed crate,
  // as a slot does just after its load, rather than a blank card.
  completeImage->SetActive(!data);
  // The move empties data, so the test for a missing good has to stand before it. With a good,
  // SetData ends up in ShowCounts, which hides completeImage.
  SetData(std::move(data));
  flyRoot->SetActive(false);
  BindEvent(LocalMessageType::ITEM_CHANGED);
}

void ShipOrderView_ItemScript::WireButtons() {
  SetOnClick(shipmentButton, {this, &ShipOrderView_ItemScript::shipmentButtonHandler});
  // Both buttons share one handler, which picks the free or the paid path by consumeDiamond.
  // currencyButtonHandler is wired to no button; the window calls it when it takes up a paid load.
  SetOnClick(currencyButton, {this, &ShipOrderView_ItemScript::shipmentButtonHandler});
  SetOnClick(ticketButton, {this, &ShipOrderView_ItemScript::ticketButtonHandler});
  SetOnClick(cancelButton, {this, &ShipOrderView_ItemScript::cancelButtonHandler});
}

void ShipOrderView_ItemScript::WireIconJump() {
  const Handle<Button> jump = itemIcon ? itemIcon->GetNode()->Get<Button>() : Handle<Button>();
  if (!jump || !_consumableData) return;
  // The id is copied when the button is wired, so SetData has to wire the jump anew for each good.
  const int itemId = _consumableData->itemdata->id;
  SetOnClick(jump, {this, [itemId] {
                      Skip::Helper()->SkipWithItemId(itemId, true, true, false);
                      BaseUIView::CloseView(kView);
                    }});
}

void ShipOrderView_ItemScript::SetData(Ref<BigOrder_ConsumableData> data) {
  unableSubmit(false);
  // _consumableData keeps the old good here; the hidden itemInfo is what marks the slot as empty.
  if (!data) {
    itemInfo->SetActive(false);
    return;
  }
  // A new good frees the cancel lock even if the reply to the last cancel is still on its way.
  islock = false;
  _consumableData = std::move(data);
  itemInfo->SetActive(true);
  itemInfo->SetLocalScale(1);
  if (const auto group = itemInfo->Get<CanvasGroup>()) group->alpha = 1;
  // HideButtons switched the icon off before the swap, so it has to come on again here.
  itemIcon->GetNode()->SetActive(true);
  LoadSprite(itemIcon, _consumableData->itemdata->id);
  WireIconJump();
  const bool fixed = _shipOrderDataModule && _shipOrderDataModule->IsDefaultOrder();
  cancelButton->GetNode()->SetActive(!fixed);
  RedrawStock();
}

// What is missing and its price follow the stock, which another slot's load may have taken.
void ShipOrderView_ItemScript::PriceMissing() {
  // Wanting 5 with 2 in stock leaves 3 to buy, and at 4 diamonds each the price before the
  // discount is 12. A surplus counts as 0, and an item without a table row costs nothing.
  buyItemNum = std::max(Missing(), 0);
  const auto row = _consumableData->itemdata->localItemData;
  const int price = row ? row->diamond * buyItemNum : 0;
  consumeDiamond =
      buyItemNum > 0 ? Game::Data().ExpendDiscount->GetDiscountAfter(CurrencyType::Di, price) : 0;
}

void ShipOrderView_ItemScript::ShowCounts(int owned, int wanted) {
  SetContent(count, Format("<color={0}>{1}</color>", owned >= wanted ? kEnough : kLacking, owned));
  SetContent(count1, "/" + std::to_string(wanted));
  completeImage->SetActive(false);
}

int ShipOrderView_ItemScript::Missing() const {
  if (!_consumableData) return 0;
  // Negative when the stock exceeds the need: wanting 5 with 7 in stock gives -2, so callers clamp
  // the result or compare it with 0.
  return _consumableData->itemdata->itemNum - Owned(_consumableData->itemdata->id);
}

void ShipOrderView_ItemScript::SetButton(int deduct) {
  if (!_consumableData) return;
  const int missing = Missing();
  shipmentButton->GetNode()->SetActive(missing <= 0);
  currencyButton->GetNode()->SetActive(true);
  ticketButton->GetNode()->SetActive(true);
  // deduct shows a ticket as spent before the stock has changed: 2 owned with a deduct of 1 reads
  // 1/1, while 1 owned falls to 0 and shows kNoTicket.
  const int tickets = Owned(TicketId()) - deduct;
  SetContent(ticketNumText, tickets < 1 ? std::string(kNoTicket) : Format("{0}/1", tickets));
  const auto row = _consumableData->itemdata->localItemData;
  const int price = row ? row->diamond * std::max(missing, 0) : 0;
  // With nothing missing the button loads for free, and a diamond beside "Free" read as a cost.
  SelfSetActive(currencyIcon, price >= 1);
  if (price < 1) return SetContent(currencyNumText, Game::Localize("10029"));
  Game::Data().ExpendDiscount->currencyDiamondDiscount(currencyNumText, price);
}

void ShipOrderView_ItemScript::handleEvent(const EventObject& eventObject) {
  if (eventObject.Is(LocalMessageType::ITEM_CHANGED)) RedrawStock();
}

void ShipOrderView_ItemScript::RedrawStock() {
  // ITEM_CHANGED still reaches an emptied slot; without the ActiveSelf test it would bring back
  // the buttons of the good that has left.
  if (!_consumableData || !itemInfo->ActiveSelf()) return;
  ShowCounts(Owned(_consumableData->itemdata->id), _consumableData->itemdata->itemNum);
  SetButton(0);
  PriceMissing();
}

void ShipOrderView_ItemScript::shipmentButtonHandler() {
  PlayNormalUIBtnSound();
  if (!_consumableData) return;
  if (consumeDiamond < 1) {
    Log::Debug("点击装货按钮 {0}  {1}", _consumableData->itemdata->id,
               _consumableData->itemdata->itemNum);
    return SendTryFinishConsumable_C(false);
  }
  // The window reads this flag from the shared data object to choose between diamonds and a
  // ticket, so both handlers set it before the event goes out.
  _consumableData->IsUsingTicket = false;
  Game::Event().Dispatch(LocalMessageType::ShipOrderView_ItemHandler, _consumableData);
}

void ShipOrderView_ItemScript::ticketButtonHandler() {
  if (!_consumableData) return;
  if (Owned(TicketId()) < 1) return OfferTickets();
  _consumableData->IsUsingTicket = true;
  Game::Event().Dispatch(LocalMessageType::ShipOrderView_ItemHandler, _consumableData);
}

void ShipOrderView_ItemScript::SetTicketSource(bool (*runs)(), void (*open)()) {
  *s_ticketSource = {runs, open};
}

void ShipOrderView_ItemScript::OfferTickets() {
  if (s_ticketSource->runs && s_ticketSource->runs()) {
    s_ticketSource->open();
  } else {
    Toast("ACTIVITY_IS_NOT_OPEN");
  }
}

void ShipOrderView_ItemScript::SendTryFinishConsumable_C(bool isticket) {
  if (requestLock) return Toast("BigOrderMessage_AreSending");
  if (!_consumableData) return;
  // Locked before the request is posted, so a second tap meets the toast above. Success and
  // failure both unlock, and the timer in unableSubmit covers a reply that stays away.
  unableSubmit(true);
  protos::TryFinishConsumable_C request;
  request.id = _consumableData->id;
  request.isUseTicket = isticket;
  NetManager::Post(request, {this, [this](const auto&) { unableSubmit(false); }},
                   {this, [this](int) { unableSubmit(false); }});
  ScoreTheLoad();
}

// Each load counts on the ship leaderboard while its season runs.
void ShipOrderView_ItemScript::ScoreTheLoad() const {
  const Injected<IRankingCenterModule> ranking;
  if (!ranking->IsRunningActivityType(ActivityType::ShipChampion)) return;
  const auto score = ActivityIntegral_Integral::Get(kLoadScoreRow);
  // Without a row for the load there is no item or amount to drop, so the load goes unscored.
  if (!score) return;
  const Vec3 place = GetNode()->Position();
  ranking->DropScore(ActivityType::ShipChampion, score->IntegralItemId, score->Integral,
                     {place.x, place.y}, PosType::Screen);
}

void ShipOrderView_ItemScript::currencyButtonHandler() {
  PlayNormalUIBtnSound();
  if (!_consumableData) return;
  // consumeDiamond is the discounted price from the last PriceMissing. With too few diamonds the
  // tip opens and the window closes before any request is made.
  if (!Game::DataCurrency()->IsEnough(CurrencyType::Di, consumeDiamond)) {
    Tip::CommonDiamondTip(consumeDiamond);
    return BaseUIView::CloseView(kView);
  }
  if (requestLock) return Toast("BigOrderMessage_AreSending");
  Tip::CommonItemTip({MakeRef<ItemData>(_consumableData->itemdata->id, buyItemNum)},
                     {this, &ShipOrderView_ItemScript::BuyMissingAndLoad},
                     {this, [this] {
                        unableSubmit(false);
                        BaseUIView::CloseView(kView);
                      }});
}

// The server sells the missing items at the price the slot shows, and the load follows the sale.
void ShipOrderView_ItemScript::BuyMissingAndLoad() {
  if (!_consumableData) return;
  unableSubmit(true);
  Injected<IItemService>()->PayItem(CurrencyType::Di, _consumableData->itemdata->id, buyItemNum,
                                    {this, [this](bool paid, int, int) {
                                       // The lock must go first: SendTryFinishConsumable_C refuses
                                       // while requestLock is set, so the load after a purchase
                                       // would end in the toast.
                                       unableSubmit(false);
                                       if (paid) SendTryFinishConsumable_C(false);
                                     }});
}

// A cancel that the server refuses leaves the button usable again, rather than dead until the
// slot is filled anew.
void ShipOrderView_ItemScript::cancelButtonHandler() {
  PlayNormalUIBtnSound();
  if (!_consumableData || islock) return;
  if (_shipOrderDataModule && _shipOrderDataModule->IsDefaultOrder()) return;
  // Kept apart from requestLock, so a pending cancel neither dims the slot nor blocks a load.
  islock = true;
  protos::TryRemoveConsumable_C request;
  request.id = _consumableData->id;
  NetManager::Post(request, {this, [this](const auto&) { islock = false; }},
                   {this, [this](int) { islock = false; }});
}

// Locking starts a safety timer that releases the lock when no reply comes; any later change of
// the lock stops the timer that is running.
void ShipOrderView_ItemScript::unableSubmit(bool value) {
  // Say a lock takes serial 1, its reply 2 and the next lock 3: the timer of the first lock then
  // fires with 1, finds 3 and leaves the second lock alone.
  const int serial = ++_lockSerial;
  if (value) {
    DelayedCall(kLockSeconds, {this, [this, serial] {
                                 if (_lockSerial == serial) unableSubmit(false);
                               }});
  }
  requestLock = value;
  const float alpha = value ? kLockedAlpha : 1;
  SetAlpha(ItemBg, alpha);
  SetAlpha(itemIcon, alpha);
}

void ShipOrderView_ItemScript::RecordNeedItem(PresentNeedItems& needs) const {
  const int missing = Missing();
  // Missing gives 0 without a good, so past this line _consumableData is set. An item that an
  // earlier slot has recorded keeps that slot's number.
  if (missing <= 0) return;
  const int item = _consumableData->itemdata->id;
  if (!needs.items.contains(item)) needs.items.Add(item, missing);
}

void ShipOrderView_ItemScript::HideButtons() {
  for (const auto& button : {cancelButton, currencyButton, ticketButton, shipmentButton})
    button->GetNode()->SetActive(false);
  itemIcon->GetNode()->SetActive(false);
}

void ShipOrderView_ItemScript::CloseIfOrderDone() const {
  const Ref<ShipOrderDataModule> ships = Injected<ShipOrderDataModule>();
  if (ships->consumableList.empty()) BaseUIView::CloseView(kView);
}

Task<> ShipOrderView_ItemScript::EncasementProgress(Ref<BigOrder_ConsumableData> newData,
                                                    bool isRemove) {
  if (animatorRoot) animatorRoot->SetEnabled(true);
  HideButtons();
  // Has to run before SetData replaces _consumableData, because the crate shows the good just
  // loaded. A dropped good leaves the crate's icon as it was.
  if (!isRemove && _consumableData && packedIcon)
    LoadSprite(packedIcon, _consumableData->itemdata->id);
  co_await PlayAnimation(isRemove ? "Remove" : "Hide");
  CloseIfOrderDone();
  // With no good to follow, the routine ends without "Show", since PlayAnimation hides the crate
  // and its cap for that clip.
  if (!newData) {
    SetData(nullptr);
    co_return;
  }
  co_await PlayFlyAnimation();
  _shipOrderDataModule = Injected<ShipOrderDataModule>();
  SetData(newData);
  co_await PlayAnimation("Show");
  CloseIfOrderDone();
}

// The name is taken by value because the coroutine still reads it after it may have been
// suspended.
Task<> ShipOrderView_ItemScript::PlayAnimation(std::string name) {
  if (!animatorRoot) throw std::runtime_error("You must set animation first.");
  if (name == "Show") {
    boxCap->SetActive(false);
    encasementTran->SetActive(false);
  }
  animatorRoot->Play(name, 0.0f);
  // A missing clip waits 0 seconds, so the swap goes on to its next step.
  co_await Delay(animatorRoot->HasClip(name) ? animatorRoot->ClipLength(name) : 0);
}

Task<> ShipOrderView_ItemScript::PlayFlyAnimation() {
  if (!flyRoot) throw std::runtime_error("You must set fly animation first.");
  flyRoot->SetActive(true);
  if (const auto icon = flyRoot->Get<Image>(); icon && _consumableData)
    LoadSprite(icon, _consumableData->itemdata->id);
  // Without a start node the flight begins and ends at the slot, the zero-length case that
  // FlyPoint provides for.
  const Vec3 start = _flyRootStartTran ? _flyRootStartTran->Position() : GetNode()->Position();
  const Vec3 target = GetNode()->Position();
  flyRoot->SetPosition(start);
  const Handle<Node> fly = flyRoot;
  TweenValue(0.0f, 1.0f, kFlySeconds, {this, [fly, start, target](float t) {
                                         if (fly) fly->SetPosition(FlyPoint(start, target, t));
                                       }});
  // A frame and then the tween's full length pass before flyRoot is hidden, so the flight is not
  // cut short.
  co_await NextFrame();
  co_await Delay(kFlySeconds);
  flyRoot->SetActive(false);
}

void ShipOrderView_ItemScript::Release() {
  // The handles are empty in a slot that was never refreshed, hence the tests here and on the
  // icon.
  for (const auto& button : {shipmentButton, currencyButton, ticketButton, cancelButton}) {
    if (button) button->onClick.RemoveAll(Owner(this));
  }
  if (const auto jump = itemIcon ? itemIcon->GetNode()->Get<Button>() : Handle<Button>())
    jump->onClick.RemoveAll(Owner(this));
  // A swap still in progress must end first, so that it cannot go on changing the nodes after the
  // crate is hidden.
  _routines.StopAll();
  if (encasementTran) encasementTran->SetActive(false);
  UnBindEvent(LocalMessageType::ITEM_CHANGED);
}

void ShipOrderView_ItemScript::OnDisable() {
  BaseItem::OnDisable();
  // Makes the serial of a pending timer stale, so the timer does nothing when it fires; the next
  // SetData clears requestLock itself.
  ++_lockSerial;
}

}  // namespace thornvale
