/*
 * Leads the player from a book of themes to a furnished island and sells there what is still
 * wanted of that theme. Tapping a picture gathers the theme's entries, leaves them with
 * GotoManager and then switches the game state; the detail view picks them up when it opens, so
 * they must be stored before the switch. The detail prices the list, refreshes on currency and
 * item events and hands a copy to the buy-all popup, whose callback trims the list after a
 * purchase. The way home also uses GotoManager, with the view to reopen set before the instance
 * changes.
 */
#include "buildings/skins/views/skin_hand_book.h"

#include <functional>

#include "buildings/skins/building_skin_module.h"
#include "buildings/skins/skin_view_args.h"
#include "buildings/skins/views/skin_price_text.h"
#include "core/client_state.h"
#include "core/game_app.h"
#include "core/goto_manager.h"
#include "instances/instance_data_module.h"
#include "launch/farm_state_param.h"
#include "player/utility.h"
#include "services/platform/sdk_service.h"
#include "services/sound/sound_service_extension.h"
#include "social/other_build_farm_state_param.h"
#include "tables/SkinAtlas.h"
#include "tables/SkinBuilding.h"
#include "ui/view_kit.h"
#include "world/camera_controller.h"

namespace thornvale {
namespace {

constexpr char kView[] = "SkinHandBook";
constexpr int kFirstPaper = 1;
constexpr int kLastPaper = 3;
constexpr int kShowroomVisit = 3;
constexpr char kTurnSound[] = "1069";
constexpr char kPictureClicked[] = "SkinHandBook_detail_Click_图鉴内点击图片图片名";
constexpr float kShowroomZoom = 8;
constexpr float kZoomSeconds = 0.8f;
constexpr char kThemeLabel[] = "wenzi";

}  // namespace

void SkinHandBook::InitUI() {
  _book = Find<engine::Book>("SkinBook");
  _book->SetFlipRange(kFirstPaper, kLastPaper);
  _closeBtn = Find<Button>("closeBtn");
  _leftButton = Find<Button>("LeftButton");
  _rightButton = Find<Button>("RightButton");
  SetOnClick(_closeBtn, {this, &SkinHandBook::OnCloseHandle});
  SetOnClick(_leftButton, {this, &SkinHandBook::OnLeftHandle});
  SetOnClick(_rightButton, {this, &SkinHandBook::OnRightHandle});
  // The three hooks follow a turn: its start makes the pictures deaf, and either its end or its
  // falling back wakes them. Without the fall-back hook, a page let go halfway would leave them
  // deaf.
  _book->onTurnComplete.Set({this, &SkinHandBook::checkButtonState});
  _book->onTurnBegin.Set({this, &SkinHandBook::onFlipbook});
  _book->onTurnFallBack.Set({this, &SkinHandBook::onFlipBackBook});
}

void SkinHandBook::onOpen(const Payload&) {
  // The book is set first because checkButtonState copies the book's paper into currentpage, and
  // would otherwise overwrite the one kept from the last opening.
  _book->SetCurrentPaper(currentpage);
  checkButtonState();
  for (const auto& page : SkinAtlas_SkinAtlas::All()) {
    SetOnClick(Find<Button>(page->btnname), {this, [this, page] { OnPageClick(page); }});
  }
}

void SkinHandBook::onClose() {
  for (const auto& page : SkinAtlas_SkinAtlas::All()) {
    if (const auto button = Find<Button>(page->btnname)) button->onClick.Clear();
  }
  BasePopup::onClose();
}

void SkinHandBook::OnCloseHandle() { CloseView(); }

void SkinHandBook::OnLeftHandle() {
  Flip(engine::FlipDirection::LeftToRight, _book->CanTurnLeft());
}

void SkinHandBook::OnRightHandle() {
  Flip(engine::FlipDirection::RightToLeft, _book->CanTurnRight());
}

void SkinHandBook::Flip(engine::FlipDirection direction, bool can) {
  // A refused turn makes no sound and just refreshes the buttons.
  if (can) {
    PlayUISound(kTurnSound);
    _book->Turn(direction, _flipspeed, {this, &SkinHandBook::checkButtonState});
  }
  checkButtonState();
}

void SkinHandBook::checkButtonState() {
  setBtnState(true);
  SelfSetActive(_leftButton ? _leftButton->GetNode() : Handle<Node>(), _book->CanTurnLeft());
  SelfSetActive(_rightButton ? _rightButton->GetNode() : Handle<Node>(), _book->CanTurnRight());
  currentpage = _book->CurrentPaper();
}

// The pictures stay in sight while a page turns, only deaf to taps.
void SkinHandBook::setBtnState(bool value) {
  for (const auto& page : SkinAtlas_SkinAtlas::All()) {
    if (const auto button = Find<Button>(page->btnname)) button->interactable = value;
  }
}

void SkinHandBook::OnPageClick(const Ref<SkinAtlas_SkinAtlas>& page) {
  CallNpc(page->npcid, page->buyallshoptype);
  analyticsTrigger(std::to_string(page->page));
}

void SkinHandBook::analyticsTrigger(const std::string& bid) {
  GameApp::Resolve<ISdkService>()->ViewButtonClick(kView, kPictureClicked, bid);
}

void SkinHandBook::CallNpc(int npcid, int shoptype) {
  FarmStateParam param = FarmStateParam::Create(false, true);
  // An npcid of 0 clears IsNpc; the same id is passed both as the NPC and as the other user's uid.
  param.CustomData = OtherBuildFarmStateParam{.IsNpc = npcid != 0,
                                              .NpcId = npcid,
                                              .OtherUserUid = npcid,
                                              .NpcType = kShowroomVisit,
                                              .FromMyMap = false};
  collectdata(shoptype);
  GameApp::Instance()->activeState(ClientState::SKIN_STATE, param);
}

void SkinHandBook::collectdata(int skinShopType) {
  std::vector<Ref<SkinShopData>> offered;
  const auto& entries = Injected<BuildingSkinModule>()->SkinDataDic();
  // Walks the table for the theme's rows, then takes the live entry of each. Of five rows, one
  // without an entry and two no longer wanted leave two on offer.
  for (const auto& row : SkinBuilding_SkinShop::All()) {
    if (row->SkinShopType != skinShopType) continue;
    const Ref<SkinShopData>* data = entries.Find(row->ID);
    if (data && *data && IsStillWanted(**data)) offered.push_back(*data);
  }
  // Stored even when nothing is left, so that an earlier theme's entries are not shown in its
  // place.
  GotoManager::SetGotoData(
      ConfirmBuyMulitySkinInfo{.Data = std::move(offered), .SkinShopType = skinShopType});
}

void SkinHandBookDetail::InitUI() {
  _closeBtn = Find<Button>("closeBtn");
  _nowIcon = Find<Image>("nowIcon");
  _nowPrice = Find<Text>("nowPrice");
  _buyall = Find<Button>("buyall");
  _atlas = Find("atlas");
  _shoplist.clear();
}

void SkinHandBookDetail::onOpen(const Payload&) {
  CameraController::Instance()->SmoothScale(kShowroomZoom, kZoomSeconds);
  SetOnClick(_buyall, {this, &SkinHandBookDetail::OnBuyAll});
  SetOnClick(_closeBtn, {this, &SkinHandBookDetail::OnCloseHandle});
  // A local copy, which keeps info valid below. With any other payload, or none, the list is
  // emptied and the theme stays as it was, LimitSpecial at first.
  const Payload handed = GotoManager::GotoData();
  if (handed.Is<ConfirmBuyMulitySkinInfo>()) {
    const auto& info = handed.Get<ConfirmBuyMulitySkinInfo>();
    _shopdatas = info.Data;
    _skinShopType = static_cast<SkinShopType>(info.SkinShopType);
  } else {
    _shopdatas.clear();
  }
  refreshCurrentPrice();
  BindEvent(LocalMessageType::EVENT_UPDATE_CURRENCY);
  BindEvent(LocalMessageType::ITEM_CHANGED);
  ShowThemeLabel();
}

void SkinHandBookDetail::ShowThemeLabel() {
  // Labels are told by their names: a node whose name contains the prefix shows if it is exactly
  // the prefix and the theme's enum name, and hides otherwise. Other nodes keep their state, and
  // the walk goes on below each node, so nested labels are found too.
  const std::string shown = kThemeLabel + EnumName(_skinShopType);
  const std::function<void(const Handle<Node>&)> walk = [&](const Handle<Node>& node) {
    if (node->name.find(kThemeLabel) != std::string::npos) node->SetActive(node->name == shown);
    for (const Handle<Node>& child : node->Children()) walk(child);
  };
  if (_atlas) walk(_atlas);
}

// An empty theme leaves the template's icon and total as they are.
void SkinHandBookDetail::refreshCurrentPrice() {
  SkinBill bill;
  for (const auto& data : _shopdatas) bill.Add(*data);
  // The empty check must come first, as an empty bill has no shown currency to look up. What the
  // player holds plays no part here; the confirmation checks that.
  _buyall->interactable = !bill.totals.empty() && bill.totals.at(*bill.shown) > 0;
  bill.Show(_nowIcon, _nowPrice, Find<Image>("nowIcon2"), Find<Text>("nowPrice2"));
}

void SkinHandBookDetail::handleEvent(const EventObject&) { refreshCurrentPrice(); }

// Once bought, the skins leave the offer; decorations and gifts may be bought again.
void SkinHandBookDetail::OnBuyAll() {
  OpenView("BuyMulitySkinView",
           ConfirmBuyMulitySkinInfo{
               .ConfirmCb = {this,
                             [this] {
                               // Runs from the reply to the purchase, so cancelling keeps the list
                               // whole. With two skins and a decoration on offer, the decoration
                               // alone stays and sets the new price.
                               std::erase_if(_shopdatas, [](const Ref<SkinShopData>& data) {
                                 return data->Kind() == SkinShopItemTypeEnum::Skin;
                               });
                               // The purchase's currency event may have come before the confirm.
                               refreshCurrentPrice();
                             }},
               .Data = _shopdatas,
               .SkinShopType = static_cast<int>(_skinShopType)});
}

void SkinHandBookDetail::OnCloseHandle() {
  GotoManager::SetViewName(GameFunc::SkinShop);
  GameApp::Resolve<IInstanceDataModule>()->TrySwitchInstance(Utility::GetMajorCityId());
}

void SkinHandBookDetail::onClose() {
  // Undoes the clicks and events bound in onOpen, so the two must be kept in step.
  if (_closeBtn) _closeBtn->onClick.Clear();
  if (_buyall) _buyall->onClick.Clear();
  _shoplist.clear();
  UnBindEvent(LocalMessageType::EVENT_UPDATE_CURRENCY);
  UnBindEvent(LocalMessageType::ITEM_CHANGED);
  BaseDialog::onClose();
}

}  // namespace thornvale
