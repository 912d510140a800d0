/*
 * Shows the wheel on which the player pays for a hit on a monster building and sees its health
 * fall. OnHurtClick checks the price and sends the request; the answer comes to OnSpin, which
 * turns the wheel to the cell the server picked. Timers and tweens then lead on:
 * StartTurnTableOnComplete shows damage and rewards, EndStep frees the wheel, and Defeated closes
 * the view if the monster has fallen. _isRunning holds off the hit and plus buttons meanwhile, and
 * _isNetWorkStart marks the wait for the answer.
 */
#include "activities/wheels/views/monster_hp_turn_table_view.h"
#include "activities/wheels/monster_building_figure.h"

#include <algorithm>
#include <cmath>

#include "activities/activity_info.h"
#include "activities/limit_time_activity.h"
#include "activities/score/adorable_pet_sanctuary_data_module.h"
#include "buildings/building_event.h"
#include "buildings/red/red_const.h"
#include "buildings/red/red_manager.h"
#include "buildings/tags/building_tag.h"
#include "core/game.h"
#include "core/log.h"
#include "core/serializable_data.h"
#include "engine/anim/tween.h"
#include "engine/base/parse.h"
#include "engine/render/camera.h"
#include "engine/widgets/slider.h"
#include "net/net_response_package.h"
#include "player/currency_data_module.h"
#include "player/expend_info.h"
#include "player/item_data_module.h"
#include "protos/farm.h"
#include "services/sound/sound_service_extension.h"
#include "tables/BuildingGift.h"
#include "tables/Item.h"
#include "tables/LimitTimeActivity.h"
#include "ui/common/asset_icons.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/common/rewards/get_custom_or_building_view.h"
#include "ui/common/tip.h"
#include "ui/drop_setting.h"
#include "ui/ui_service.h"
#include "ui/view_tools.h"
#include "util/node_extensions.h"
#include "util/string_extension.h"
#include "world/camera_controller.h"

