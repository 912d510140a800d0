/*
 * Shows the waiting elves' orders and lets the player serve or send off the selected one. onOpen
 * turns a character id into a slot key, and _wayPrimaryKey is the selection from then on. Opening,
 * a card click and an ElvesOrderRefresh event all run refreshRighOrder, which re-reads the list,
 * settles the selection, fills the cards and then the selected wish. That last step stores the
 * price and whether enough is owned, and OnGiveBtnClick later reads both to choose between sending
 * and buying. Finished orders go out through the pier's data module.
 */
#include "characters/pier/views/elves_feed_view.h"

#include "characters/pier/elves_data_module.h"
#include "core/data_manager.h"
#include "engine/anim/tween.h"
#include "engine/input/pointer_dispatcher.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "navigation/skip.h"
#include "player/currency_data_module.h"
#include "player/expend_discount_data.h"
#include "player/item_data_module.h"
#include "player/item_service.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/hero_records.h"
#include "services/sound/sound_service_extension.h"
#include "social/prosperity/prosperity_data.h"
#include "tables/AccountHeadIcon.h"
#include "tables/AccountLevelUp.h"
#include "tables/Character.h"
#include "tables/ElvesBegging.h"
#include "tables/Item.h"
#include "ui/common/asset_icons.h"
#include "ui/common/confirm/buy_common_mng.h"
#include "ui/common/select_tilt.h"
#include "ui/common/tip.h"
#include "ui/common/tips/tip_control.h"
#include "ui/common/tips/tip_control_extension.h"
#include "ui/view_kit.h"
#include "util/assets_entry.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

constexpr char kView[] = "ElvesFeedView";
constexpr char kCell[] = "Prefab/UI/ElvesFeedView/ElvesOrder";
// The state argument of SendFinishOrder.
enum Finish : int { kGive = 1, kSendAway = 2 };
constexpr float kStageTipDelay = 0.2f;

Ref<IElvesDataModuleImp> Pier() { return Injected<IElvesDataModuleImp>(); }

int Owned(int itemId) { return Game::DataItem()->getItemNumById(itemId); }

// Colours the owned count red while it falls short: 2 of 5 gives a red 2 before "/5". Otherwise
// the caller's own format is used, and it receives the same two numbers.
std::string CountText(int owned, int need, const char* enough) {
  return Format(owned < need ? "<color=#FF6B5C>{0}</color>/{1}" : enough, owned, need);
}

}  // namespace

void ElvesOrder::SetData(const Ref<protos::Elves>& value, Callback<void(int)> act,
                         int wayPrimaryKey) {
  _elves = value;
  _action = std::move(act);
  // A card has room for one reward, so just the first is drawn; with an empty list the icon and
  // number are left untouched.
  const auto rewards = CoverToMultassetsT(value->reward);
  if (!rewards.empty()) {
    LoadSprite(Find<Image>("RewardIcon"), rewards.front().type, rewards.front().id);
    SetContent(Find<Text>("RewardNum"), Format("{0}", rewards.front().count));
  }
  SetContent(Find<Text>("PointNum"), value->point);
  LoadSprite(Find<Image>("WantIcon"), value->needItem);
  SelfSetActive(Find("Ok"), Owned(value->needItem) >= value->needCount);
  OnClick("SelectBtn", {this, [this] {
                          if (_action && _elves) _action(_elves->wayPrimaryKey);
                        }});
  ScaleChanged(wayPrimaryKey == value->wayPrimaryKey);
}

void ElvesOrder::ScaleChanged(bool isBig) {
  // A card that is small and stays small needs no tween, which spares the unselected cards on
  // every refill. Going from big to small still passes, so the old selection is set back.
  if (!_isBig && !isBig) return;
  _isBig = isBig;
  TiltSelected(Find("SelectBtn"), isBig, _sequence);
}

// Does nothing while the net lock is on, and shows no tip, unlike SendRequest.
void ElvesOrder::DeleteOrder() {
  if (_elves && !Pier()->IsInNetLock()) Pier()->SendFinishOrder(kSendAway, _elves->elvesSid);
}

// 0 stands for no elf; the view accepts slot keys from 1 up.
int ElvesOrder::WayPrimaryKey() const { return _elves ? _elves->wayPrimaryKey : 0; }

