/*
 * Draws one order cell and animates its change to a later record. SetInfo sets the faces at once
 * from the grid's state, while Flip plays the step from the record held to a new one as a card
 * turn and then holds the new one. Two in-progress faces let one order turn into the next: a turn
 * starts from _underway and ends on _underway2 or on the done face. A selection passes through the
 * toggle to the callback given in Init, so the view can show the order held.
 */
#include "activities/scura/views/scura_activity_item.h"

#include "activities/scura/scura_pass.h"
#include "activities/scura/scura_utility.h"
#include "activities/scura/time_limit_activity_module.h"
#include "core/container.h"
#include "core/game.h"
#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/widgets/toggle.h"
#include "navigation/skip.h"
#include "protos/activity_records.h"
#include "services/guide/guide_service.h"
#include "tables/TActivityQuenloLibrary.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

constexpr float kShakeSeconds = 0.25f;
constexpr float kShakeStrength = 0.5f;
constexpr int kShakeLoops = 2;
// Two shake loops of 0.25 s last 0.5 s, so this wait lets the shake end before the turn starts.
constexpr double kBeforeTurn = 0.5;
constexpr float kHalfTurnSeconds = 0.5f;

// A face is set upright and to full size when shown, since a turn that was cut short could have
// left it edge-on.
void Place(const Handle<engine::Image>& face, bool shown) {
  if (!face) return;
  face->GetNode()->SetActive(shown);
  if (shown) {
    face->GetNode()->SetLocalAngles(Vec3(0));
    face->GetNode()->SetLocalScale(1.0f);
  }
}

}  // namespace

void ScuraActivityItem::Awake() {
  _toggle = GetNode()->Get<engine::Toggle>();
  if (_toggle) _toggle->onValueChanged.Set({this, &ScuraActivityItem::OnValueChange});
  if (const auto animator = GetNode()->Get<Animator>()) animator->SetEnabled(false);
  _completeImg = Find<Image>("CompleteBg");
  _clockImg = Find<Image>("ClockImg");
  _underway = FaceAt("UnderwayBg");
  _underway2 = FaceAt("UnderwayBg_2");
  Place(_completeImg, false);
  Place(_underway.root, true);
  Place(_underway2.root, false);
}

ScuraActivityItem::Face ScuraActivityItem::FaceAt(const std::string& path) const {
  return {.root = Find<Image>(path),
          .icon = Find<Image>(path + "/ItemIcon"),
          .bpIcon = Find<Image>(path + "/BpIcon"),
          .count = Find<Text>(path + "/ItemIcon/ItemNum"),
          .score = Find<Text>(path + "/ScuraIcon/ScuraNum"),
          .bpCount = Find<Text>(path + "/BpIcon/BpNum")};
}

void ScuraActivityItem::Init(Handle<engine::ToggleGroup> group, ScuraCellChosen valueChange) {
  // Awake must have run by now, or the toggle is still empty and the cell joins no group.
  if (_toggle) _toggle->SetGroup(group);
  _valueChange = std::move(valueChange);
}

void ScuraActivityItem::Fill(const protos::QuenloLibraryTaskBean& bean, const Face& face) {
  // Without a table row the icon of the order shown before stays.
  if (const auto row = TActivityQuenloLibrary_Data::Get(bean.primaryKey); row && face.icon)
    LoadSprite(face.icon, row->TsakIcon);
  // The number is the order's target, not its progress: a completeNumber of 20 reads x20.
  if (face.count) face.count->SetText("x" + std::to_string(bean.completeNumber));
  if (face.score) face.score->SetText(std::to_string(bean.rewardNumber));
  if (const std::string icon = ScuraPass::ScoreIconKey(); !icon.empty() && face.bpIcon)
    LoadSprite(face.bpIcon, icon);
  if (face.bpCount) face.bpCount->SetText(std::to_string(bean.bpPoint));
}

void ScuraActivityItem::ShowClock(const protos::QuenloLibraryTaskBean& bean) {
  if (_clockImg) {
    // For an order of 10 the clock shows from 1 to 9, but not at 0 or 10.
    _clockImg->SetEnabled(bean.currentNumber >= 1 && bean.currentNumber < bean.completeNumber);
  }
}

