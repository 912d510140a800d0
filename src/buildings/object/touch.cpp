// The tap handlers of a building, and what the player sees and hears of a tap.

#include "buildings/building_data_module.h"
#include "buildings/building_event.h"
#include "buildings/building_lock_cfg.h"
#include "buildings/building_utils.h"
#include "buildings/tags/building_tag.h"
#include "config/common_cfg.h"
#include "config/tile_cfg.h"
#include "core/constants/c_const.h"
#include "core/game.h"
#include "engine/anim/tween.h"
#include "engine/input/collider.h"
#include "engine/render/sprite_renderer.h"
#include "player/utility.h"
#include "services/guide/guide_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/BuildingLock.h"
#include "tables/Ground.h"
#include "ui/common/tip.h"
#include "ui/tween/curve_holders.h"
#include "world/on_tap_down.h"
#include "world/scenery/outlines.h"

namespace thornvale {
namespace {

// Attaches tap handlers to a building and answers a tap with a clip, a squash, an outline, a sound
// and the building's tag. BindTap fills _taps, which the locking methods then read and switch, and
// DestroyTapHandlers empties it. A tap goes through OnClick(bool), which runs the visible answers
// first and records the building as the current one last. The squash is kept in _tween, so that a
// second tap does not restart it.
constexpr Color kSelectionColor = Color::FromHex(0xfdff51);
constexpr int kSelectionWidth = 5;

// A cid that counts as cloud takes no taps unless one of the three exceptions applies: a listed
// special building, an island building or a special tile.
bool TakesTaps(const BuildingModel& model) {
  return !CommonCfg::Instance().IsCloud(model.cid) ||
         std::ranges::count(CConst::SpecialBuilding, CConst::BuildingIds{model.cid}) > 0 ||
         model.IsIslandBuilding() || TileCfg::Instance().IsSpecial(model.cid);
}

// The key of what a building says while it is busy; null if it says nothing.
const char* BusyText(const BuildingModel& model) {
  // A lock row takes precedence: a gift building that has one gets the locked text instead of the
  // gift text.
  if (!BuildingLock_tile::Get(model.cid) && BuildingDataModule()->GetGiftBuildDataBySid(model.sid))
    return "BuildingGiftTag_ClickError";
  return BuildingUtils::TapLockedText(model.cid);
}

}  // namespace

void BuildingEvent::BindTap() {
  if (!TakesTaps(*model)) return;
  // The old handlers must be gone before GetOrAdd runs, or it could hand back one of them instead
  // of a new one.
  DestroyTapHandlers();
  for (const auto& collider : GetNode()->GetAllInChildren<Collider>())
    _taps.push_back(collider->GetNode()->GetOrAdd<BuildingOnTap>());
  if (const auto picture = GetNode()->GetInChildren<Renderer>(Include::Inactive);
      picture && _taps.empty()) {
    // Without any collider the first renderer, even an inactive one, carries the only handler.
    _taps.push_back(picture->GetNode()->GetOrAdd<BuildingOnTap>());
  }
  for (const auto& tap : _taps) tap->SetParent(Handle<BuildingEvent>(this));
}

void BuildingEvent::DestroyTapHandlers() {
  for (const auto& tap : std::exchange(_taps, {})) {
    if (tap) tap->DestroyNow();
  }
}

bool BuildingEvent::isTapLock(bool istip) const {
  // A single disabled handler is enough to lock the building. With no handlers all_of is true, so
  // the building counts as unlocked and no tip is shown.
  if (std::ranges::all_of(_taps, [](const auto& tap) { return tap->isTap; })) return false;
  if (const char* key = istip && model ? BusyText(*model) : nullptr) Tip::T(Game::Localize(key));
  return true;
}

void BuildingEvent::SetBuildingTapEnable(bool isenable, bool isSetAlpha) {
  for (const auto& tap : _taps) tap->SetEnableTap(isenable);
  if (isSetAlpha) SetAlpha(isenable ? 1 : 0.5f);
}

void BuildingEvent::OnClick(bool) {
  const Handle<BuildingEvent> self(this);
  OnClick();
  ShowAxisAnim();
  // A building without a lock row gets no outline here, nor does one that waits for repair.
  const auto lock = BuildingLock_tile::Get(Cid);
  if (lock && BuildingLockType{lock->type} != BuildingLockType::Repair) ShowSelectOutLine(true);
  PlayClickAudio();
  // While a guide is running, a tap neither asks for a gift nor opens a tag, but the building
  // still becomes the current one below.
  if (!Game::Guide()->HasGoingGuide()) {
    if (!_isSimulationBuilding && !Utility::IsMajorCityScene())
      BuildingDataModule()->RequestDressBuildingGift(self);
    BuildingTagLogic::ShowBuildingTag(model->sid, model->cid, self);
  }
  BuildingDataModule()->SetCurClickBuildEvent(self);
}

void BuildingEvent::OnClick() {
  if (IsGiftCountingDown()) {
    OnClickAnimal("showtime2", "idles2");
  } else {
    OnClickAnimal("showtime", "idles");
  }
}

void BuildingEvent::ShowAxisAnim() {
  const bool playing = _tween && _tween->IsActive();
  Log::Debug("{0}.ShowAxisAnim() sid={1}, cid={2}, _isPlaying={3}", "BuildingEvent", Sid, Cid,
             playing);
  if (!playing) Squash();
}

// Stretches the height and brings it back: with an originalScale of 2 and a ScaleMax of 1.1 it
// goes to 2.2 and then to 2. Both ends derive from originalScale, not from the present scale, so
// repeated taps cannot add up.
void BuildingEvent::Squash() {
  const auto curve = LoadCurveHolder<BuildingClickCurve>("Prefab/Curve/BuildingClickCure");
  _tween =
      TweenSequence(this)
          ->Append(TweenScaleY(GetNode(), curve->ScaleMax * originalScale, curve->ScaleToMaxTime)
                       ->SetEase(curve->ScaleToMaxCurve))
          ->Append(TweenScaleY(GetNode(), originalScale, curve->ScaleToOriginalTime)
                       ->SetEase(curve->ScaleToOriginalCurve));
}

void BuildingEvent::ShowSelectOutLine(bool isselect) {
  const Handle<SpriteRenderer> picture = GetNode()->GetInChildren<SpriteRenderer>();
  if (!picture) return;
  const Handle<SpriteOutline> outline = picture->GetNode()->GetOrAdd<SpriteOutline>();
  outline->DisplayOutLine(isselect);
  outline->color = kSelectionColor;
  outline->UpdateOutline(kSelectionWidth);
}

void BuildingEvent::PlayClickAudio() {
  const auto row = GetTabGroundTitle();
  // A ClickSound of 0 means that the building is silent.
  if (row && row->ClickSound != 0) PlayUISound(std::to_string(row->ClickSound));
}

}  // namespace thornvale
