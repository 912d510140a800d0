/*
 * Gives nodes small visual behaviours. Some set a look once, in Start, Awake or OnEnable; others
 * work in Update, reading a clock, a key or a slider and writing to a material, image or text. The
 * components keep their own state and do not call one another.
 */
#include "ui/effects/effect_components.h"

#include "engine/base/clock.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/input/input.h"
#include "engine/render/particles.h"
#include "engine/widgets/image.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"

namespace thornvale {

void TintParticle::Update() {
  const Handle<Renderer> renderer = Get<Renderer>();
  if (!renderer || IsBlank(propertyName)) return;
  // Goes back to the first key's time and not to 0, so a curve keyed from 1 to 3 repeats only that
  // span after its first pass.
  if (_recordTime > curve.EndTime()) _recordTime = curve.Keys().empty() ? 0 : curve.Keys()[0].time;
  renderer->OwnMaterial()->SetFloat(propertyName, curve.Evaluate(_recordTime));
  _recordTime += Clock::DeltaTime();
}

void ParticleEditorPrefab::Start() {
  for (const Handle<Node>& node : GetNode()->GetAllInChildren<Node>())
    node->SetLocalScale(Vec3(Scale_x, Scale_y, Scale_z));
}

Task<> DelayedShow::HideForAWhile() {
  Show(false);
  co_await Delay(delayTime);
  Show(true);
}

void DelayedShow::Show(bool shown) {
  // Showing turns on every direct child, even one that was inactive before the wait.
  for (const Handle<Node>& child : GetNode()->Children()) child->SetActive(shown);
  GetNode()->SetActive(shown);
}

void RenderController::Awake() {
  const Handle<Renderer> renderer = Get<Renderer>();
  if (!renderer) return;
  for (const Handle<Particles>& emitter : GetNode()->GetAllInChildren<Particles>()) {
    renderer->visibilityChanged.Add(
        {emitter, [emitter](bool visible) { visible ? emitter->Play() : emitter->Pause(); }});
  }
}

void GrayImage::Update() { Get<Image>()->SetGrey(graySwitch); }

void ImageToGray::Update() {
  // Takes off a share of what is left, so the fall slows as it nears 0: with frames of 0.1 s, 1
  // becomes 0.9, then 0.81.
  lerp = Lerp(lerp, 0, Clock::DeltaTime());
  currentMat->SetFloat("_Lerp", lerp);
}

void ChangeGray::Update() {
  if (!Input::KeyWentDown(Key::A) || !imageGrey || !imageGo) return;
  _isGrey = !_isGrey;
  imageGo->Get<Image>()->material = _isGrey ? imageGrey : nullptr;
}

void SpriteText::Start() {
  const Handle<Renderer> below = GetNode()->Parent()->Get<Renderer>();
  Get<Renderer>()->sortingLayer = below->sortingLayer;
  // Copied once, so a later change to the parent's order does not reach this node.
  Get<Renderer>()->sortingOrder = below->sortingOrder + 1;
}

void UGUISpriteAnimation::Play(float rate) {
  if (rate != 0) FPS = rate;
  _step = 1;
  IsPlaying = true;
}

void UGUISpriteAnimation::PlayReverse() {
  _step = -1;
  IsPlaying = true;
}

void UGUISpriteAnimation::Stop() {
  SetSprite(_frame = 0);
  IsPlaying = false;
}

void UGUISpriteAnimation::Rewind() {
  Stop();
  Play();
}

// An index outside the frames throws, so Stop and Rewind need at least one frame.
void UGUISpriteAnimation::SetSprite(int index) {
  Get<Image>()->sprite = SpriteFrames.at(index);
  Get<Image>()->SetNativeSize();
}

void UGUISpriteAnimation::Update() {
  if (!IsPlaying || SpriteFrames.empty()) return;
  _waited += Clock::DeltaTime();
  // At 5 FPS a picture stays until just over 0.2 s have passed. Each update takes one step at most
  // and drops the surplus time.
  if (_waited * FPS <= 1) return;
  _waited = 0;
  const int next = _frame + _step;
  if (!Loop && (next < 0 || next >= FrameCount())) return Pause();
  // Adding the count keeps a backward step in range: from frame 0 of 4, (-1 + 4) % 4 = 3.
  SetSprite(_frame = (next + FrameCount()) % FrameCount());
}

void TextVerticalGradientThreeColor::OnEnable() {
  const Handle<Text> text = Get<Text>();
  text->gradient = {colorBottom, colorCenter, colorTop};
  // One span from the top of the first line to the foot of the last, as a title's colours run.
  text->gradientOverText = true;
  // Saved before white replaces it, so that OnDisable can put it back.
  _ownColor = text->color;
  if (!MultiplyTextColor) text->color = kWhite;
}

void TextVerticalGradientThreeColor::OnDisable() {
  const Handle<Text> text = Get<Text>();
  if (!text) return;
  text->gradient.clear();
  text->gradientOverText = false;
  if (!MultiplyTextColor) text->color = _ownColor;
}

std::string SliderValue::Percentage(float value) {
  if (value <= 0) return "0%";
  if (value >= 1) return "100%";
  // The clamp keeps the ends apart from the middle: 0.004 truncates to 0 but shows "1%".
  return Format("{0}%", Clamp(TruncateToInt(value * 100), 1, 99));
}

void SliderValue::Update() {
  const Handle<Text> text = Get<Text>();
  const Handle<Slider> bar = slider ? slider->Get<Slider>() : nullptr;
  if (bar && text) text->SetText(Percentage(bar->Value()));
}

}  // namespace thornvale
