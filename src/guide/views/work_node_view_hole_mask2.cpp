#include "guide/views/work_node_view_hole_mask2.h"

#include "core/timer.h"
#include "engine/anim/tween.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/hole_veil.h"
#include "engine/widgets/text.h"
#include "guide/pointers/hole_mask.h"
#include "services/guide/guide_service.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

// The corner radius of the kit's buttons to their height.
constexpr float kControlRounding = 0.3f;
// How far the outline stands out from the hole, as the template has it.
constexpr float kOutlineMargin = 10;
// The outline of a control's frame, and the ring round a spotlight that frames the whole hole.
constexpr char kFrameSprite[] = "Atlas/Guide/hole_outline";
constexpr char kRingSprite[] = "Atlas/Guide/hole_ring";
// How much the outline grows as it pulses: around a control it keeps within the control's width,
// as its neighbours stand beside it, and clear of its label.
constexpr float kOutlinePulse = 1.1f;

Handle<Node> RootCanvasOf(Handle<Node> node) {
  const Handle<engine::Canvas> canvas = node->GetInParents<engine::Canvas>();
  return canvas ? canvas->RootCanvas()->GetNode() : Game::UI()->Canvas();
}

// In the world, a control with the texts that stand out above or below it, but no wider, made
// even about the control's middle, where the hole is: a frame drawn to it stands round the
// control as the hole does, not pulled towards the label.
Rect MarkedBox(const Handle<Node>& control) {
  const Rect own = control->WorldRect();
  float reach = own.height / 2;
  for (const Handle<Node>& child : control->Children()) {
    if (!child->ActiveSelf() || !child->HasRect() || !child->Get<engine::Text>()) continue;
    const Rect text = child->WorldRect();
    reach = std::max({reach, own.center().y - text.min().y, text.max().y - own.center().y});
  }
  return Rect{own.x, own.center().y - reach, own.width, 2 * reach};
}

}  // namespace

std::optional<std::pair<Vec2, Vec2>> WorkNodeView_HoleMask2::CalculateUI_PosAndSize(
    Handle<Node> rect) {
  if (!rect) return std::nullopt;
  const Vec2 position(RootCanvasOf(rect)->WorldToLocal(rect->Position()));
  return std::pair(position, rect->Size());
}

bool WorkNodeView_HoleMask2::IncludeRect(Handle<Node> rect, Vec2 clickPosInScreen) {
  const auto placed = CalculateUI_PosAndSize(rect);
  if (!placed) return false;
  const auto [p, s] = *placed;
  const Vec2 point = engine::ScreenToLocal(RootCanvasOf(rect), clickPosInScreen);
  return Rect{p.x - s.x / 2, p.y - s.y / 2, s.x, s.y}.Contains(point);
}

bool WorkNodeView_HoleMask2::IncludeRect(Vec2 clickPosInScreen) const {
  return IncludeRect(_maskAni, clickPosInScreen);
}

void WorkNodeView_HoleMask2::InitUI() {
  _maskAni = Find("MaskAniHole");
  _mask = Find("ScreenMaskHole");
  _otherPositionBtn = Find<Button>("Mask/Image");
  _outlineOnMask = Find("Farm");
  _maskImage = Find<engine::HoleVeil>("Mask/Image");
  if (const auto mask = Find<HoleMask>("Mask/Image")) mask->hole = _mask;
}

void WorkNodeView_HoleMask2::onOpen(const Payload&) {
  gameobject->SetAsFirstSibling();
  gameobject->SetActive(true);
  for (const Handle<Node>& hole : {_maskAni, _mask}) {
    hole->SetLocalPosition(Vec3(0));
    hole->SetSize(Vec2(DEFAULT_SIZE_DELTA));
  }
  OnClick("Mask/Image", {this, &WorkNodeView_HoleMask2::OnBtnClicked});
  BindEvent(LocalMessageType::CC_GUIDE_HIDE_ARROW);
}

void WorkNodeView_HoleMask2::handleEvent(const EventObject& event) {
  BaseToast::handleEvent(event);
  if (event.Is(LocalMessageType::CC_GUIDE_HIDE_ARROW) && gameobject) gameobject->SetActive(false);
}

void WorkNodeView_HoleMask2::onClose() {
  Timer::CloseOneTimer(_timer);
  _timer = 0;
  if (_maskAni) KillTweens(_maskAni);
  CanvasRealTimeUpdate(nullptr, Vec3(0));
  _otherPositionBtn->onClick.Clear();
  BaseToast::onClose();
}

void WorkNodeView_HoleMask2::PlaceHoles(Vec3 world) {
  for (const Handle<Node>& hole : {_maskAni, _mask}) hole->SetPosition(world);
}

void WorkNodeView_HoleMask2::CutMaskHole(bool isHole, Vec2 centerInCanvas, float width,
                                         float height, float delayedTime) {
  const Handle<Node> canvas = Game::UI()->Canvas();
  PlaceHoles(canvas ? canvas->LocalToWorld(Vec3(centerInCanvas, 0)) : Vec3(centerInCanvas, 0));
  _outlineOnMask->SetActive(isHole);
  FrameOutline(nullptr);
  CanvasRealTimeUpdate(nullptr, Vec3(0));
  SizeHole(isHole, width, height, delayedTime);
}

