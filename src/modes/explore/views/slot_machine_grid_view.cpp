/*
 * Drives one cell of the ring and its flashing highlight. Init looks up the parts and brings the
 * cell to its blank state, and Clear returns it there between uses. The effects are coroutines
 * that switch a node on, wait and switch it off, so the cell may have changed or gone by the time
 * they resume. IsTargetGrid is read by the running light, which then leaves the highlight as it
 * is. PlayStarLightEffect waits for the highlight's flash before it goes on to the target effect.
 */
#include "modes/explore/views/slot_machine_grid_view.h"

#include "config/common_cfg.h"
#include "engine/anim/tween.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "modes/explore/views/explore_small_views.h"
#include "modes/explore/world/explore_bg.h"
#include "tables/Explore.h"
#include "ui/ui_service.h"
#include "util/sprite_loading.h"
#include "util/widget_extensions.h"

namespace thornvale {
namespace {

constexpr double kSliderSeconds = 0.3;
constexpr double kTargetSeconds = 0.8;

// Accepts an empty handle, so a cell without one of the optional nodes still works.
void Show(const Handle<Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}

}  // namespace

void SlotMachineGridSelect::Init() {
  // Once the icon is found, later calls change nothing, and the two times are read from the
  // configuration just once.
  if (_icon) return;
  _icon = Get<Image>();
  SetIconAlpha(0);
  _time = CommonCfg::Instance().GetFloat("EXPLORE_WINNING_ICON_TOTALTIME");
  _flashTime = CommonCfg::Instance().GetFloat("EXPLORE_WINNING_ICON_FLASHTIME");
}

void SlotMachineGridSelect::SetIconAlpha(float value) {
  if (_icon) _icon->SetAlpha(value);
}

Task<> SlotMachineGridSelect::PlayEffect(bool isAlways) {
  // A flash still running is stopped first, or two tweens would pull at the same alpha.
  if (_tw) _tw->Kill();
  // Heads for the opposite state, so that the change is seen at once: a dark icon fades in, one
  // that is lit at all fades out.
  const float to = _icon && _icon->color.a == 0 ? 1.f : 0.f;
  // Loops without end, back and forth; the wait below decides when it stops.
  _tw = TweenFade(_icon, to, _flashTime)->SetLoops(-1, LoopType::Yoyo);
  co_await Delay(_time);
  if (_tw) _tw->Kill();
  _tw = nullptr;
  // The kill can catch the alpha anywhere between 0 and 1, so the final state is set outright.
  SetIconAlpha(isAlways ? 1 : 0);
}

void SlotMachineGridSelect::Dispose() {
  if (_tw) _tw->Kill();
  _tw = nullptr;
  SetIconAlpha(0);
}

void SlotMachineGridView::FindParts() {
  _icon = Find<Image>("Root/Icon");
  _bgIcon = Find<Image>("Root/Bg");
  _selectEffect = Find<Image>("Root/Select");
  _sliderEffect2 = Find("Root/SliderEffect2");
  _root = Find("Root");
  _targetEffect = Find("Root/TargetEffect");
  _lightFlash = Find<SlotMachineGridSelect>("Root/LightFlash");
  _multiple = Find<Text>("Root/MultipleBg/Multiple");
  _btn = Find<Button>("Root/Btn");
}

void SlotMachineGridView::Init(Ref<Explore_Grid> gridData) {
  FindParts();
  Select(false);
  Show(_sliderEffect2, false);
  Show(_targetEffect, false);
  LoadSprite(_icon, gridData->Icon);
  QualityEx::LoadExploreGridBgFromQuality(gridData->GridQuality, _bgIcon);
  // Needed before the effects: it finds the highlight's image, darkens it and reads the flash
  // times.
  _lightFlash->Init();
  IsTargetGrid = false;
  SetCount(0);
  if (_btn) SetOnClick(_btn, {this, &SlotMachineGridView::OnBtnClicked});
  // Moved last, since the lines above still read gridData.
  _exploreGrid = std::move(gridData);
}

// A tap tells what the grid is.
void SlotMachineGridView::OnBtnClicked() {
  if (!_exploreGrid) return;
  const Vec3 at = GetNode()->Position();
  // Passes the world position; the tip converts it to its own parent's space.
  OpenView("ExploreSlotMachineTipView", ExploreSlotMachineTipView::Arg{_exploreGrid, {at.x, at.y}});
}

void SlotMachineGridView::SetCount(int count) {
  _count = count;
  // The badge is the parent of the number, so hiding it takes the background away too. Counts of 0
  // and 1 show no badge, so starting from 0 the first AppendMultiple shows nothing and the second
  // shows "2".
  const Handle<Node> badge = _multiple ? _multiple->GetNode()->Parent() : Handle<Node>();
  if (count > 1) {
    Show(badge, true);
    _multiple->SetText(std::to_string(count));
  } else {
    Show(badge, false);
  }
}

void SlotMachineGridView::Select(bool flag) {
  if (_selectEffect) Show(_selectEffect->GetNode(), flag);
}

// Returns without waiting for the light to go out, so a roll can move on to the next cell while
// this one still glows.
void SlotMachineGridView::PlaySliderEffect() { RunSlider(); }

Task<> SlotMachineGridView::RunSlider() {
  if (!IsTargetGrid) _lightFlash->SetIconAlpha(1);
  Show(_sliderEffect2, true);
  co_await Delay(kSliderSeconds);
  // The cell may have been destroyed during the wait; the empty handle ends the coroutine before
  // it touches the nodes.
  if (!_lightFlash) co_return;
  // The flag is read again after the wait: a cell that became the target in the meantime keeps its
  // highlight.
  if (!IsTargetGrid) _lightFlash->SetIconAlpha(0);
  Show(_sliderEffect2, false);
}

void SlotMachineGridView::PlayTargetEffect() { ShowTarget(); }

Task<> SlotMachineGridView::ShowTarget() {
  Show(_targetEffect, true);
  co_await Delay(kTargetSeconds);
  Show(_targetEffect, false);
}

Task<> SlotMachineGridView::PlayStarLightEffect(bool isAlways) {
  co_await _lightFlash->PlayEffect(isAlways);
  // A highlight that stays lit gets no target effect. The handle is tested again because the flash
  // was awaited and the cell may be gone.
  if (_lightFlash && !isAlways) PlayTargetEffect();
}

void SlotMachineGridView::Clear() {
  Select(false);
  if (_multiple) _multiple->SetText("");
  Show(_sliderEffect2, false);
  Show(_targetEffect, false);
  if (_lightFlash) _lightFlash->Dispose();
  IsTargetGrid = false;
  SetCount(0);
}

void SlotMachineGridView::Dispose() {
  // Blanks the cell first, then unbinds the tap that Init bound.
  Clear();
  if (_btn) _btn->onClick.Clear();
}

}  // namespace thornvale
