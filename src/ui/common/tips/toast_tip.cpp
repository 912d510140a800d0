/*
 * Takes a floating message from the pool, styles it and plays one of two motions. Init keeps the
 * running motion in _motion, and its end calls onClose, which runs the callback and gives the node
 * back. Leave cuts the motion short but ends in onClose too. Distances and times are read from the
 * node, with defaults in the code.
 */
#include "ui/common/tips/toast_tip.h"

#include "core/serializable_data.h"
#include "engine/anim/tween.h"
#include "ui/ui_pool.h"
#include "ui/view_kit.h"
#include "util/ui_coordinates.h"

namespace thornvale {
namespace {

constexpr float kRiseSeconds = 2;

// In whole units, which keeps the letters crisp.
Ref<Tween> Slide(Handle<Node> label, float from, float to, float seconds, const Curve& ease) {
  const auto place = [label](float y) { label->SetLocalPosition({0, std::round(y), 0}); };
  return TweenValue(from, to, seconds, {label, place})->SetEase(ease);
}

}  // namespace

Handle<ToastTip> ToastTip::CreateTip(const std::string& content, std::optional<TipStyle> style,
                                     const std::string& path) {
  const std::string templatePath = path.empty() ? kPath : path;
  const Handle<Node> node = UIPool::Spawn(templatePath, templatePath, Game::UI()->ToastNode());
  if (!node) return {};
  node->ResetTransform();
  node->SetActive(true);
  const Handle<ToastTip> toast = node->GetOrAdd<ToastTip>();
  toast->Init(content, style);
  return toast;
}

void ToastTip::Init(const std::string& content, std::optional<TipStyle> style) {
  const Handle<Text> text = Find<Text>("Text");
  // Saved on the first use only, before the lines below overwrite the text's look. Saving it again
  // later would record the style of an earlier message.
  if (!_ownLook) _ownLook = Look{text->color, text->outlineWidth, text->shadow};
  const TipStyle look = style.value_or(TipStyle{.Color = _ownLook->color});
  text->SetText(content);
  text->color = look.Color;
  text->outlineWidth = look.IsOutLineAndShadow ? _ownLook->outline : 0;
  text->shadow = look.IsOutLineAndShadow ? _ownLook->shadow : 0;

  const Handle<Node> label = Moving();
  // An earlier use of this pooled node may have ended shrunk to 0.
  label->SetLocalScale(1);
  _motion = look.Type == ToastType::FromTop ? SlideFromTop(label) : Rise(label);
  _motion->OnComplete({this, &ToastTip::onClose});
}

void ToastTip::Leave() {
  // The emptied _motion also marks the toast as leaving, so a second call stops at the check
  // below.
  const Ref<Sequence> motion = std::exchange(_motion, nullptr);
  // Already on its way out.
  if (!motion) return;
  // Otherwise the old motion would go on moving the label while it shrinks.
  motion->Kill();
  const float shrink = SerializableData::GetFloat(GetNode(), "UniFadeScalTime", 0.35f);
  TweenScale(Moving(), 0.0f, shrink)->OnComplete({this, &ToastTip::onClose});
}

Handle<Node> ToastTip::Moving() const {
  const Handle<Node> plate = GetNode()->Find("Plate");
  return plate ? plate : Find<Text>("Text")->GetNode();
}

Ref<Sequence> ToastTip::Rise(Handle<Node> label) {
  const Handle<Node> node = GetNode();
  const float start = SerializableData::GetFloat(node, "UniStartY", -200);
  const float end = SerializableData::GetFloat(node, "UniEndY", 200);
  const float fadeOut = SerializableData::GetFloat(node, "UniFadeOutTime", 1.2f);
  const float shrink = SerializableData::GetFloat(node, "UniFadeScalTime", 0.35f);
  const Curve ease = *SerializableData::GetCurve(node, "UniUpCurve", Curve());
  label->SetLocalPosition({0, start, 0});
  // The wait and the shrink together last fadeOut. By default that is 2 s of rising, 0.5 s of
  // rest, 1.2 - 0.35 = 0.85 s of waiting and 0.35 s of shrinking, 3.7 s in all. With a fadeOut of
  // 0.2 the wait is 0 and the shrink takes 0.2.
  return TweenSequence(label)
      ->Append(Slide(label, start, end, kRiseSeconds, ease))
      ->AppendInterval(SerializableData::GetFloat(node, "UniDelayTime", 0.5f))
      ->AppendInterval(std::max(fadeOut - shrink, 0.0f))
      ->Append(TweenScale(label, 0.0f, std::min(fadeOut, shrink)));
}

Ref<Sequence> ToastTip::SlideFromTop(Handle<Node> label) {
  const Handle<Node> node = GetNode();
  // Just above the top edge.
  const float start = (UIUtil::GetCanvasSize().y + label->Size().y) / 2;
  const float end = SerializableData::GetFloat(node, "TopEndY", 200);
  const float seconds = SerializableData::GetFloat(node, "TopInTime", 0.5f);
  const Curve ease = *SerializableData::GetCurve(node, "TopCurve", Curve());
  // On a canvas 1000 high, a label 100 high starts at (1000 + 100) / 2 = 550, and the last slide
  // takes it back there.
  label->SetLocalPosition({0, start, 0});
  return TweenSequence(label)
      ->Append(Slide(label, start, end, seconds, ease))
      ->AppendInterval(SerializableData::GetFloat(node, "TopDelayTime", 0.5f))
      ->Append(Slide(label, end, start, seconds, ease));
}

void ToastTip::onClose() {
  _motion = nullptr;
  // Emptied as it is called, so the next message shown by this pooled instance does not run it
  // again.
  std::exchange(CloseCallBack, {})();
  UIPool::UnSpawn(GetNode());
}

}  // namespace thornvale
