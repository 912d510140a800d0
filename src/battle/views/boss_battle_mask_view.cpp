/*
 * Plays a comic page, then greys it and opens a slit in it, and later widens the slit past the
 * screen and closes. m_mode follows these stages and decides what a tap does: end the comic,
 * finish the greying or skip a line of talk. OpenSlit leads from the first stage to the last, and
 * OpenAll ends the view. Both animations keep the slit's height in the hole's own size, so OpenAll
 * carries on from the height already reached.
 */
#include "battle/views/boss_battle_mask_view.h"

#include <algorithm>

#include "battle/skills/comic_time_line_manage.h"
#include "config/common_cfg.h"
#include "core/event_system.h"
#include "engine/anim/tween.h"
#include "engine/base/clock.h"
#include "engine/scene/screen.h"
#include "engine/widgets/image.h"
#include "guide/pointers/hole_mask.h"
#include "services/sound/sound_service_extension.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

constexpr float kLinesInside = 20;  // The white lines run this far inside the slit's edges.
constexpr float kWideOpen = 1.3f;   // Of the screen's height, when the slit has opened it all.
constexpr float kGreyEnough = 0.05f;
const Color kGrey{0.55f, 0.55f, 0.6f, 1};

}  // namespace

void BossBattleMaskView::InitUI() {
  const CommonCfg& config = CommonCfg::Instance();
  BossBattleSlitOffSetY = config.GetFloat("BossBattleSlitOffSetY");
  BossBattleSlitHeight = config.GetFloat("BossBattleSlitHeight");
  BossBattleSlit_OpenAll = config.GetInt("BossBattleSlit_OpenAll");
  BossBattleOpenSlit = config.GetInt("BossBattleOpenSlit");
  BossBattleComicGraySpeed = config.GetFloat("BossBattleComicGraySpeed");
  OnClick("ClickImg", {this, &BossBattleMaskView::OnClickEvent});
  hole = Find("Hole");
  // The slit moves by the offset while what it cuts stays in place.
  hole->SetLocalPosition({0, BossBattleSlitOffSetY, 0});
  for (int i = 0; i < hole->ChildCount(); ++i)
    hole->Child(i)->SetLocalPosition({0, -BossBattleSlitOffSetY, 0});
  // Both backgrounds are sized to the view itself.
  Find("BG")->SetSize(gameobject->Size());
  Find("Curtain")->SetSize(gameobject->Size());
  timeLineComp = gameobject->GetInChildren<ComicTimeLineManage>(Include::Inactive);
  tapHint = Find("TapHint");
}

// The slit starts shut and the mask is off while the comic plays; Slit switches it on. Children
// left under Hole/BG are removed before the new timeline starts.
void BossBattleMaskView::onOpen(const Payload& arg) {
  SetSlitHeight(0);
  m_mode = Mode::ComicPlayerIng;
  lerpInit = 1;
  imgParent = Find("Hole/BG");
  holeMask = hole->Get<HoleMask>();
  if (holeMask) holeMask->SetEnabled(false);
  imgParent->DestroyChildren();
  PaintComic(1);
  if (timeLineComp) timeLineComp->StartComicTimeLine(arg.GetOr<int>());
}

void BossBattleMaskView::onClose() {
  // Both routines are stopped before the timeline is destroyed, so neither goes on painting or
  // resizing after the close.
  _slit.StopAll();
  _grey.StopAll();
  BaseBlocker::onClose();
  if (timeLineComp) timeLineComp->DestroyComicTimeLine();
}

// A played page stays until a tap, which the hint asks for.
void BossBattleMaskView::OnUpdate(float, float) {
  SelfSetActive(tapHint,
                m_mode == Mode::ComicPlayerIng && timeLineComp && timeLineComp->WaitsForTap());
}

void BossBattleMaskView::OnClickEvent() {
  PlayNormalUIBtnSound();
  switch (m_mode) {
    case Mode::ComicPlayerIng:
      return EventSystem::Instance().Dispatch(LocalMessageType::CC_Comic_TO_END);
    case Mode::ToGrayIng:
      // Zero is below kGreyEnough, so the loop in GreyThenOpen ends at its next test and paints
      // full grey. Once the slit is opening, a tap here changes nothing visible.
      lerpInit = 0;
      return;
    case Mode::Talking:
      return EventSystem::Instance().Dispatch(LocalMessageType::CC_SKIP_ONE_BRAG);
  }
}

