/*
 * Presents one purchase row with its rewards, price, discount and a countdown, and keeps in user
 * storage how the offer of that kind stands. onOpen finds the row by the gift id and fills the
 * view, then StartCoolDown asks the shop module how much time is left. A purchase is only
 * requested here, by a broadcast; its result comes back through handleEvent and ends in OnBought.
 * onClose gives back the main cell and the timer.
 */
#include "activities/gifts/views/new_present_view.h"

#include "activities/gifts/views/gift_widgets.h"
#include "activities/shop_mall/shop_mall_data_module.h"
#include "buildings/building_picture.h"
#include "config/item_cfg.h"
#include "config/tile_cfg.h"
#include "core/storage_service.h"
#include "core/storage_tag.h"
#include "core/time_util.h"
#include "services/platform/sdk_service.h"
#include "tables/Ground.h"
#include "tables/ShopMall.h"
#include "ui/common/asset_icons.h"
#include "ui/common/tips/tip_control.h"
#include "ui/common/tips/tip_control_extension.h"
#include "ui/view_kit.h"
#include "util/node_extensions.h"
#include "util/string_extension.h"
#include "util/widget_extensions.h"

namespace thornvale {
namespace {

constexpr char kKey[] = "NewPresentView";
constexpr char kTemplates[] = "Prefab/UI/NewPresentView/";
constexpr int kRewardCells = 5;
// Stored under the kind's key in place of a time stamp, so whoever reads that key must tell the
// two apart.
constexpr int kBought = -1;

// Kind 3 gives "NewPresentView3", so the kinds keep separate records.
std::string KindKey(int btype) { return std::string(kKey) + std::to_string(btype); }

}  // namespace

void SaveNewPresent(int btype) {
  Game::Storage()->UserSave(KindKey(btype), TimeUtil::GetRestTimeStamp());
}

// The title passed in is ignored and the title text blanked.
void NewPresentItem::SetData(const std::string&, int num) {
  SetContent(Find<Text>("title"), "");
  SetContent(Find<Text>("num"), Format("x{0}", num));
}

void NewPresentView::onOpen(const Payload& arg) {
  _params = arg.GetOr<NewPresentParams>();
  _giftId = _params.GiftId;
  OnClick("buybtn", {this, &NewPresentView::OnBuy});
  OnClick("CloseBtn", {this, [] { CloseView(kKey); }});
  BindEvent(LocalMessageType::ActivityGiftPayResult);
  _purchase = ShopMall_Purchase::Get(_giftId);
  // Without a row there is nothing to fill in, but the close button and the event are already
  // bound, so the view can still be left. OnBuy repeats this check for the same case.
  if (!_purchase) return;
  ShowRewards();
  SetContent(Find<Text>("targetText"), Game::Sdk()->GetSkuPrice(_purchase->ID));
  SetContent(Find<Text>("DisText"), Format("{0}%", _purchase->Discount));
  StartCoolDown();
}

// The first reward fills the gift's own cell; the others the small cells, five at most.
void NewPresentView::ShowRewards() {
  // All small cells are hidden first because the loop below only turns cells on. With three
  // rewards, the second and third go to Reward1 and Reward2; with seven, the last one is not
  // shown.
  for (int i = 1; i <= kRewardCells; ++i) SelfSetActive(Find("Reward" + std::to_string(i)), false);
  const std::vector<AssetsEntry> rewards = CovertToMultAssets(_purchase->reward);
  if (rewards.empty()) return;
  // The name becomes part of a prefab path, so only a bare one is loaded. Otherwise there is no
  // main cell and the first reward's count is not shown. A cell made earlier is kept rather than
  // added twice.
  if (!_item && IsBareName(_purchase->GiftBg))
    _item = AddItem<NewPresentItem>(kTemplates + _purchase->GiftBg, Find("Content"));
  if (_item) _item->SetData("", rewards.front().count);
  for (int i = 1; i < std::ssize(rewards) && i <= kRewardCells; ++i) {
    const Handle<Node> cell = Find("Reward" + std::to_string(i));
    if (!cell) continue;
    cell->SetActive(true);
    setItem(cell, rewards.at(i));
  }
}

// A pooled cell may still hold what an earlier reward gave it: its taps and a building's model.
void NewPresentView::setItem(Handle<Node> cell, const AssetsEntry& asset) {
  if (const auto button = cell->Get<Button>()) button->onClick.Clear();
  SetContent(cell->FindDeep<Text>("Num"), Format("x{0}", asset.count));
  const Handle<Image> icon = cell->FindDeep<Image>("Icon");
  if (!icon) return;
  // Done before the switch because only the building case loads a model; the other cases would
  // draw their sprite along with the old one.
  ReleaseBuildingInRectTran(icon->GetNode());
  switch (asset.type) {
    case AssetsType::Building:
      return ShowBuilding(cell, icon, asset.id);
    case AssetsType::Hero:
      // A hero is drawn whole, and told of by its card's item.
      LoadSprite(icon, ItemCfg::Instance().GetIconPath(asset.id) + "_body1");
      return TipReward(cell, AssetsEntry::OfItem(asset.id, asset.count));
    case AssetsType::HeroIcon:
    case AssetsType::HeroFrame:
    case AssetsType::Special:
      LoadSprite(icon, UIUtil::GetItemIcon(asset));
      // No tip is set for this type, so one left by an earlier reward has to be removed.
      if (asset.type == AssetsType::Special) return RemoveComponent<TipControl>(cell);
      return TipReward(cell, asset);
    default:
      LoadSprite(icon, asset.type, asset.id);
      return TipReward(cell, asset);
  }
}

// A fence is shown by its tile's icon, any other building by its model.
void NewPresentView::ShowBuilding(Handle<Node> cell, Handle<Image> icon, int id) {
  const auto tile = Ground_tile::Get(id);
  // An id without a tile row is never asked about as a fence and goes to the model.
  if (tile && TileCfg::Instance().IsFence(id)) {
    LoadSprite(icon, tile->Icon);
  } else {
    // Clears the sprite of an earlier reward, which would otherwise stay on the icon that carries
    // the model.
    icon->sprite = nullptr;
    LoadBuildingInRectTran(icon->GetNode(), id, 1, -1, false, SkinUseType::Building);
  }
  SetSaturationMaterial(icon, false);
  // The tip's name and description come from the tile row, so without one no tip may remain.
  if (!tile) return RemoveComponent<TipControl>(cell);
  TipControlExtension::TipTitleAndDesc(cell, TipDirection::Up, tile->Name, tile->BuildingDesc,
                                       TipTrigger::Pressed);
}

void NewPresentView::TipReward(Handle<Node> cell, const AssetsEntry& asset) {
  TipControlExtension::TipItems(cell, TipDirection::Up, asset, TipTrigger::Pressed);
}

// One offer runs at a time: a reopening shows the time that the running one has left.
void NewPresentView::StartCoolDown() {
  const int left =
      Injected<IShopMallDataModule>()->RecordNewPresentCoolDownTime(_purchase->CoolDown, _params);
  const Handle<Node> coolDown = Find("CoolDown");
  // With less than a second left there is no countdown: the kind's time stamp is saved and the
  // view stays open without a timer.
  if (left < 1) {
    SelfSetActive(coolDown, false);
    SaveNewPresent(_params.Btype);
    return;
  }
  SelfSetActive(coolDown, true);
  // The id is kept so that onClose can stop the timer when the view is closed before the time is
  // up.
  _coolDownTime = RegTimerOneWithSecond(Find("CoolDown/Text"), static_cast<float>(left),
                                        {this, [](const Payload&) { CloseView(kKey); }});
  Game::Storage()->UserSave(StorageTag::NewPresentSaveGift, _params);
  Broadcast(LocalMessageType::NewPresentCoolDown);
}

void NewPresentView::OnBuy() {
  if (!_purchase) return;
  Broadcast(LocalMessageType::ActivityGiftPay, _purchase->ID);
  Game::Sdk()->ViewButtonClick(kKey, "Buy_购买按钮", "");
}

void NewPresentView::handleEvent(const EventObject& event) {
  BasePopup::handleEvent(event);
  if (event.Type() == LocalMessageType::ActivityGiftPayResult) OnBought();
}

// A bought present is not offered again, after a restart either.
void NewPresentView::OnBought() {
  Broadcast(LocalMessageType::NewPresentCoolDownClose);
  Injected<IShopMallDataModule>()->ForceCloseCoolDown();
  Game::Storage()->UserSave(KindKey(_params.Btype), kBought);
  CloseView(kKey);
}

void NewPresentView::onClose() {
  // Clearing the handle afterwards makes ShowRewards add a new cell on the next opening instead of
  // using the released one.
  if (_item) ReleaseItem(_item->GetNode());
  _item = {};
  // The exchange zeroes the id as it is passed on, so a repeated close does not stop the same
  // timer twice.
  if (_coolDownTime != 0) Timer::CloseOneTimer(std::exchange(_coolDownTime, 0));
  BasePopup::onClose();
}

}  // namespace thornvale