void ElvesFeedView::InitUI() {
  OnClick("GiveBtn", {this, &ElvesFeedView::OnGiveBtnClick});
  OnClick("DeleteOrderBtn", {this, &ElvesFeedView::OnDeleteOrderClick});
}

void ElvesFeedView::onOpen(const Payload& arg) {
  // Without an id in the payload the key starts at 0, which is out of range and makes ChooseSlot
  // pick an elf itself.
  _wayPrimaryKey = arg.Is<int>() ? Pier()->GetWayPrimaryKey(arg.Get<int>()) : 0;
  OnClick("CloseButton", {this, &ElvesFeedView::OnAwaitBtnClick});
  OnClick("NeedBtn", {this, &ElvesFeedView::needIconClick});
  OnClick("fangdajing", {this, &ElvesFeedView::needIconClick});
  BindEvent(LocalMessageType::ElvesOrderRefresh, {this, &ElvesFeedView::OnOrdersChanged});
  ShowStageTip();
  refreshRighOrder();
  // Asks for more elves while there are fewer than the maximum; a full list sends nothing.
  if (std::ssize(Pier()->AllElvesList()) < IElvesDataModuleImp::MaxElvesCount())
    Pier()->SendGetElves();
}

// The reward of the track's level, shown once by itself a moment after the view opens.
void ElvesFeedView::ShowStageTip() {
  const auto stage = ElvesBegging_TransactionCountRewards::Get(Pier()->CurLevel());
  if (!stage) return;
  const Handle<Node> box = Find("RewardTip");
  TipControlExtension::TipBox(box, TipDirection::Down, "ui_levelup_Reward",
                              CoverToMultassetsT(stage->Reward));
  // The node may be gone when the delay ends, so the handle is tested again inside the callback.
  DelayedCall(kStageTipDelay, {this, [box] {
                                 if (const auto tip = box ? box->Get<TipControl>() : nullptr)
                                   tip->FunClick();
                               }});
}

void ElvesFeedView::OnOrdersChanged() {
  if (std::ssize(Pier()->AllElvesList()) < IElvesDataModuleImp::MaxElvesCount())
    Pier()->SendGetElves();
  // Kept before the refresh replaces _elvesData. The comparison uses primaryKey because a newcomer
  // can hold the same slot key as the elf that was served.
  const Ref<protos::Elves> served = _elvesData;
  refreshRighOrder();
  if (served && _elvesData && _elvesData->primaryKey != served->primaryKey)
    NoteNewcomerInItsPlace();
}

// The next elf's wish comes where the served one's was, and Give may now stand for its price: a
// slow hand's second click on the wish's card, meant for the elf that went, reaches nothing, where
// it bought the newcomer's goods unseen.
void ElvesFeedView::NoteNewcomerInItsPlace() {
  PointerDispatcher& pointer = PointerDispatcher::Current();
  const Rect give = ScreenRect(Find("GiveBtn")->Parent());
  pointer.NoteGoneFromUnder(give);
  pointer.NoteComeInItsPlace(give);
}

void ElvesFeedView::RefreshPlayer() {
  const Ref<UserData> user = Injected<IUserDataModule>()->GetSelfUser();
  if (!user) return;
  if (const auto icon = AccountHeadIcon_event::Get(user->Icon))
    LoadSprite(Find<Image>("HeadIcon"), icon->ImageUrl);
  if (const auto frame = AccountHeadIcon_HeadFrame::Get(user->IconBg))
    LoadSprite(Find<Image>("FrameIcon"), frame->Image);
  SetContent(Find<Text>("LevelText"), user->Level);
  SetContent(Find<Text>("Name"), user->Name);
  SetContent(Find<Text>("txtProsperity"), Game::Data().Get<ProsperityData>()->GetProsperityNum());
  // The bar compares the summed experience with the total of the levels up to the current one. If
  // levels 1 to 3 need 100, 200 and 300, the total is 600, and 150 points fill 0.25 and read
  // "25%". A level below 1 or a total of 0 gives an empty bar and avoids dividing by zero. The
  // percentage is cut, not rounded.
  int needed = 0;
  for (int level = 1; level <= user->ExpLevel; ++level) {
    if (const auto row = AccountLevelUp_Data::Get(level)) needed += row->ExpToNextLevel;
  }
  const float progress =
      user->ExpLevel + 1 < 2 || needed <= 0 ? 0 : static_cast<float>(user->GetSumExp()) / needed;
  if (const auto bar = Find<Image>("expImage")) bar->SetFillAmount(progress);
  SetContent(Find<Text>("SatisfactionNameText"), Format("{0}%", static_cast<int>(progress * 100)));
}

