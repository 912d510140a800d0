#include "buildings/tags/animal_action_tag.h"

#include "characters/animals/animal.h"
#include "core/data_manager.h"
#include "core/time_util.h"
#include "engine/input/input.h"
#include "engine/input/pointer_dispatcher.h"
#include "engine/render/camera.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "navigation/skip.h"
#include "net/net_manager.h"
#include "net/net_response_package.h"
#include "player/currency_data_module.h"
#include "player/expend_discount_data.h"
#include "player/item_data_module.h"
#include "player/item_service.h"
#include "player/utility.h"
#include "protos/hero.h"
#include "services/entities/entity.h"
#include "services/entities/entity_service.h"
#include "tables/Item.h"
#include "ui/common/asset_icons.h"
#include "ui/common/confirm/buy_common_mng.h"
#include "ui/common/tip.h"
#include "ui/view_kit.h"
#include "util/time_ex.h"
#include "world/camera_controller.h"

namespace thornvale {
namespace {

constexpr float kLift = 4;
constexpr char kTailHold[] = "TailHold";
// The part of the tail's triangle below the bubble that lies within what it draws: from the
// bubble's edge, so far down from the tail's top, to where the triangle narrows to its tip.
constexpr Vec2 kTailHoldSize{20, 12};
constexpr float kTailUnderTheBubble = 15;
// The height of the animals' figures, in the canvas units of the tag's lift: the tag hangs just
// over their heads at any zoom.
constexpr float kFigureHeight = 130;

std::string CountText(int current, int need) {
  return Format(
      current < need ? "<color=#FF7866>{0}</color>/{1}" : "<color=#7AD53A>{0}</color>/{1}", current,
      need);
}

int Held(int itemId) { return Game::DataItem()->getItemNumById(itemId); }

}  // namespace

void AnimalActionTagLogic::OnInitComponent() {
  _timeGoRepairingNode = Find("reparingNode");
  _timeGoComplateNode = Find("complateNode");
  _diamondTxt = Find<Text>("reparingNode/SpeedUp/diamondTxt");
  _icon = Find<Image>("reparingNode/repairing/icon (1)");
  _itemCount = Find<Text>("reparingNode/repairing/ItemCount");
  mRepairingNode = Find("reparingNode/repairing");
  mTimeFrameNode = Find("reparingNode/timeFrame");
  mSpeedUpNode = Find("reparingNode/SpeedUp");
  _icon_bg = mRepairingNode ? mRepairingNode->Get<Image>() : nullptr;
  TakeTapsOnTheTail();
}

// The tail points down at the animal, which walks below the bubble, not at what the bubble hangs
// over: a tap on it went through to the building beneath, and the coop or the cottage opened
// where the player reached for the goat's food. What shows of it below the bubble takes the tap,
// within the tail as drawn, so that the ground beside its tip, as a plot, keeps its own taps.
void AnimalActionTagLogic::TakeTapsOnTheTail() {
  const Handle<Node> tail = Find("reparingNode/repairing/Tail");
  if (!tail || tail->Find(kTailHold)) return;
  const Handle<Node> hold = Node::CreateRect(kTailHold, tail);
  hold->layer = tail->layer;
  hold->SetAnchors({0.5f, 1}, {0.5f, 1});
  hold->SetPivot({0.5f, 1});
  hold->SetAnchoredPosition({0, -kTailUnderTheBubble});
  hold->SetSize(kTailHoldSize);
  hold->Add<Image>()->color = Color(1, 1, 1, 0);
}

void AnimalActionTagLogic::OnShow(const Ref<AnimalActionTagData>& data) {
  ViewBindEntityLogic::OnShow(data);
  mSid = data->Sid;
  mEflId = data->ParternEntityId;
  mNeedCnt = data->NeedItemCount;
  mItemId = data->ItemId;
  mCurrCnt = 0;
  mLastUpdateCount = -1;
  mSendMsg = false;
  _feedEndTime = 0;
  spriteSize = {0, kFigureHeight};
  if (Item_items::Get(mItemId)) LoadSprite(_icon, mItemId);
  SelfSetActive(_timeGoComplateNode, false);
  SelfSetActive(_timeGoRepairingNode, true);
  _timeTxt = Find<Text>("reparingNode/timeFrame/time");
  _timeProgress2 = Find<Image>("reparingNode/repairing/tweenGo");
  _speedUpBtn = mSpeedUpNode ? mSpeedUpNode->GetOrAdd<Button>() : nullptr;
  SetOnClick(_speedUpBtn, {this, &AnimalActionTagLogic::OnSpeedUpClick});
  SetOnClick(_icon->GetNode()->GetOrAdd<Button>(), {this, &AnimalActionTagLogic::OnFoodClick});
  SetOnClick(mRepairingNode->GetOrAdd<Button>(), {this, &AnimalActionTagLogic::OnFoodClick});
  for (const Handle<Node>& part : {mRepairingNode, mTimeFrameNode, mSpeedUpNode})
    SelfSetActive(part, false);
}

void AnimalActionTagLogic::SubscribeEvent(EventSystem& events) {
  events.Listen(protos::HeroFeed_C::kId, {this, &AnimalActionTagLogic::OnFed});
  events.Listen(protos::HeroFeedSpeed_C::kId, {this, &AnimalActionTagLogic::OnSpedUp});
}

void AnimalActionTagLogic::OnHide(bool isShutdown, const Payload& userData) {
  ViewBindEntityLogic::OnHide(isShutdown, userData);
  for (const Handle<Node>& part :
       {Handle<Node>(_icon ? _icon->GetNode() : nullptr), mRepairingNode, mSpeedUpNode}) {
    if (const auto button = part ? part->Get<Button>() : nullptr) button->onClick.Clear();
  }
  _hadRepairTime = 0;
  spriteSize = {0, 0};
  _release.Cancel();
}

Vec3 AnimalActionTagLogic::GetOffset() {
  if (!_mainCamera) {
    const auto camera = CameraController::Instance();
    _mainCamera = camera ? camera->MainCamera() : nullptr;
  }
  const float size = _mainCamera ? _mainCamera->orthographicSize : 1;
  return {0, spriteSize.y * kLift / size, 0};
}

void AnimalActionTagLogic::SetData(const AssetsEntry& asset) {
  if (asset.type == AssetsType::Currency && asset.id == 0 && asset.count == 0) return;
  switch (asset.type) {
    case AssetsType::Currency:
    case AssetsType::Item:
    case AssetsType::ItemBox:
    case AssetsType::Special:
      LoadSprite(_icon, asset.type, asset.id);
      break;
    default:
      break;
  }
  SetCount(Held(asset.id), asset.count);
  SelfSetActive(_timeGoRepairingNode, true);
  SelfSetActive(mRepairingNode, true);
  SelfSetActive(mTimeFrameNode, false);
  SelfSetActive(mSpeedUpNode, false);
}

void AnimalActionTagLogic::SetCount(int current, int need) {
  mCurrCnt = current;
  mNeedCnt = need;
  SetContent(_itemCount, CountText(current, need));
}

// A resting animal's bubble was put away while it ate, or has shown nothing yet after a restart:
// its price alone, walking about, said nothing of what the diamonds would skip.
void AnimalActionTagLogic::SetFeedEndTime(int64_t seconds) {
  _feedEndTime = seconds;
  if (seconds <= TimeUtil::GetServerSeconds() / 1000) return;
  SelfSetActive(_timeGoRepairingNode, true);
  SelfSetActive(mRepairingNode, true);
  Countdown();
}

void AnimalActionTagLogic::OnUpdate(float, float) {
  const int held = Held(mItemId);
  if (held != mLastUpdateCount) {
    SetCount(held, mNeedCnt);
    mLastUpdateCount = held;
  }
  Countdown();
  FollowWhatWalks();
}

void AnimalActionTagLogic::FollowWhatWalks() {
  const auto follow = [](engine::Sightings& sightings, const Handle<Node>& part, Rect where) {
    part && part->ActiveInTree() ? sightings.See(where) : sightings.Forget();
  };
  follow(_speedUpSeen, mSpeedUpNode, mSpeedUpNode ? ScreenRect(mSpeedUpNode) : Rect{});
  follow(_foodSeen, mRepairingNode, FoodArea());
}

// The food's bubble and the tip of its tail, which takes taps too.
Rect AnimalActionTagLogic::FoodArea() const {
  if (!mRepairingNode) return {};
  Rect area = ScreenRect(mRepairingNode);
  if (const Handle<Node> tail = mRepairingNode->FindDeep(kTailHold)) {
    const Rect tip = ScreenRect(tail);
    area = Rect::FromMinMax(glm::min(area.min(), tip.min()), glm::max(area.max(), tip.max()));
  }
  return area;
}

// The bubble walks with the animal: a press on it where it had not yet come a moment before was
// aimed at what lay there, as a building, and neither hands the food over nor spends diamonds.
bool AnimalActionTagLogic::SlidUnderThePointer(const engine::Sightings& sightings) {
  return sightings.CameUnder(Input::PointerPosition());
}

void AnimalActionTagLogic::Countdown() {
  if (_feedEndTime < 1) return;
  const int64_t left = _feedEndTime - TimeUtil::GetServerSeconds() / 1000;
  _hadRepairTime = left;
  if (left < 1) {
    SetContent(_timeTxt, ToTimeShowForSecond(0));
    if (_timeProgress2) _timeProgress2->SetFillAmount(0);
    SetContent(_diamondTxt, "");
    SelfSetActive(mSpeedUpNode, false);
    return;
  }
  SetContent(_itemCount, ToTimeShowForSecond(static_cast<double>(left)));
  SetContent(_diamondTxt,
             Utility::GetDiamondCountByTime(kSpeedUpFormula, static_cast<int>(left)).text);
  SelfSetActive(mSpeedUpNode, true);
}

void AnimalActionTagLogic::OnFoodClick() {
  if (!SlidUnderThePointer(_foodSeen)) OnClickFeed();
}

// The food stays shown while the animal eats, but a tap then would ask to feed an animal that the
// server no longer counts hungry.
void AnimalActionTagLogic::OnClickFeed() {
  if (mSendMsg || mEflId < 1 || mSid < 1 || !WaitsForFood()) return;
  if (mCurrCnt < mNeedCnt) return ShowTip();
  SelfSetActive(mRepairingNode, true);
  SelfSetActive(mSpeedUpNode, true);
  protos::HeroFeed_C request;
  request.sid = mSid;
  NetManager::Post(request);
  HoldTaps();
}

// Taps wait for the answer, or three seconds when none comes.
void AnimalActionTagLogic::HoldTaps() {
  mSendMsg = true;
  _release.Cancel();
  _release = Release();
}

Task<> AnimalActionTagLogic::Release() {
  co_await Delay(kReleaseSeconds);
  mSendMsg = false;
}

Handle<Animal> AnimalActionTagLogic::TheAnimal() const {
  const Handle<Entity> entity = Injected<IEntityService>()->GetEntity(mEflId);
  return entity ? entity->GetNode()->Get<Animal>() : nullptr;
}

bool AnimalActionTagLogic::WaitsForFood() const {
  const Handle<Animal> animal = TheAnimal();
  return animal && animal->State() == AnimalState::WaitingForFeed;
}

void AnimalActionTagLogic::TellTheAnimal(int64_t nextFeedTime, bool fed) {
  if (const Handle<Animal> animal = TheAnimal()) {
    if (fed) animal->StartEating(GetEntity()->GetNode()->Position());
    animal->SetNextFeedTime(nextFeedTime);
  }
  _feedEndTime = nextFeedTime / 1000;
}

void AnimalActionTagLogic::OnFed(const EventObject& event) {
  mSendMsg = false;
  _release.Cancel();
  if (!event.m_eventData.Is<NetResponsePackage>()) return;
  const auto reply = event.Data<NetResponsePackage>().GetData<protos::HeroFeed_S>();
  if (!reply || reply->sid != mSid) return;
  TellTheAnimal(reply->nextFeedTime, true);
}

void AnimalActionTagLogic::OnSpedUp(const EventObject& event) {
  if (!event.m_eventData.Is<NetResponsePackage>()) return;
  const auto reply = event.Data<NetResponsePackage>().GetData<protos::HeroFeedSpeed_S>();
  if (!reply || reply->sid != mSid) return;
  mSendMsg = false;
  _release.Cancel();
  TellTheAnimal(reply->nextFeedTime, false);
}

// The price stays under the finger until the answer comes: a second click of a double click then
// asked to skip a rest already skipped, which the server refused.
void AnimalActionTagLogic::OnSpeedUpClick() {
  if (mSid < 1 || mSendMsg || SlidUnderThePointer(_speedUpSeen)) return;
  protos::HeroFeedSpeed_C request;
  request.sid = mSid;
  NetManager::Post(request);
  HoldTaps();
}

// The missing food for diamonds; the price and whether it can be paid are fixed as it opens.
void AnimalActionTagLogic::ShowTip() {
  const auto food = Item_items::Get(mItemId);
  if (!food) return;
  const int missing = mNeedCnt - mCurrCnt;
  const int price = missing * food->diamond;
  const int discounted = Game::Data().ExpendDiscount->GetDiscountAfter(CurrencyType::Di, price);
  const bool affordable = Game::DataCurrency()->GetCurrencyNum(CurrencyType::Di) >= discounted;
  const int itemId = mItemId;
  BuyCommonMng::ShowBuyCommonUI(
      {.title = Game::Localize(food->name),
       .desc = Game::Localize(food->describe),
       .buttondes = std::to_string(price),
       .iconPath = food->icon,
       .buyid = mItemId,
       .buttonHandlerAction = {this, [this, missing, affordable, discounted](
                                         int) { BuyMissing(missing, affordable, discounted); }},
       .jumpAction = {kNoOwner,
                      [itemId] { Skip::Helper()->SkipWithItemId(itemId, true, true, false); }},
       .functionEnum = BtnFunctionEnum::ConsumeDiamond,
       .isSkipFun = true});
}

void AnimalActionTagLogic::BuyMissing(int missing, bool affordable, int discounted) {
  if (!affordable) return Tip::CommonDiamondTip(discounted, {});
  Injected<IItemService>()->PayItem(CurrencyType::Di, mItemId, missing,
                                    {this, [this](bool paid, int, int) {
                                       if (paid) HoldTaps();
                                     }});
}

void AnimalActionTagLogic::TempHideEntity() {
  SelfSetActive(_timeGoRepairingNode, false);
  SelfSetActive(_timeGoComplateNode, false);
}

}  // namespace thornvale

namespace thornvale {

EntityLogicType AnimalActionTagLogicType() { return EntityLogicType::Of<AnimalActionTagLogic>(); }

}  // namespace thornvale
