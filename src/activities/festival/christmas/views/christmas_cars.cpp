/*
 * Places a row of cars on the slots of a track, at once or by tweens, and sets their gift boxes to
 * match. MoveToIndex is the centre: it drops the moves in flight, gives each car its slot and
 * shows the animated box on the leader alone. Enabling the component sends the cars back to the
 * start, so a placement has to come after that.
 */
#include "activities/festival/christmas/views/christmas_cars.h"

#include <cmath>

#include "engine/anim/skeleton.h"
#include "engine/widgets/button.h"

namespace thornvale {
namespace {

// fmod keeps the sign, hence the added turn: -90 becomes 270, and 450 becomes 90.
Vec3 Positive(Vec3 angles) {
  const auto wrap = [](float angle) { return std::fmod(std::fmod(angle, 360.f) + 360.f, 360.f); };
  return {wrap(angles.x), wrap(angles.y), wrap(angles.z)};
}

Vec3 Snapped(Vec3 position) {
  return {std::round(position.x), std::round(position.y), std::round(position.z)};
}

}  // namespace

void ChristmasView_GiftBox::SetData(bool iscur) {
  if (emptyStateObj) emptyStateObj->SetActive(!iscur);
  if (spineStateObj) spineStateObj->GetNode()->SetActive(iscur);
  if (clickButton) {
    // Cleared first, because MoveToIndex calls this on every placement and handlers would pile up.
    clickButton->onClick.Clear();
    clickButton->onClick.Add({this, [] {}});
  }
}

void ChristmasView_GiftBox::Run() {
  if (spineStateObj) spineStateObj->SetAnimation(0, "run", true);
}

void ChristmasView_GiftBox::Idle() {
  if (spineStateObj) spineStateObj->SetAnimation(0, "idle", true);
}

void ChristmasCars::KillMoves() {
  for (const auto& move : _allSeqs) {
    if (move) move->Kill(false);
  }
  _allSeqs.clear();
}

void ChristmasCars::MoveToIndex(int index, bool isAni, float duration, Callback<> act) {
  KillMoves();
  // Too large an index ends here with the old moves already killed, and act does not run.
  if (static_cast<int>(_allTransform.size()) < index ||
      static_cast<int>(_allTargets.size()) < index)
    return;
  for (int car = 0; car < index; ++car) {
    const Handle<Node> node = _allTransform[car];
    // With index 3, car 0 takes slot 2, car 1 slot 1 and car 2 slot 0.
    const Handle<Node> slot = _allTargets[index - 1 - car];
    const auto box = node->Get<ChristmasView_GiftBox>();
    if (isAni) {
      if (box) box->Run();
      const auto move =
          TweenSequence(node)
              ->Append(TweenLocalMove(node, Snapped(slot->LocalPosition()), duration))
              ->Join(TweenRotateShortest(node, Positive(slot->LocalAngles()), duration));
      move->OnComplete({node, [box, act] {
                          // Idle comes before act, since act may start the next step, whose Run
                          // must not be overridden.
                          if (box) box->Idle();
                          if (act) act();
                        }});
      _allSeqs.push_back(move);
    } else {
      node->SetLocalPosition(slot->LocalPosition());
      node->SetLocalAngles(slot->LocalAngles());
    }
    if (box) box->SetData(car == 0);
  }
  // Cars past index are not moved; they only change to the empty look.
  for (int car = index; car < static_cast<int>(_allTransform.size()); ++car) {
    if (const auto box = _allTransform[car]->Get<ChristmasView_GiftBox>()) box->SetData(false);
  }
}

void ChristmasCars::ResetPos() {
  KillMoves();
  for (const auto& car : _allTransform) {
    if (car) car->SetLocalPosition(_originStartPosition);
  }
}

}  // namespace thornvale