// Keeps the current selection while its key is in range and its elf still waits. Otherwise it
// takes the first elf whose wish the player can already meet, then the first in the list, and 0
// when nobody waits.
void ElvesFeedView::ChooseSlot() {
  const auto chosen = std::ranges::find_if(_allElvesData, [this](const Ref<protos::Elves>& elf) {
    return elf->wayPrimaryKey == _wayPrimaryKey;
  });
  if (_wayPrimaryKey >= 1 && _wayPrimaryKey <= IElvesDataModuleImp::MaxElvesCount() &&
      chosen != _allElvesData.end())
    return;
  const auto servable = std::ranges::find_if(_allElvesData, [](const Ref<protos::Elves>& elf) {
    return Owned(elf->needItem) >= elf->needCount;
  });
  if (servable != _allElvesData.end())
    _wayPrimaryKey = (*servable)->wayPrimaryKey;
  else
    _wayPrimaryKey = _allElvesData.empty() ? 0 : _allElvesData.front()->wayPrimaryKey;
}

// The order matters: ChooseSlot searches the new list, and FillList needs the settled key to mark
// the selected card.
void ElvesFeedView::refreshRighOrder() {
  RefreshPlayer();
  _allElvesData = Pier()->AllElvesList();
  ChooseSlot();
  _orders =
      FillList<ElvesOrder>(Find("OrderContent"), kCell, _allElvesData,
                           Callback<void(int)>{this, &ElvesFeedView::clickOrder}, _wayPrimaryKey);
  refreshElves();
}

void ElvesFeedView::refreshElves() {
  const bool chosen = _wayPrimaryKey >= 1 && _wayPrimaryKey <= IElvesDataModuleImp::MaxElvesCount();
  for (const char* button : {"NeedBtn", "GiveBtn", "DeleteOrderBtn"})
    SelfSetActive(Find(button), chosen);
  if (!chosen) return;
  _elvesData = Pier()->GetElvesData(_wayPrimaryKey);
  // SetTalkInfo and SetGiveBtnState read _elvesData without a check, so this test has to come
  // before them.
  if (!_elvesData) return;
  SetTalkInfo();
  const auto pier = Pier();
  SetContent(Find<Text>("RewardIconText"), _elvesData->point);
  SetContent(Find<Text>("RewardAllText"), pier->CurPoint());
  SetContent(Find<Text>("SliderText"), Format("{0}/{1}", pier->CurPoint(), pier->MaxPoint()));
  if (const auto slider = Find<Image>("taskSlider"))
    slider->SetFillAmount(
        pier->MaxPoint() > 0 ? static_cast<float>(pier->CurPoint()) / pier->MaxPoint() : 0);
}

void ElvesFeedView::SetTalkInfo() {
  // Loaded first, since SetGiveBtnState takes the item's diamond price from it.
  itemData = Item_items::Get(_elvesData->needItem);
  LoadSprite(Find<Image>("GiveIcon"), _elvesData->needItem);
  LoadSprite(Find<Image>("HaveIcon"), _elvesData->needItem);
  const int owned = Owned(_elvesData->needItem);
  SetContent(Find<Text>("CurNum"), owned);
  SetContent(Find<Text>("GiveNum"),
             CountText(owned, _elvesData->needCount, "<color=#956A3D>{0}</color>/{1}"));
  SetGiveBtnState(owned);
}

// Sets the button to giving when enough is owned, or to buying what is missing. With 2 owned of 5
// needed, 3 are to be bought, and at 10 diamonds apiece the full price is 30 before the discount.
void ElvesFeedView::SetGiveBtnState(int curCount) {
  _buyState = curCount >= _elvesData->needCount;
  SelfSetActive(Find("GiveTxt"), _buyState);
  SelfSetActive(Find("Price"), !_buyState);
  // The amount and price keep their earlier values here. OnGiveBtnClick does not read them while
  // _buyState is true.
  if (_buyState) return;
  buyItemNum = _elvesData->needCount - curCount;
  const int full = (itemData ? itemData->diamond : 0) * buyItemNum;
  consumeDiamond = Game::Data().ExpendDiscount->GetDiscountAfter(CurrencyType::Di, full);
  SetContent(Find<Text>("Price/Text"), consumeDiamond);
}