namespace thornvale {
namespace {

constexpr int kBuildingItemType = 5;
constexpr int kPetTicket = 11011401;
// Degrees the wheel swings past its resting place before it springs back.
constexpr float kOvershoot = 6;
// Seconds from the end of the turn to the result. This is less than the 2 seconds of the swing
// back, so the two overlap.
constexpr float kResultDelay = 0.8f;
constexpr float kDeathDelay = 1.4f;

void RefreshRed() { RedManager::Instance().Refresh(RedConst::battleTurntable_building); }

void SetLabel(Handle<Node> node, const std::string& text) {
  if (const auto label = node ? node->Get<Text>() : nullptr) label->SetText(text);
}

// Whatever is not a currency is looked up as an item, so callers must rule out other types first,
// as RefresResourceBar does.
int Held(const AssetsEntry& price) {
  if (price.type == AssetsType::Currency)
    return Injected<ICurrencyDataModule>()->GetCurrencyNum(price.id);
  return Injected<IItemDataModule>()->getItemNumById(price.id);
}

// The damage of each cell: the text of its entry up to the first "_".
std::vector<int> Damages(const std::string& weights) {
  // The text "50_3|100_1" gives 50 and 100. A head that is no number gives 0 rather than being
  // left out, so the indexes still match the cells.
  std::vector<int> damages;
  for (const std::string& entry : Split(weights, '|')) {
    const std::string head = entry.substr(0, entry.find('_'));
    damages.push_back(TryParseInt(head).value_or(0));
  }
  return damages;
}

void Restart(Handle<Node> effect) {
  // Off and on again, so that an effect still active starts from its beginning.
  SelfSetActive(effect, false);
  SelfSetActive(effect, true);
}

}  // namespace

void MonsterHpTurnTableView::InitUI() {
  _wheel = Find("turnTableParent");
  OnClick("hurtBtn", {this, &MonsterHpTurnTableView::OnHurtClick});
  OnClick("Plus", {this, &MonsterHpTurnTableView::OnPlusClick});
  OnClick("closeBtn", {this, [this] {
                         if (OnBgClick()) CloseView();
                       }});
}

void MonsterHpTurnTableView::onOpen(const Payload& arg) {
  monsterBuildData = arg.As<MonsterBuildData>();
  using enum LocalMessageType;
  BindEvent(protos::TryShootMonsterBuilding_C::kId, {this, &MonsterHpTurnTableView::OnSpin});
  // These have no handler of their own and arrive in handleEvent.
  for (const auto id : {EVENT_UPDATE_CURRENCY_HUD, RefreshHudCurrencies, ITEM_CHANGED,
                        EVENT_UPDATE_EXPEND_DISCOUNT}) {
    BindEvent(id);
  }
  RefreshRed();
  SelfSetActive(Find("TurnSelectNumText"), false);
  _isRunning = false;
  _isNetWorkStart = false;
  // The steps below and Hp follow these pointers untested, so without a monster the set-up ends
  // here and the HUD stays as it is.
  if (!monsterBuildData || !monsterBuildData->localBuildData) return;
  DrawCells();
  if (_wheel) _wheel->SetLocalAngles({0, 0, 0});
  // Sets consumeAsset, which RefreshHurBtn and RefresResourceBar read, so it goes before them.
  UpdateExpend();
  RefreshHurBtn();
  // hurtHp is the damage taken so far: with Hp 1000 and hurtHp 300 the label shows 700 and the
  // bars stand at 0.7.
  const int remain = Hp() - monsterBuildData->protoBuildInfo->hurtHp;
  ShowHp(Hp() > 0 ? static_cast<float>(remain) / Hp() : 0, std::max(remain, 0));
  RefresResourceBar();
  Game::UI()->MainUISetActive(false);
  // The wheel's title names the monster; the plate that the tap put up would stay on its face.
  BuildingTagLogic::HideBuildingTag();
  SelfSetActive(Find("TurnTable_Effect"), false);
  SelfSetActive(Find("TurnTableFinish_Effect"), false);
  Wobble();
}

int MonsterHpTurnTableView::Hp() const { return monsterBuildData->localBuildData->Hp; }

// A cell without an entry keeps what its template shows.
void MonsterHpTurnTableView::DrawCells() {
  turnTableCellNum = _wheel ? static_cast<float>(_wheel->ChildCount()) : 0;
  _damages = Damages(monsterBuildData->localBuildData->Weight);
  const int cells = static_cast<int>(turnTableCellNum);
  // The loop ends with the shorter of the two, the wheel's cells or the damage entries.
  for (int i = 0; i < cells && i < static_cast<int>(_damages.size()); ++i) {
    SelfSetActive(ViewTools::FindByPath(_wheel->Child(i), "lightBgImage"), false);
    SetLabel(ViewTools::FindByPath(_wheel->Child(i), "dropHpText"), std::to_string(_damages[i]));
  }
}

void MonsterHpTurnTableView::UpdateExpend() {
  // The wheel takes one kind of asset; further entries of the price are not looked at.
  consumeAsset = ExpendInfo(monsterBuildData->localBuildData->Consume).GetAssetFirst();
  for (const char* name : {"consumeIcon", "ViIcon"}) {
    if (const auto icon = Find<Image>(name)) LoadSprite(icon, consumeAsset.type, consumeAsset.id);
  }
  SetLabel(Find("consumeNumTxt"), std::to_string(consumeAsset.count));
}

bool MonsterHpTurnTableView::CanPay() const {
  if (consumeAsset.type == AssetsType::Item)
    return Injected<IItemDataModule>()->IsEnough(consumeAsset.id, consumeAsset.count);
  if (consumeAsset.type == AssetsType::Currency)
    return Injected<ICurrencyDataModule>()->IsEnough(consumeAsset.id, consumeAsset.count);
  // A price of any other type cannot be paid here, which leaves the button grey.
  return false;
}

void MonsterHpTurnTableView::RefreshHurBtn() {
  if (const auto image = Find<Image>("hurtBtn")) image->SetGrey(_fallen || !CanPay());
}

void MonsterHpTurnTableView::ShowHp(float share, int remain) {
  // Both bars jump to the value together, unlike after a hit, where one trails the other.
  for (const char* name : {"hpSlider", "hpSliderbefore"}) {
    if (const auto slider = Find<Slider>(name)) slider->SetValueSilently(share);
  }
  SetLabel(Find("hpText"), std::to_string(remain));
}

void MonsterHpTurnTableView::RefresResourceBar() {
  if (consumeAsset.type == AssetsType::Item || consumeAsset.type == AssetsType::Currency)
    SetLabel(Find("EnText"), std::to_string(Held(consumeAsset)));
}

void MonsterHpTurnTableView::Wobble() {
  if (!_wheel) return;
  KillTweens(_wheel);
  // Both swings are relative and cancel out, -6 and then +6 degrees, so the wheel comes to rest
  // where it began.
  TweenSequence(_wheel)
      ->Append(
          TweenRotate(_wheel, {0, 0, -kOvershoot}, 0.8f)->SetRelative()->SetEase(Ease::OutQuad))
      ->Append(
          TweenRotate(_wheel, {0, 0, kOvershoot}, 2)->SetRelative()->SetEase(Ease::OutElastic));
}

void MonsterHpTurnTableView::handleEvent(const EventObject& event) {
  switch (static_cast<LocalMessageType>(event.m_eventId)) {
    case LocalMessageType::EVENT_UPDATE_EXPEND_DISCOUNT:
      // A discount changes the price itself and with it whether the player can pay, hence the fall
      // through to the balance and the button.
      if (monsterBuildData && monsterBuildData->localBuildData) UpdateExpend();
      [[fallthrough]];
    case LocalMessageType::EVENT_UPDATE_CURRENCY_HUD:
    case LocalMessageType::RefreshHudCurrencies:
    case LocalMessageType::ITEM_CHANGED:
      RefresResourceBar();
      RefreshHurBtn();
      break;
    default:
      break;
  }
}

void MonsterHpTurnTableView::OnHurtClick() {
  PlayNormalUIBtnSound();
  // The flag covers the wait for the answer, the spin with its result, and the last effect of a
  // defeated monster.
  if (_isRunning) return Tip::T(Game::Localize("piaozi_jibaiyouling_cd"));
  if (!monsterBuildData || !CanPay())
    return Tip::T(Game::Localize("piaozi_jibaiyouling_daojubuzu"));
  _isRunning = true;
  _isNetWorkStart = true;
  Injected<IMonsterHpTurnTableDataModule>()->RequestMonsterBuildingHurt(
      monsterBuildData->protoBuildInfo->sid);
  // If no answer has cleared _isNetWorkStart after 5 seconds, the wheel is freed for another try;
  // otherwise the timer leaves the flags alone.
  RegTimerOneWithSecond(5, {this, [this](const Payload&) {
                              if (!_isNetWorkStart) return;
                              _isRunning = false;
                              _isNetWorkStart = false;
                            }});
}

void MonsterHpTurnTableView::OnPlusClick() {
  if (_isRunning) {
    Log::Warning("MonsterHpTurnTableView Plus button click _isRunning !");
    return;
  }
  PlayNormalUIBtnSound();
  // The wheel closes before the shop opens, but is not closed for the sanctuary. A price of
  // another kind leads nowhere.
  if (consumeAsset.Is(CurrencyType::Vi)) {
    CloseView();
    OpenView("ShopMallView", 1);
  } else if (consumeAsset.type == AssetsType::Item && consumeAsset.id == kPetTicket) {
    OpenPetSanctuaryWhileItPays();
  }
}

// The sanctuary sells the ticket only while its term runs and its ladder has a level left.
void MonsterHpTurnTableView::OpenPetSanctuaryWhileItPays() {
  const auto sanctuary = Injected<AdorablePetSanctuaryDataModule>();
  const auto state =
      Injected<ILimitTimeActivityImp>()->GetActivityState(ActivityType::AdorablePetSanctuary, 0);
  if (sanctuary->GetIsUnlock(ActivityType::AdorablePetSanctuary) &&
      state == ActivityState::Starting && sanctuary->IsNotMax())
    sanctuary->OpenView(false, false);
}

// The wheel turns whole turns and stops with the drawn cell under the pointer, its angle counted
// from no rotation: the rotation's quaternion is no angle to take off.
void MonsterHpTurnTableView::OnSpin(const EventObject& event) {
  const auto reply = event.Data<NetResponsePackage>().GetData<protos::TryShootMonsterBuilding_S>();
  // An answer about another monster, or one without monster data, must not turn this wheel.
  if (!reply || !reply->monsterinfo || !monsterBuildData ||
      reply->monsterinfo->sid != monsterBuildData->protoBuildInfo->sid)
    return;
  // Set again, since the 5-second timer may have cleared it before a late answer.
  _isRunning = true;
  _isNetWorkStart = false;
  const int turns = SerializableData::GetInt(gameobject, "TurnCircleNum", 5);
  const float seconds = SerializableData::GetFloat(gameobject, "TurnTime", 2);
  const float cell = turnTableCellNum > 0 ? 360.0f / turnTableCellNum : 0;
  // With 8 cells, 5 turns and weightIndex 2 the target is -360 - 90 - 1800 = -2250 degrees, which
  // is -90 once whole turns are taken off. The tween goes on to -2256, and the swing back ends at
  // -2250.
  const float target = -360.0f - cell * reply->weightIndex - 360.0f * turns;
  Restart(Find("TurnTable_Effect"));
  // Without a wheel node the result follows at once, so the hit is still shown and EndStep still
  // clears _isRunning.
  if (!_wheel) return StartTurnTableOnComplete(reply);
  // The wobble from the opening may still be running and would pull against the spin.
  KillTweens(_wheel);
  TweenRotate(_wheel, {0, 0, target - kOvershoot}, seconds)
      ->SetEase(Ease::OutQuad)
      ->SetTarget(_wheel)
      ->OnComplete(
          {this, [this, reply] {
             SelfSetActive(Find("TurnTable_Effect"), false);
             TweenRotate(_wheel, {0, 0, kOvershoot}, 2)->SetRelative()->SetEase(Ease::OutElastic);
             RegTimerOneWithSecond(kResultDelay, {this, [this, reply](const Payload&) {
                                                    StartTurnTableOnComplete(reply);
                                                  }});
           }});
}

// The light image and the damage text take turns: a lit cell hides its number while
// TurnSelectNumText shows the damage. An index outside the wheel changes nothing.
void MonsterHpTurnTableView::SetHighlight(int index, bool on) {
  if (!_wheel || index < 0 || index >= _wheel->ChildCount()) return;
  SelfSetActive(ViewTools::FindByPath(_wheel->Child(index), "lightBgImage"), on);
  SelfSetActive(ViewTools::FindByPath(_wheel->Child(index), "dropHpText"), !on);
}

void MonsterHpTurnTableView::StartTurnTableOnComplete(
    Ref<protos::TryShootMonsterBuilding_S> reply) {
  turnSelectIndex = reply->weightIndex;
  SetHighlight(turnSelectIndex, true);
  SelfSetActive(Find("TurnSelectNumText"), true);
  // The damage on show comes from the local table by cell index, while the health below comes from
  // the server's hurtHp. An index without an entry shows 0.
  const int damage = turnSelectIndex >= 0 && turnSelectIndex < static_cast<int>(_damages.size())
                         ? _damages[turnSelectIndex]
                         : 0;
  SetLabel(Find("TurnSelectNumText"), "-" + std::to_string(damage));
  const int remain = Hp() - reply->monsterinfo->hurtHp;
  // hurtHp is a running total, so the monster has fallen once it reaches Hp. The rewards drop now;
  // the removal waits for EndStep and Defeated.
  if (reply->monsterinfo->hurtHp >= Hp()) {
    const auto rewards = CoverToMultassetsT(monsterBuildData->localBuildData->Reward);
    DropHelper::Drop(DropSetting(rewards), {});
    // The first building among the rewards gets a view of its own; further ones just drop with the
    // rest.
    const auto building = std::ranges::find_if(rewards, [](const AssetsEntry& entry) {
      const auto row = entry.type == AssetsType::Item ? Item_items::Get(entry.id) : nullptr;
      return row && row->type == kBuildingItemType;
    });
    if (building != rewards.end()) {
      GetCustomOrBuildingViewData data;
      data.funtype = GetFunType::GetBuilding;
      data.buildingcid = building->id;
      OpenView("GetCustomOrBuildingView", std::move(data));
    }
  }
  if (consumeAsset.Is(CurrencyType::Vi) && consumeAsset.count > 0) FlyEnergyScores();
  RegTimerOneWithSecond(0.5f, {this, [this, remain](const Payload&) { CountHpDown(remain); }});
  const float share = Hp() > 0 ? std::max(remain, 0) / static_cast<float>(Hp()) : 0;
  // hpSlider falls at once and hpSliderbefore half a second later, so the lost part stays visible
  // for a moment.
  if (const auto bar = Find<Slider>("hpSlider")) {
    TweenValue(bar->Value(), share, 0.5f, {this, [bar](float value) {
                                             if (bar) bar->SetValueSilently(value);
                                           }});
  }
  const auto before = Find<Slider>("hpSliderbefore");
  // This tween runs even when its slider is missing, then from share to share, because EndStep
  // hangs on its completion; without EndStep _isRunning would stay set.
  TweenValue(before ? before->Value() : share, share, 0.5f,
             {this,
              [before](float value) {
                if (before) before->SetValueSilently(value);
              }})
      ->SetDelay(0.5f)
      ->OnComplete({this, [this, reply] { EndStep(reply); }});
  ShowMonsterHit(*reply->monsterinfo);
}

// Energy spent on a monster counts for every open activity that scores it.
void MonsterHpTurnTableView::FlyEnergyScores() {
  for (const auto& info : Injected<ILimitTimeActivityImp>()->GetOpenActivityInfoList()) {
    // Activities without a table row are passed over. For the others the score equals the price of
    // the hit: a price of 10 drops 10.
    const auto row = LimitTimeActivity_ActivityData::Get(info->ActivityData().instanceId);
    if (row)
      DropHelper::Drop(DropSetting(AssetsType::Score, row->scoreItemId, consumeAsset.count), {});
  }
}

void MonsterHpTurnTableView::CountHpDown(int remain) {
  const auto text = Find<Text>("hpText");
  if (!text) return;
  const int to = std::max(remain, 0);
  // Counts down from the number on show, for example from 700 to 650. Text that is no number gives
  // nothing to count from, so the end value is set at once.
  const auto from = TryParseInt(text->GetText());
  if (!from) return text->SetText(std::to_string(to));
  TweenValue(static_cast<float>(*from), static_cast<float>(to), 1,
             {this, [text](float value) {
                if (text) text->SetText(std::to_string(static_cast<int>(std::nearbyint(value))));
              }});
}

void MonsterHpTurnTableView::EndStep(Ref<protos::TryShootMonsterBuilding_S> reply) {
  // Frees the wheel for the next hit; Defeated sets the flag again if the monster has fallen.
  _isRunning = false;
  // Needs turnSelectIndex, so it comes before the reset to 0.
  SetHighlight(turnSelectIndex, false);
  SelfSetActive(Find("TurnSelectNumText"), false);
  turnSelectIndex = 0;
  RefreshHurBtn();
  // A monster still standing leaves the wheel open, and the broadcast passes on its new health.
  if (reply->monsterinfo->hurtHp < Hp()) {
    Broadcast(LocalMessageType::CC_MONSTERBUILD_HURT_UPDATE, reply);
    return;
  }
  Defeated(reply);
}

void MonsterHpTurnTableView::Defeated(Ref<protos::TryShootMonsterBuilding_S> reply) {
  _isRunning = true;
  // Keeps the button grey however much the player holds, since RefreshHurBtn tests this flag
  // before the price.
  _fallen = true;
  RefreshHurBtn();
  Restart(Find("TurnTableFinish_Effect"));
  // The effect gets 1.4 seconds before the building is removed and the view closes. The reply is
  // captured by value, because the timer fires after this call has returned.
  RegTimerOneWithSecond(kDeathDelay, {this, [this, reply](const Payload&) {
                                        SelfSetActive(Find("TurnTableFinish_Effect"), false);
                                        if (monsterBuildData->buildingevent)
                                          MonsterDeathRemove(monsterBuildData->buildingevent);
                                        Broadcast(LocalMessageType::CC_MONSTERBUILD_HURT_REMOVE,
                                                  reply);
                                        _isRunning = false;
                                        CloseView();
                                      }});
}

// However the wheel is closed, the HUD and the camera come back.
void MonsterHpTurnTableView::onClose() {
  Log::Debug("MonsterHpTurnTableView onClose");
  // The spin's callbacks lead back into this view, so its tweens are stopped before the view
  // closes.
  if (_wheel) KillTweens(_wheel);
  BasePopup::onClose();
  Log::Debug("MonsterHpTurnTableView onClose 1");
  Game::UI()->MainUISetActive(true);
  UnBindAllEvents();
  RefreshRed();
  const Handle<CameraController> camera = CameraController::Instance();
  // A cameraSize of 0 or less means there is no size to bring back, and the camera keeps the one
  // it has.
  if (monsterBuildData && monsterBuildData->cameraSize > 0 && camera && camera->MainCamera())
    camera->MainCamera()->orthographicSize = monsterBuildData->cameraSize;
  _isRunning = false;
  _isNetWorkStart = false;
}

}  // namespace thornvale