void BossBattleMaskView::OpenSlit(Callback<> cb) { _slit.Start(Slit(std::move(cb))); }

// The callback runs one frame after the mask is switched on, and the greying starts after it.
Task<> BossBattleMaskView::Slit(Callback<> cb) {
  if (holeMask) holeMask->SetEnabled(true);
  m_mode = Mode::ToGrayIng;
  co_await NextFrame();
  cb();
  _grey.Start(GreyThenOpen());
}

Task<> BossBattleMaskView::GreyThenOpen() {
  imgParent = Find("Hole/BG");
  while (lerpInit >= kGreyEnough) {
    // Each frame takes away a share of what is left. With a speed of 5 and a frame of 0.02 seconds
    // the share is 0.1, so 1 becomes 0.9, then 0.81. This only nears zero, hence the kGreyEnough
    // threshold and the final paint at 0. The clamp keeps a long frame from overshooting below
    // zero.
    lerpInit +=
        (0 - lerpInit) * std::clamp(Clock::DeltaTime() * BossBattleComicGraySpeed, 0.f, 1.f);
    PaintComic(lerpInit);
    co_await NextFrame();
  }
  PaintComic(0);
  // The step is per frame, not per second, and must be positive for the loop to end. The last step
  // may pass the target: with a height of 100 and a step of 30 the slit stops at 120.
  while (SlitHeight() <= BossBattleSlitHeight) {
    co_await NextFrame();
    SetSlitHeight(SlitHeight() + static_cast<float>(BossBattleOpenSlit));
  }
  m_mode = Mode::Talking;
}

void BossBattleMaskView::OpenAll(Callback<> cb) { _slit.Start(OpenWide(std::move(cb))); }

// On a view 1000 high the slit grows until it is above 1300. The callback runs before CloseView,
// so it is called while the view is still open.
Task<> BossBattleMaskView::OpenWide(Callback<> cb) {
  const float screen = gameobject->Size().y;
  while (SlitHeight() <= kWideOpen * screen) {
    co_await NextFrame();
    SetSlitHeight(SlitHeight() + static_cast<float>(BossBattleSlit_OpenAll));
  }
  cb();
  CloseView();
}

void BossBattleMaskView::DelayToDo(Callback<> action, float seconds) {
  DelayedCall(seconds, std::move(action), false)->SetTarget(gameobject);
}

float BossBattleMaskView::SlitHeight() const { return hole->Size().y; }

void BossBattleMaskView::SetSlitHeight(float height) {
  hole->SetSize({hole->Size().x, height});
  // The inset is shared between the two edges: a slit 220 high reaches 110 each way and the lines
  // lie at 100 and -100. At height 0 the result is negative, but both lines are hidden then.
  const float inside = (height - kLinesInside) / 2;
  SelfSetActive(Find("whiteLine"), height > 0);
  SelfSetActive(Find("whiteLine2"), height > 0);
  if (const Handle<Node> line = Find("whiteLine")) line->SetLocalPosition({0, -inside, 0});
  if (const Handle<Node> line = Find("whiteLine2")) line->SetLocalPosition({0, inside, 0});
}

// 1 is the comic in its own colours, 0 all grey.
void BossBattleMaskView::PaintComic(float colour) {
  if (!imgParent) return;
  // Blends each channel from grey towards 1: at 0.5 red becomes 0.775 and blue 0.8. Each image
  // keeps its own alpha, so fades in the comic aren't undone.
  const Color tint{kGrey.r + (1 - kGrey.r) * colour, kGrey.g + (1 - kGrey.g) * colour,
                   kGrey.b + (1 - kGrey.b) * colour, 1};
  for (const auto& image : imgParent->GetAllInChildren<HoleImage>(Include::Inactive)) {
    image->color = Color{tint.r, tint.g, tint.b, image->color.a};
  }
}

}  // namespace thornvale
