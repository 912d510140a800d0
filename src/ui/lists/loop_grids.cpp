/*
 * Runs rings of reused cells, with the drag, tap and snap logic in the base and the geometry in
 * the wheel and the strip. A drag moves the front cell, lays the others one step apart behind it
 * and lets CheckLoop carry cells from one end to the other, so _cells stays in shown order. Ending
 * a drag starts a short routine that settles the cells on a slot. On a wheel this also renews the
 * selection, and selecting a cell turns it to the second slot.
 */
#include "ui/lists/loop_grids.h"

#include "engine/base/clock.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/text.h"

namespace thornvale {
namespace {

constexpr float kSecondsPerSlot = 0.2f;
constexpr float kFullTurn = 360;

}  // namespace

Handle<Node> LoopGrids::AddCell(int) {
  if (!CellTemplate) return {};
  const Handle<Node> cell = Instantiate(CellTemplate, Viewport);
  cell->SetActive(true);
  cell->SetAnchoredPosition({0, 0});
  SetPlace(cell, _cells.empty() ? 0 : PlaceOf(_cells.back()) + Step());
  _cells.push_back(cell);
  return cell;
}

void LoopGrids::RemoveAllCell() {
  // AlignSelected reads _cells.front() after each frame, so it has to stop before the cells go.
  StopRoutines();
  for (; !_cells.empty(); _cells.pop_back()) _cells.back()->Destroy();
}

void LoopGrids::SelectCell(Handle<Node> cell) {
  if (std::ranges::count(_cells, cell) > 0) _selected = cell;
  TellCells(cell);
}

void LoopGrids::TellCells(Handle<Node> selected) {
  // Walks a copy, because a listener may add or move cells while it is told.
  for (const Handle<Node>& cell : std::deque(_cells)) {
    for (const auto& part : cell->GetAll<ISelectableCell>()) part->OnSelectChange(cell == selected);
  }
}

void LoopGrids::ShowIndex(Handle<Node> node, int index) {
  if (const auto label = node->GetInChildren<Text>()) label->SetText(std::to_string(index));
}

void LoopGrids::SetOffset(float place) {
  for (const Handle<Node>& cell : _cells) SetPlace(cell, std::exchange(place, place + Step()));
}

void LoopGrids::BringBackToFront(float place) {
  std::ranges::rotate(_cells, _cells.end() - 1);
  SetPlace(_cells.front(), place);
}

void LoopGrids::BringFrontToBack(float place) {
  std::ranges::rotate(_cells, _cells.begin() + 1);
  SetPlace(_cells.back(), place);
}

float LoopGrids::PointerPlace(const PointerEvent& event) const {
  return PlaceUnder(ScreenToLocal(Viewport, event.position));
}

void LoopGrids::OnPointerDown(PointerEvent&) { _pointerDown = true; }

void LoopGrids::OnPointerUp(PointerEvent& event) {
  // A drag has cleared the flag, so its release is not taken for a tap.
  if (!std::exchange(_pointerDown, false)) return;
  const float place = PointerPlace(event);
  const auto hit =
      std::ranges::find_if(_cells, [&](const auto& cell) { return Covers(cell, place); });
  if (hit == _cells.end() || *hit == _selected) return;
  SelectCell(*hit);
  OnSelectChange();
}

void LoopGrids::OnBeginDrag(PointerEvent& event) {
  _pointerDown = false;
  if (!CanDrag()) return;
  StopRoutines();
  // With the front at -30 and the pointer at 200 the grip is -230; at pointer 210 the front goes
  // to -20.
  _grip = PlaceOf(_cells.front()) - PointerPlace(event);
}

void LoopGrids::OnDrag(PointerEvent& event) {
  _pointerDown = false;
  if (!CanDrag()) return;
  SetOffset(PointerPlace(event) + _grip);
  // CheckLoop has put another cell in front, so the grip is measured anew.
  if (CheckLoop()) _grip = PlaceOf(_cells.front()) - PointerPlace(event);
}

void LoopGrids::OnEndDrag(PointerEvent&) {
  if (!_cells.empty()) StartRoutine(AlignGrid());
}

Task<> LoopGrids::AlignGrid() {
  const float start = PlaceOf(_cells.front());
  const float distance = SnapDistance();
  for (float time = 0; distance != 0 && time < kSecondsPerSlot; time += Clock::DeltaTime()) {
    const float left = 1 - time / kSecondsPerSlot;
    // Fast at first, then slowing: at half time `left` is 0.5 and 0.75 of the distance is done.
    SetOffset(start + distance * (1 - left * left));
    co_await NextFrame();
  }
  SetOffset(start + distance);
  OnSnapped();
}

float LoopCircleGrids::GetVectorAngle(Vec2 vector) {
  const float degrees = glm::degrees(std::atan2(vector.y, vector.x));
  return degrees > 0 ? degrees : degrees + kFullTurn;
}

float LoopCircleGrids::Travel(float from, float to) const {
  // The modulo also brings negative differences into range: with a step of -30, going from 90 to
  // 60 is 30, and from 60 to 90 is 330.
  return glm::mod(AngleStep < 0 ? from - to : to - from, kFullTurn);
}

void LoopCircleGrids::SetPlace(const Handle<Node>& cell, float place) {
  cell->SetLocalAngles({0, 0, std::remainder(place, kFullTurn)});
}

bool LoopCircleGrids::Covers(const Handle<Node>& cell, float place) const {
  return Travel(PlaceOf(cell), place) < std::abs(AngleStep);
}

float LoopCircleGrids::SnapDistance() const {
  float nearest = kFullTurn;
  for (const auto& cell : _cells) nearest = std::min(nearest, Travel(StartAngle, PlaceOf(cell)));
  const float slot = std::abs(AngleStep);
  // With slots of 30, a cell 10 past StartAngle goes back 10, and one 20 past goes on 10 to the
  // next slot.
  return glm::sign(AngleStep) * (nearest > slot / 2 ? slot - nearest : -nearest);
}

bool LoopCircleGrids::CheckLoop() {
  if (_cells.empty() || AngleStep == 0) return false;
  const float slot = std::abs(AngleStep);
  const float arc = (EndAngle - StartAngle) * glm::sign(AngleStep);
  float front = Travel(StartAngle, PlaceOf(_cells.front()));
  float end = Travel(StartAngle, PlaceOf(_cells.back()) + AngleStep);

  // Travel wraps at 360, which tells the two ends apart. With a step of -30 and StartAngle 90, a
  // front at 80 has travelled 10 and leaves a gap before it; at 100 it reads 350, so the gap to
  // look for is at the far end.
  if (front < end ? front <= 0 : end >= arc) return false;
  if (front < end) {
    for (; front > 0; front -= slot) BringBackToFront(PlaceOf(_cells.front()) - AngleStep);
  } else {
    for (; end < arc; end += slot) BringFrontToBack(PlaceOf(_cells.back()) + AngleStep);
  }
  // The first place among the viewport's children is left to its backdrop.
  for (int index = 1; const Handle<Node>& cell : _cells) cell->SetSiblingIndex(index++);
  return true;
}

void LoopCircleGrids::CheckSelect() {
  Handle<Node> candidate;
  for (const Handle<Node>& cell : _cells) {
    const float slots = Travel(StartAngle, PlaceOf(cell) + AngleStep / 2) / std::abs(AngleStep);
    // Half a step was added, so this accepts cells from half a slot before the second slot to half
    // a slot after.
    if (slots > 1 && slots < 2) candidate = cell;
  }
  if (std::exchange(_selected, candidate) != candidate) OnSelectChange();
}

void LoopCircleGrids::RemoveAllCell() {
  LoopGrids::RemoveAllCell();
  _selected = nullptr;
  OnSelectChange();
}

void LoopCircleGrids::SelectCell(Handle<Node> cell) {
  LoopGrids::SelectCell(cell);
  if (_selected && AngleStep != 0) StartRoutine(AlignSelected());
}

void LoopCircleGrids::OnPointerDown(PointerEvent& event) {
  LoopGrids::OnPointerDown(event);
  StopRoutines();
}

Task<> LoopCircleGrids::AlignSelected() {
  const float speed = std::abs(AngleStep) / kSecondsPerSlot;
  // The second slot is one step from StartAngle. With a step of -30 and the cell 90 along, `left`
  // is -30 + 90 = 60.
  float left = AngleStep - glm::sign(AngleStep) * Travel(StartAngle, PlaceOf(_selected));
  while (left != 0) {
    co_await NextFrame();
    // The clamp makes the last turn equal to what is left, so `left` reaches exactly 0 and the
    // loop ends.
    const float turn = Clamp(left, -speed * Clock::DeltaTime(), speed * Clock::DeltaTime());
    left -= turn;
    SetOffset(PlaceOf(_cells.front()) + turn);
    CheckLoop();
  }
}

Handle<Node> LoopCircleGridsCounterClockwise::AddCell(int index) {
  const Handle<Node> cell = LoopCircleGrids::AddCell(index);
  if (cell && cell->ChildCount() > 0) ShowIndex(cell->Child(0), index);
  return cell;
}

void LoopCircleGridsCounterClockwise::CheckSelect() {
  LoopCircleGrids::CheckSelect();
  TellCells(_selected);
}

void ArcListView::LateUpdate() {
  if (!Viewport) return;
  const float limit = std::min(std::abs(StartAngle), std::abs(EndAngle));
  for (const Handle<Node>& child : Viewport->Children()) child->SetActive(PlaceOf(child) <= limit);
}

Handle<Node> LoopScrollGridsHorizontal::AddCell(int index) {
  const Handle<Node> cell = LoopGrids::AddCell(index);
  if (cell) ShowIndex(cell, index);
  return cell;
}

bool LoopScrollGridsHorizontal::CheckLoop() {
  // Cells are tested first, because Step may read a CellTemplate that is not set. A step of 0 or
  // less could loop without end.
  if (_cells.empty() || Step() <= 0) return false;
  bool moved = false;
  for (; PlaceOf(_cells.front()) > 0; moved = true) {
    BringBackToFront(PlaceOf(_cells.front()) - Step());
  }
  for (; PlaceOf(_cells.back()) + Step() < Viewport->Size().x; moved = true) {
    BringFrontToBack(PlaceOf(_cells.back()) + Step());
  }
  return moved;
}

bool LoopScrollGridsHorizontal::Covers(const Handle<Node>& cell, float x) const {
  return x >= PlaceOf(cell) && x < PlaceOf(cell) + Step();
}

float LoopScrollGridsHorizontal::SnapDistance() const {
  // Cells at -30 and 70 give 30, since -30 is the nearest to the slot at 0.
  return -PlaceOf(
      std::ranges::min(_cells, {}, [this](auto& cell) { return std::abs(PlaceOf(cell)); }));
}

}  // namespace thornvale
