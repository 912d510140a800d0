#pragma once

#include <deque>

#include "core/prelude.h"
#include "engine/input/pointer_event.h"
#include "engine/scene/node.h"

namespace thornvale {

// A component of a cell that shows whether the cell is selected.
class ISelectableCell {
 public:
  virtual ~ISelectableCell() = default;
  virtual void OnSelectChange(bool selected) = 0;
};

// An endless ring of cells that is dragged round: cells that leave at one end come back at the
// other. A tap selects a cell, and after a drag the nearest cell snaps onto a slot.
//
// A place on the ring is one number: an angle on a wheel, an x on a strip.
class LoopGrids : public Component,
                  public PointerDownHandler,
                  public PointerUpHandler,
                  public DragHandler {
 public:
  Handle<Node> Viewport;
  Handle<Node> CellTemplate;
  int CellCountPerPage = 0;
  Callback<> OnSelectChange;

  void Fields(auto& visit) {
    visit("Viewport", Viewport);
    visit("CellTemplate", CellTemplate);
    visit("CellCountPerPage", CellCountPerPage);
  }

  // None without a template.
  virtual Handle<Node> AddCell(int index);
  virtual void RemoveAllCell();
  virtual void SelectCell(Handle<Node> cell);
  Handle<Node> SelectedCell() const { return _selected; }
  // In the order in which they are shown.
  const std::deque<Handle<Node>>& Cells() const { return _cells; }
  bool CanDrag() const { return !_cells.empty() && std::ssize(_cells) > CellCountPerPage; }
  // Puts the front cell there and the others behind it.
  void SetOffset(float place);
  // Moves cells into a gap at either end; says whether any moved.
  virtual bool CheckLoop() = 0;

  void OnPointerDown(PointerEvent& event) override;
  void OnPointerUp(PointerEvent& event) override;
  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;

 protected:
  virtual float Step() const = 0;
  virtual float PlaceOf(const Handle<Node>& cell) const = 0;
  virtual void SetPlace(const Handle<Node>& cell, float place) = 0;
  virtual float PlaceUnder(Vec2 viewportPoint) const = 0;
  virtual bool Covers(const Handle<Node>& cell, float place) const = 0;
  // How far the cells must move for the nearest to stand on a slot.
  virtual float SnapDistance() const = 0;
  virtual void OnSnapped() {}

  void BringBackToFront(float place);
  void BringFrontToBack(float place);
  void TellCells(Handle<Node> selected);
  static void ShowIndex(Handle<Node> node, int index);

  std::deque<Handle<Node>> _cells;
  Handle<Node> _selected;

 private:
  float PointerPlace(const PointerEvent& event) const;
  Task<> AlignGrid();

  bool _pointerDown = false;
  float _grip = 0;  // From the pointer to the front cell, during a drag.
};

// A wheel laid out clockwise, with a negative step. Its cells are turned about the viewport's
// centre; the one in the second slot is the selection.
class LoopCircleGrids : public LoopGrids {
 public:
  float AngleStep = 0;
  float StartAngle = 0;
  float EndAngle = 0;

  void Fields(auto& visit) {
    LoopGrids::Fields(visit);
    visit("AngleStep", AngleStep);
    visit("StartAngle", StartAngle);
    visit("EndAngle", EndAngle);
  }

  // From the positive x axis, above 0 and up to 360.
  static float GetVectorAngle(Vec2 vector);

  void RemoveAllCell() override;
  void SelectCell(Handle<Node> cell) override;
  bool CheckLoop() override;
  // Selects the cell that stands in the second slot.
  virtual void CheckSelect();
  void OnPointerDown(PointerEvent& event) override;

 protected:
  float Step() const override { return AngleStep; }
  float PlaceOf(const Handle<Node>& cell) const override { return cell->LocalAngles().z; }
  void SetPlace(const Handle<Node>& cell, float place) override;
  float PlaceUnder(Vec2 point) const override { return GetVectorAngle(point) - 90; }
  bool Covers(const Handle<Node>& cell, float place) const override;
  float SnapDistance() const override;
  void OnSnapped() override { CheckSelect(); }

 private:
  // How many degrees, from 0 up to 360, lie between two angles in the direction of the step.
  float Travel(float from, float to) const;
  Task<> AlignSelected();
};

// The same with a positive step. Its cells are numbered, and hear of every selection.
class LoopCircleGridsCounterClockwise : public LoopCircleGrids {
 public:
  Handle<Node> AddCell(int index) override;
  void CheckSelect() override;
};

// A wheel that hides what has turned past its arc.
class ArcListView : public LoopCircleGrids {
  void LateUpdate() override;
};

// A strip of numbered cells from left to right.
class LoopScrollGridsHorizontal : public LoopGrids {
 public:
  float cellSize = 0;  // The template's width unless given.

  void Fields(auto& visit) {
    LoopGrids::Fields(visit);
    visit("cellSize", cellSize);
  }

  Handle<Node> AddCell(int index) override;
  bool CheckLoop() override;

 protected:
  float Step() const override { return cellSize != 0 ? cellSize : CellTemplate->Size().x; }
  float PlaceOf(const Handle<Node>& cell) const override { return cell->AnchoredPosition().x; }
  void SetPlace(const Handle<Node>& cell, float x) override { cell->SetAnchoredPosition({x, 0}); }
  float PlaceUnder(Vec2 point) const override { return point.x; }
  bool Covers(const Handle<Node>& cell, float x) const override;
  float SnapDistance() const override;
};

}  // namespace thornvale
