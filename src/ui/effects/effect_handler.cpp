/*
 * Loads an effect by path, shows it below a node and reuses the instance while the path stays the
 * same. Show activates it and sets the replay timer; a timeline adds a second timer that stops it.
 * Stopping cancels both timers but keeps the instance, which Release destroys.
 */
#include "ui/effects/effect_handler.h"

#include "core/container.h"
#include "core/log.h"
#include "core/timer.h"
#include "engine/anim/timeline.h"
#include "engine/render/renderer.h"
#include "services/resources/resources_service.h"

namespace thornvale {

void EffectHandler::PlayEffect(const std::string& resPath, float loopSecond) {
  _loopSecond = loopSecond;
  if (_effectKey != resPath) Release();
  if (!_effectGo) {
    const Handle<Node> effect = Injected<IResourcesService>()->TryLoadAsset(resPath);
    if (!effect) return Log::Error("PlayEffect res not found.resPath = " + resPath);
    _effectGo = Instantiate(effect, _root);
    _effectKey = resPath;
  }
  Show();
}

void EffectHandler::ReStartEffect() {
  StopEffect();
  if (_effectGo) Show();
}

void EffectHandler::Show() {
  _effectGo->SetActive(true);
  // Playing again while shown would otherwise leave the earlier replay timer running beside the
  // new one.
  Timer::CloseOneTimer(_loopTimer);
  _loopTimer = Timer::OpenOneTimerWithSecond(_loopSecond, {this, &EffectHandler::ReStartEffect});
  TryPlayTimeLine();
}

void EffectHandler::TryPlayTimeLine() {
  const Handle<Timeline> timeline = _effectGo->Get<Timeline>();
  if (!timeline) return;
  timeline->Play();
  Timer::CloseOneTimer(_stopTimer);
  // The length is cut to whole seconds: a timeline of 2.7 s is stopped after 2.
  _stopTimer = Timer::OpenOneTimerWithSecond(std::trunc(timeline->Duration()),
                                             {this, &EffectHandler::StopEffect});
}

void EffectHandler::StopEffect() {
  if (_effectGo) _effectGo->SetActive(false);
  Timer::CloseOneTimer(std::exchange(_loopTimer, 0));
  Timer::CloseOneTimer(std::exchange(_stopTimer, 0));
}

void EffectHandler::SetRenderSort(const std::string& sortingLayer, int sortingOrder) {
  if (!_effectGo) return;
  // Inactive renderers count too, as a stopped effect is hidden but kept. A newly loaded effect
  // needs this call again.
  for (const auto& renderer : _effectGo->GetAllInChildren<Renderer>(Include::Inactive)) {
    renderer->sortingLayer = sortingLayer;
    renderer->sortingOrder = sortingOrder;
  }
}

void EffectHandler::Release() {
  StopEffect();
  if (_effectGo) std::exchange(_effectGo, nullptr)->Destroy();
}

}  // namespace thornvale
