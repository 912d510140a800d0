#include "buildings/tips/feed_order_bubble.h"

#include "buildings/building_lock_cfg.h"
#include "buildings/building_utils.h"
#include "config/common_cfg.h"
#include "engine/anim/tween.h"
#include "farm/factory/factory_data_module.h"
#include "guide/arrow_helper.h"
#include "player/item_data_module.h"
#include "player/item_service.h"
#include "player/user_data_module.h"
#include "services/guide/guide_service.h"
#include "tables/Build.h"
#include "ui/common/asset_icons.h"
#include "ui/common/tip.h"
#include "ui/view_kit.h"
#include "world/camera_controller.h"
#include "world/world.h"

namespace thornvale {
namespace {

using enum PeoplehouseBuildFState;

constexpr float kNoteSeconds = 2;
constexpr float kGlideSeconds = 1;
constexpr float kArrowSeconds = 4;

void ArrowToBuild(int cid) {
  ArrowHelper::Handle_To_Ground_Only(cid, ArrowSetting::DelayedTimeSetting(kArrowSeconds), false,
                                     false);
}

void LeadToProducer(int itemId) {
  const auto factory = Injected<IFactoryDataModule>()->GetBuildCidByItemid(itemId);
  if (!factory) return;
  int cid = factory->bulidId;
  if (!BuildingUtils::HasBuildingInMap(cid))
    cid = BuildingLockCfg::Instance().GetCidByRepairedCid(cid);
  if (cid == -1) return;
  // A factory that is yet to be bought has no cell to go to.
  const Vec3i cell = World::Current()->GetCellPosByBuildingId(cid);
  if (cell == Vec3i(0)) return;
  CameraController::Instance()->SmoothMove(cell, kGlideSeconds);
  ArrowToBuild(cid);
}

void OfferMissingFood(const std::string& sid, int itemId, int missing) {
  const auto feed = [sid](bool bought, int, int) {
    if (bought) Injected<IFeedOrderImp>()->ReqTryFinishFeedOrder(sid);
  };
  const auto buy = [feed, itemId, missing] {
    Injected<IItemService>()->PayItem(CurrencyType::Di, itemId, missing, {kNoOwner, feed});
  };
  Tip::CommonItemTip({MakeRef<ItemData>(itemId, missing)}, {kNoOwner, buy}, {});
}

}  // namespace

void Red_FeedOrder::Awake() {
  SetOnClick(Find<Button>("TipBgImage"), {this, &Red_FeedOrder::OnBtnClick});
  Game::Event().Listen(LocalMessageType::ITEM_CHANGED, {this, &Red_FeedOrder::OnItemsChanged});
}

void Red_FeedOrder::OnDisable() { KillTweens(this); }

void Red_FeedOrder::SetData(const std::string& sid) {
  _sid = sid;
  const Ref<FeedOrderData> order = _feedOrderImp->GetFeedOrderData(sid);
  if (!order) return;
  _orderData = order;
  _state = order->AnimState;
  KillTweens(this);
  switch (_state) {
    case Hungerstate:
      return SetHungerState();
    case Fullstate:
      return SetFullstate();
    case Idlestate:
      return SetIdlestate();
    case Eatstate:
      return SetEatstate();
  }
}

void Red_FeedOrder::SetHungerState() {
  Find("taskParent")->SetActive(true);
  Find("countdownParent")->SetActive(false);
  LoadSprite(Find<Image>("taskParent/ItemIcon"), _orderData->FeedOrderInfo->itemId);
  RefreshItemTxt();
}

void Red_FeedOrder::SetFullstate() {
  // The timer is the order's, so whatever was shown before is left to run.
  AddTimerComponent(ShowNote(), _feedOrderImp->GetFeedOrderTimerID(_sid), false);
}

void Red_FeedOrder::SetIdlestate() { SetTips(ShowNote()->Get<Text>(), "tip_dailyStrengthIsfull"); }

void Red_FeedOrder::SetEatstate() { SetTips(ShowNote()->Get<Text>(), "txt_feedorder_imeating"); }

Handle<Node> Red_FeedOrder::ShowNote() {
  Find("taskParent")->SetActive(false);
  Find("countdownParent")->SetActive(true);
  const Handle<Node> note = Find("countdownParent/TimeText");
  TimerComponent::DeSpawn(note);
  DelayedCall(kNoteSeconds, {this, [this] { GetNode()->SetActive(false); }})->SetTarget(this);
  return note;
}

void Red_FeedOrder::RefreshItemTxt() {
  if (_orderData->AnimState != Hungerstate) return;
  const protos::FeedOrderInfo& order = *_orderData->FeedOrderInfo;
  const int owned = Game::DataItem()->getItemNumById(order.itemId);
  const bool enough = owned >= order.itemNum;
  Find("taskParent/enoughIcon")->SetActive(enough);
  Find<Text>("taskParent/ItemText")
      ->SetText(Format(enough ? "<color=#96ff00>{0}</color>/{1}" : "<color=#FF6B5C>{0}</color>/{1}",
                       owned, order.itemNum));
}

void Red_FeedOrder::OnItemsChanged(const EventObject& event) {
  if (_orderData &&
      event.m_eventData.GetOr<ItemCounts>().contains(_orderData->FeedOrderInfo->itemId)) {
    RefreshItemTxt();
  }
}

void Red_FeedOrder::OnBtnClick() {
  if (_state != Hungerstate) return;
  const auto guides = Game::Guide();
  const int itemId = _orderData->FeedOrderInfo->itemId;
  const int missing = _orderData->FeedOrderInfo->itemNum - Game::DataItem()->getItemNumById(itemId);
  if (missing <= 0) {
    _feedOrderImp->ReqTryFinishFeedOrder(std::string(_sid));
    if (guides->HasGoingGuide()) guides->Next();
    return;
  }
  if (guides->HasGoingGuide()) return;
  if (Injected<IUserDataModule>()->GetSelfUser()->Level >
      CommonCfg::Instance().GetInt("RepairBuilding_GuideLev")) {
    OfferMissingFood(_sid, itemId, missing);
  } else {
    LeadToProducer(itemId);
  }
}

}  // namespace thornvale
