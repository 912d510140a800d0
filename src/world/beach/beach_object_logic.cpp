/*
 * Runs one beach object from tap to reward. A tap passes the guide and edit mode checks, settles
 * the price or advert that the item's kind asks for, and leads to a request, sent directly or
 * through an elf that does the collecting. The answer waits until the glow has lasted its time;
 * then the gains fly out and the object hides, while a refusal puts it back as it was. While
 * tapFlag is false further taps collect nothing, so each way out of a collection has to set it
 * again.
 */
#include "world/beach/beach_object_logic.h"

#include "buildings/building_model.h"
#include "buildings/tags/beach_tag.h"
#include "characters/farm_elf_ai.h"
#include "characters/farm_elf_ai_common.h"
#include "characters/farm_elf_ai_controller.h"
#include "config/common_cfg.h"
#include "core/game.h"
#include "core/timer.h"
#include "edit/edit_mode_manager.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/tween.h"
#include "engine/assets/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "net/net_manager.h"
#include "player/assets_extension.h"
#include "player/expend_info.h"
#include "protos/beach.h"
#include "protos/envelope.h"
#include "sdk/ads/ad_manager.h"
#include "services/guide/guide_service.h"
#include "services/sound/sound_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/KillTime.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/drop_setting.h"
#include "util/ui_util.h"
#include "util/world_util.h"
#include "world/beach/kill_time_cfg.h"
#include "world/camera/auto_hide_or_show_spint.h"
#include "world/on_tap_down.h"