void ScuraActivityItem::SetInfo(const Ref<protos::QuenloLibraryTaskBean>& bean) {
  GetNode()->SetActive(true);
  _taskBean = bean;
  if (ScuraUtility::Is(*bean, GridState::RECEIVE)) {
    Place(_completeImg, false);
    Place(_underway2.root, false);
    Place(_underway.root, true);
    Fill(*bean, _underway);
    ShowClock(*bean);
  } else if (ScuraUtility::Is(*bean, GridState::GET)) {
    // A grid in this state has no face: the cell stays active but blank.
    Place(_completeImg, false);
    Place(_underway.root, false);
    Place(_underway2.root, false);
    if (_clockImg) _clockImg->SetEnabled(false);
  } else {
    Place(_underway.root, false);
    Place(_underway2.root, false);
    Place(_completeImg, true);
    if (_clockImg) _clockImg->SetEnabled(false);
  }
}

// Only an order that was ready when it turned has earned its points: a given-up one turns to the
// done face without them.
Task<> ScuraActivityItem::Flip(Ref<protos::QuenloLibraryTaskBean> bean) {
  // Selected while the old record is still held, so the view's panel shows the order that is about
  // to turn.
  Change(true);
  const Ref<protos::QuenloLibraryTaskBean> held = _taskBean;
  if (held && ScuraUtility::Is(*held, GridState::RECEIVE)) {
    Fill(*held, _underway);
    Fill(*bean, _underway2);
    const bool earned = ScuraUtility::IsReceive(*held);
    // Another primaryKey means that a new order took the grid, so the card turns to a second
    // in-progress face instead of the done one.
    if (bean->primaryKey != held->primaryKey) {
      Place(_underway.root, true);
      Place(_completeImg, false);
      co_await TurnFace(_underway.root->GetNode(), _underway2.root->GetNode());
      if (_clockImg) _clockImg->SetEnabled(false);
      if (earned) DropScore(*held);
    } else if (ScuraUtility::IsComplete(*bean)) {
      Place(_underway.root, true);
      Place(_underway2.root, false);
      co_await TurnFace(_underway.root->GetNode(), _completeImg->GetNode());
      ShowClock(*bean);
      if (earned) DropScore(*held);
    } else {
      ShowClock(*bean);
    }
  }
  _taskBean = bean;
}

void ScuraActivityItem::DropScore(const protos::QuenloLibraryTaskBean& held) {
  const auto origin = [this](std::string_view path) {
    const Handle<Node> node = Find(path);
    return node ? Vec2(node->Position()) : Vec2(0);
  };
  Injected<TimeLimitActivityModule>()->DropScore(held, origin("UnderwayBg/ScuraIcon"),
                                                 origin("UnderwayBg/BpIcon"));
}

Task<> ScuraActivityItem::TurnFace(Handle<Node> from, Handle<Node> to) {
  const Handle<Node> cell = GetNode();
  TweenShakeScale(cell, Vec3(kShakeStrength), kShakeSeconds)->SetLoops(kShakeLoops);
  co_await Delay(kBeforeTurn);
  KillTweens(cell);
  cell->SetLocalScale(1.0f);
  from->SetActive(true);
  to->SetActive(false);
  KillTweens(from);
  KillTweens(to);
  from->SetLocalAngles(Vec3(0));
  co_await TweenRotate(from, Vec3(0, 90, 0), kHalfTurnSeconds)->Finished();
  from->SetActive(false);
  from->SetLocalAngles(Vec3(0));
  to->SetActive(true);
  // The card changes faces while edge-on: one goes from 0 to 90 degrees, the other from -90 to 0,
  // half a second each. With the shake, a turn takes about 1.5 s.
  to->SetLocalAngles(Vec3(0, -90, 0));
  co_await TweenRotate(to, Vec3(0), kHalfTurnSeconds)->Finished();
  to->SetLocalAngles(Vec3(0));
}

void ScuraActivityItem::Change(bool value) {
  if (!_toggle) return;
  if (_toggle->IsOn() != value) {
    _toggle->SetOn(value);
  } else if (value && _valueChange) {
    // The toggle's value does not change here, so the view is told directly; the cell may hold
    // another order than when it was selected.
    _valueChange(Handle<ScuraActivityItem>(this));
  }
}

void ScuraActivityItem::OnSkip() {
  if (_taskBean) Skip::ByTask(_taskBean);
}

void ScuraActivityItem::OnValueChange(bool isOn) {
  // A switch to off moves a running guide on as well, though the view hears of a switch to on
  // alone.
  if (Game::Guide()->HasGoingGuide()) Game::Guide()->Next();
  if (isOn && _valueChange) _valueChange(Handle<ScuraActivityItem>(this));
}

}  // namespace thornvale