void ElvesFeedView::clickOrder(int wayPrimaryKey) {
  _wayPrimaryKey = wayPrimaryKey;
  // The clicked key belongs to a listed elf, so ChooseSlot leaves it alone and the refresh redraws
  // around it.
  refreshRighOrder();
}

// A served elf's place is taken at once by the next, so the second click of a double click on Give
// or Send away would serve or send off the newcomer unseen.
bool ElvesFeedView::RepeatsTheLastOrderTap() {
  // A rejected click does not renew the time, so the window runs from the last accepted one and
  // steady clicking is not shut out for good. Give and Send away share this time, so one also
  // holds back the other. The call records the click, so make it once per click.
  if (_lastOrderTapAt && PointerDispatcher::WithinRepeatClick(*_lastOrderTapAt)) return true;
  _lastOrderTapAt = PointerDispatcher::SeenClock();
  return false;
}

void ElvesFeedView::OnGiveBtnClick() {
  PlayNormalUIBtnSound();
  // With no elf selected the check stops early and the click is not recorded.
  if (!_elvesData || RepeatsTheLastOrderTap()) return;
  if (_buyState) return SendRequest();
  // The balance is compared before the purchase dialog opens; too few diamonds lead to the tip,
  // whose callback closes this view.
  if (Game::DataCurrency()->GetCurrencyNum(CurrencyType::Di) < consumeDiamond)
    return Tip::CommonDiamondTip(consumeDiamond, {this, [] { Game::UI()->CloseView(kView); }});
  BuyCommonMng::ShowBuyCommonItemUI(
      {.Title = Game::Localize("51"),
       .BuyitemList = {MakeRef<ItemData>(_elvesData->needItem, buyItemNum)},
       .BtnAction = {this, &ElvesFeedView::BuyAndSend}});
}

void ElvesFeedView::BuyAndSend() {
  Injected<IItemService>()->PayItem(CurrencyType::Di, _elvesData->needItem, buyItemNum,
                                    {this, [this](bool paid, int, int) {
                                       // The order is sent after the payment succeeds; if it
                                       // fails, the elf goes on waiting.
                                       if (paid) SendRequest();
                                     }});
}

void ElvesFeedView::SendRequest() {
  // While the lock is on, the player gets a message and no second order is sent.
  if (Pier()->IsInNetLock()) return Tip::T(Game::Localize("TryFinishOrder_ClickError"));
  Pier()->SendFinishOrder(kGive, _elvesData->elvesSid);
}

void ElvesFeedView::OnDeleteOrderClick() {
  if (RepeatsTheLastOrderTap()) return;
  // The card of the selected slot sends its elf away itself, and the lock is checked there.
  for (const Handle<ElvesOrder>& order : _orders) {
    if (order && order->WayPrimaryKey() == _wayPrimaryKey) return order->DeleteOrder();
  }
}

void ElvesFeedView::needIconClick() {
  if (!_elvesData) return;
  Skip::Helper()->SkipWithItemId(_elvesData->needItem, true, true, false);
  CloseView();
}

void ElvesFeedView::OnAwaitBtnClick() {
  PlayNormalUIBtnSound();
  CloseView();
}

void ElvesFeedView::SetElvesModule() {
  if (!_elvesData) return;
  const auto property = Character_PropertyData::Get(_elvesData->elvesSid);
  const auto placing = ElvesBegging_Character::Get(_elvesData->elvesSid);
  // A model id is required, but the placing row is optional: without it the figure stands at the
  // origin at scale 1.
  if (!property || property->modelId.empty()) return;
  _elfModel.Show(kView, property->modelId, Find<RawImage>("RoleParent"),
                 placing ? Vec3(placing->ViewModelX, placing->ViewModelY, 0) : Vec3(0),
                 placing ? placing->ViewModelScale : 1);
}

void ElvesFeedView::onClose() {
  _elfModel.Release();
  BaseDialog::onClose();
  // The card handles are dropped last, after the base class has closed the dialog.
  _orders.clear();
}

}  // namespace thornvale