void WorkNodeView_HoleMask2::CutMaskHole(bool isHole, Handle<Node> centerInCanvas, float width,
                                         float height, float delayedTime) {
  if (centerInCanvas) PlaceHoles(centerInCanvas->Position());
  _outlineOnMask->SetActive(isHole);
  FrameOutline(centerInCanvas);
  CanvasRealTimeUpdate(centerInCanvas, Vec3(0));
  SizeHole(isHole, width, height, delayedTime);
}

// Around a control the outline keeps to the control and the label that hangs below it: the square
// hole may reach over its neighbours' labels, and a frame over them would mark them too. Around a
// building a ring frames the whole spotlight.
void WorkNodeView_HoleMask2::FrameOutline(Handle<Node> control) {
  LoadSprite(_outlineOnMask->Get<Image>(), control ? kFrameSprite : kRingSprite, false);
  if (!control) {
    _outlineOnMask->SetAnchors(Vec2(0), Vec2(1));
    _outlineOnMask->SetAnchoredPosition(Vec2(0));
    _outlineOnMask->SetSizeDelta(Vec2(2 * kOutlineMargin));
    return;
  }
  const Rect box = MarkedBox(control);
  _outlineOnMask->SetAnchors(Vec2(0.5f), Vec2(0.5f));
  const Vec2 size = box.size() / Vec2(_mask->WorldScale());
  _outlineOnMask->SetSize(Vec2(size.x / kOutlinePulse, size.y + 2 * kOutlineMargin));
  _outlineOnMask->SetPosition(Vec3(box.center(), _mask->Position().z));
}

// A square hole is at least MIN_SIZE_DELTA wide; another keeps the target's rectangle.
void WorkNodeView_HoleMask2::SizeHole(bool isHole, float width, float height, float delayedTime) {
  const float side = std::max({width, height, MIN_SIZE_DELTA});
  const Vec2 target = isHole ? Vec2(side) : Vec2(width, height);
  _mask->SetSize(target);
  // A square hole is a spotlight, the circle in its square: the square itself lit bright corners
  // far beyond a round button. A hole that keeps its control's rectangle follows the kit's rounded
  // corners instead.
  _maskImage->round = isHole;
  _maskImage->cornerRadius = isHole ? 0 : std::min(width, height) * kControlRounding;
  Timer::CloseOneTimer(_timer);
  _timer = 0;
  KillTweens(_maskAni);
  if (delayedTime <= 0) return _maskAni->SetSize(target);
  _maskAni->SetSize(Vec2(DEFAULT_SIZE_DELTA));
  _timer = Timer::OpenOneTimerWithSecond(delayedTime, {this, [this, target] { CloseIn(target); }});
}

void WorkNodeView_HoleMask2::CloseIn(Vec2 target) {
  _timer = 0;
  TweenValue(0.f, 1.f, MOVE_TIME,
             {this,
              [this, target](float t) {
                const Vec2 full(DEFAULT_SIZE_DELTA);
                _maskAni->SetSize(full + Clamp01(t) * (target - full));
              }})
      ->SetEase(Ease::Linear);
}

void WorkNodeView_HoleMask2::OnBtnClicked() {
  Game::Guide()->CheckCurGuideCanFinished();
  if (_timer != 0) {
    const int timer = std::exchange(_timer, 0);
    Timer::CloseOneTimerImmediately(timer, true);
    return;
  }
  CloseView();
}

void WorkNodeView_HoleMask2::SetPos(Vec3 pos) { PlaceHoles(pos); }

void WorkNodeView_HoleMask2::CanvasRealTimeUpdate(Handle<Node> trans, Vec3) {
  if (!_mask) return;
  const auto follower = _mask->GetOrAdd<WorkNodeView_HoleMaskWorldMono>();
  follower->target = trans;
  follower->view = trans ? Ref<WorkNodeView_HoleMask2>(this) : nullptr;
}

float WorkNodeView_HoleMask2::Alpha() const { return _maskImage->color.a; }

void WorkNodeView_HoleMask2::SetAlpha(float alpha) { _maskImage->color = kBlack.WithAlpha(alpha); }

void WorkNodeView_HoleMaskWorldMono::LateUpdate() {
  if (view && target) view->SetPos(target->Position());
}

void WorkNodeView_CommonMask2::onOpen(const Payload&) { gameobject->KeepAcrossScenes(); }

Handle<Image> WorkNodeView_CommonMask2::Veil() const {
  return gameobject->ChildCount() > 0 ? gameobject->Child(0)->Get<Image>() : nullptr;
}

float WorkNodeView_CommonMask2::Alpha() const {
  const auto veil = Veil();
  return veil ? veil->color.a : 0;
}

void WorkNodeView_CommonMask2::SetAlpha(float alpha) {
  if (const auto veil = Veil()) veil->color = kBlack.WithAlpha(alpha);
}

}  // namespace thornvale