namespace thornvale {
namespace {

constexpr char kGlowMaterial[] = "Material/Beach-Glow";
constexpr char kSpecialKind[] = "SpecialSeaStarID";
constexpr float kGlowTop = 0.6f;
constexpr float kGlowSeconds = 0.8f;
constexpr float kHalfSeen = 0.5f;

// The values of `type` in KillTime_Level. A row with another value collects nothing.
enum class BeachKind { Free = 1, Advert = 2, Paid = 3 };

Vec2 Flat(Vec3 position) { return {position.x, position.y}; }

}  // namespace

void BeachObjectLogic::OnInitComponent() {
  _spineGo = GetNode();
  const auto renderers = GetNode()->GetAllInChildren<Renderer>();
  if (!renderers.empty()) {
    _mainRenderer = renderers.front();
    // Kept so that StopGlow can put it back in place of the glowing clone.
    _originMaterial = _mainRenderer->material;
  }
}

void BeachObjectLogic::OnShow(const Ref<BeachObjectData>& data) {
  EntityLogicOf::OnShow(data);
  const Handle<Skeleton> figure = GetNode()->GetInChildren<Skeleton>();
  if (figure) figure->SetAnimation(0, IdleSpine, true);
  _beachModel = data->model;
  // These start afresh at each showing, so that no lock or parked reply of an earlier item carries
  // over.
  tapFlag = true;
  _elfRequestOut = false;
  _elfAtWork = false;
  _adCallBack.reset();
  const Ref<BeachData> item = _beachModel.serverData();
  if (item) GetNode()->SetPosition(WorldUtil::CellPos2WorldPos(item->Cell()));
  const bool special = item && item->cid == CommonCfg::Instance().GetInt(kSpecialKind);
  for (const Handle<Renderer>& renderer : GetNode()->GetAllInChildren<Renderer>())
    renderer->sortingLayer = special ? "SeaStar" : "SeaSideSpine";
  // It moves only while the camera sees it.
  if (figure) figure->GetNode()->GetOrAdd<AutoHideOrShowSpint>();
  _isInSpine = false;
  OnTapDown::RegisterTapDown(GetNode(), false, {this, &BeachObjectLogic::OnMouseDownCallBack});
}

void BeachObjectLogic::OnHide(bool isShutdown, const Payload& userData) {
  OnTapDown::UnRegisterTapDown(GetNode());
  _beachModel = {};
  tapFlag = true;
  // Also closes the light timer, so a parked reply cannot fly from a hidden object.
  StopGlow();
  EntityLogicOf::OnHide(isShutdown, userData);
}

void BeachObjectLogic::OnMouseDownCallBack() {
  if (!GuideService || GuideService->HasGoingGuide()) return;
  if (EditModeManager::Instance().CurrentMode() != CConst::EditMode::Normal) return;
  const Ref<KillTime_Level> row = _beachModel.cfgData();
  if (!row) return;
  // With a bubble, collecting waits for the tag to call ReceiveItems instead of starting with this
  // tap; the tap animation is played either way.
  if (row->bubble == 1) {
    BeachTagLogic::Generate(GetNode(), _beachModel._sid, row,
                            {this, &BeachObjectLogic::ReceiveItems});
  } else {
    ReceiveItems();
  }
  PlayTap();
}

void BeachObjectLogic::PlayTap() {
  const Handle<Skeleton> figure = GetNode()->GetInChildren<Skeleton>();
  // Taps during the clip do not restart it. The flag falls after the clip's own length, with the
  // idle animation already queued behind it.
  if (_isInSpine || !figure) return;
  _isInSpine = true;
  figure->SetAnimation(0, TapSpine, false);
  figure->AddAnimation(0, IdleSpine, true);
  DelayedCall(figure->ClipLength(TapSpine), {this, [this] { _isInSpine = false; }});
}

void BeachObjectLogic::ReceiveItems() {
  const Ref<KillTime_Level> row = _beachModel.cfgData();
  if (!row || !tapFlag) return;
  switch (static_cast<BeachKind>(row->type)) {
    case BeachKind::Paid: {
      const ExpendInfo cost(row->expend);
      if (!cost.HasExpend()) return SendReq();
      // Locked before paying: an unpaid price unlocks it again, a paid one goes on to the request.
      tapFlag = false;
      TryPayNotEnoughAssets(cost.GetLackAssets(),
                            {this,
                             [this](bool paid) {
                               if (!paid) {
                                 tapFlag = true;
                                 return;
                               }
                               SendReq();
                             }},
                            true, "BeachBuyItem");
      return;
    }
    case BeachKind::Advert: {
      tapFlag = false;
      AdData advert;
      advert.successCb = {this, &BeachObjectLogic::SendReq};
      advert.failCb = {this, [this] { tapFlag = true; }};
      advert.adCloseCb = {this, [this] { tapFlag = true; }};
      advert.isShowContinue = true;
      AdManager::TriggerAD(advert);
      return;
    }
    case BeachKind::Free:
      tapFlag = false;
      return SendReq();
    default:
      return;
  }
}

// An elf that does the kind's work collects it, unless it is hidden from the island; adverts and
// the rest are collected at once.
void BeachObjectLogic::SendReq() {
  const Ref<KillTime_Level> row = _beachModel.cfgData();
  // The item may have gone while the payment or the advert ran; OnRefused then lifts the lock.
  if (!_beachModel.serverData() || !row) return OnRefused();
  // An earlier success must not make OnElfDone take this collection for a finished one.
  isPostUnlockSuccess = false;
  const Handle<FarmElfAI_Common> worker =
      row->type == static_cast<int>(BeachKind::Advert)
          ? nullptr
          : FarmElfAIController::Instance().CheckAIModel(row->effType);
  const Handle<FarmElf_AI> elf = worker ? worker->FarmAi() : nullptr;
  if (elf && elf->CanTakeWork()) return CollectByElf(elf, row);
  Post({this, &BeachObjectLogic::OnReply}, {this, &BeachObjectLogic::OnRefused});
}

void BeachObjectLogic::Post(Callback<void(const Reply&)> onReply, Callback<> onError) {
  const Ref<BeachData> item = _beachModel.serverData();
  const Ref<KillTime_Level> row = _beachModel.cfgData();
  if (!item || !row) return;
  protos::TapBeachItem_C request;
  request.sid = item->sid;
  request.cid = row->id;
  StartGlow();
  // Opened before the request is posted, so that even a quick answer finds it running and is
  // parked. If LightTime were 2 seconds, an answer after 0.5 would fly at 2, and one after 3 would
  // fly on arrival.
  _lastLightTimer = Timer::OpenOneTimerWithSecond(LightTime, {this, [this] {
                                                                _lastLightTimer = 0;
                                                                FlyParked();
                                                              }});
  NetManager::Post(request, onReply, {this, [onError](int) { onError(); }});
}

void BeachObjectLogic::CollectByElf(Handle<FarmElf_AI> elf, const Ref<KillTime_Level>& row) {
  StartGlow();
  UIUtil::SetAlpha(GetNode(), kHalfSeen);
  // The elf is given a building model, so the item is wrapped in one under its sid, with its row's
  // id and its cell.
  const Ref<BuildingModel> model =
      MakeRef<BuildingModel>(std::to_string(_beachModel._sid), row->id,
                             _beachModel.serverData()->Cell(), false, ModelType::BeachModelType);
  // Handed to the elf, so the request leaves when the elf calls this, not when the elf is sent.
  const auto start = [this] {
    _elfRequestOut = true;
    Post({this,
          [this](const Reply& reply) {
            _elfRequestOut = false;
            isPostUnlockSuccess = true;
            _buildingUnLockS = reply;
            OnReply(reply);
          }},
         {this, &BeachObjectLogic::OnElfCollectRefused});
    return true;
  };
  // Set before the call: should StartCollect run a callback at once, the value that OnElfDone
  // leaves must be the last.
  _elfAtWork = true;
  elf->StartCollect(model, row->effType, row->effLiveTimes, {this, start},
                    {this,
                     [this](float, bool strikes) {
                       if (strikes) CollectSound();
                     }},
                    {this, &BeachObjectLogic::OnElfDone}, {this, &BeachObjectLogic::OnElfDone});
}

// The elf may be done before its request is answered: the answer then decides, so that a tap
// meanwhile cannot ask for the same item again.
void BeachObjectLogic::OnElfDone() {
  _elfAtWork = false;
  StopCollectSound();
  // If the elf ends first, its request is still out and nothing happens here; a refusal then
  // restores the item. If the refusal comes first, _elfAtWork holds it back and the restoring
  // falls to this line. Work broken off before its request went out also ends here.
  if (!isPostUnlockSuccess && !_elfRequestOut) KeepAfterFailedCollect();
}

void BeachObjectLogic::OnElfCollectRefused() {
  _elfRequestOut = false;
  isPostUnlockSuccess = false;
  StopCollectSound();
  if (!_elfAtWork) KeepAfterFailedCollect();
}

// The item stays, seen whole, and may be tapped again, when its collection failed; hidden, it would
// be out of reach until the island loads again, since the beach still lists it.
void BeachObjectLogic::KeepAfterFailedCollect() {
  UIUtil::SetAlpha(GetNode(), 1);
  StopGlow();
  tapFlag = true;
}

Task<> BeachObjectLogic::CollectSound() {
  const Ref<KillTime_Level> row = _beachModel.cfgData();
  if (!row || row->soundId == 0) co_return;
  _soundId = co_await PlayUISound(std::to_string(row->soundId));
}

void BeachObjectLogic::StopCollectSound() {
  if (_soundId) Game::Audio()->StopSound(*_soundId);
  _soundId.reset();
}

void BeachObjectLogic::OnReply(const Reply& reply) {
  // The glow still has time to run, so the reply is parked and the timer flies it through
  // FlyParked.
  if (_lastLightTimer != 0 && Timer::IsTimerOpen(_lastLightTimer)) {
    _adCallBack = Parked{reply, _beachModel.cfgData(), _beachModel._sid};
    return;
  }
  _adCallBack.reset();
  Fly(reply);
}

// The item stays where it is, and may be tapped again.
void BeachObjectLogic::OnRefused() {
  Timer::CloseOneTimer(_lastLightTimer);
  _lastLightTimer = 0;
  _adCallBack.reset();
  StopGlow();
  tapFlag = true;
}

void BeachObjectLogic::FlyParked() {
  // No answer yet. The timer's id is 0 by now, so OnReply will fly it on arrival.
  if (!_adCallBack) return;
  // Copied out, because the reset destroys the parked one.
  const Reply reply = std::get<Reply>(*_adCallBack);
  _adCallBack.reset();
  Fly(reply);
}

void BeachObjectLogic::Fly(const Reply& reply) {
  const Vec2 origin = Flat(GetNode()->Position());
  if (reply && reply->updates) {
    for (const auto& currency : reply->updates->currency) {
      // Only gains are shown: an amount of 3 drops, while 0 or -5 is passed over.
      if (currency->num <= 0) continue;
      DropHelper::Drop(DropSetting(static_cast<CurrencyType>(currency->type), currency->num)
                           .From(origin, PosType::World));
    }
    for (const auto& item : reply->updates->item) {
      if (item->num <= 0) continue;
      DropHelper::Drop(DropSetting(item->cid, item->num).From(origin, PosType::World));
    }
  }
  // An elf's collection left the object half seen; made whole before it hides, it is not faint
  // when shown again.
  UIUtil::SetAlpha(GetNode(), 1);
  HideEntity();
  tapFlag = true;
}

void BeachObjectLogic::StartGlow() {
  if (!_mainRenderer) return;
  // A clone, so that this object's brightness does not touch others that use the same material.
  // The tween's callback holds it too.
  const Ref<Material> glow = Material::Read(kGlowMaterial)->Clone();
  _mainRenderer->material = glow;
  // Brightness climbs from 0 to 0.6 in 0.8 seconds and falls back in the next 0.8, over and over,
  // until StopGlow kills the tweens of this object.
  TweenValue(0.f, kGlowTop, kGlowSeconds,
             {this, [glow](float value) { glow->SetFloat(Brightness, value); }})
      ->SetEase(Ease::Linear)
      ->SetLoops(-1, LoopType::Yoyo);
}

void BeachObjectLogic::StopGlow() {
  Timer::CloseOneTimer(_lastLightTimer);
  _lastLightTimer = 0;
  KillTweens(this);
  if (_mainRenderer) _mainRenderer->material = _originMaterial;
}

}  // namespace thornvale
