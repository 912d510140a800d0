/*
 * Runs a paged instruction popup in which the drag component owns the page position and the view
 * only follows it. The side buttons ask the drag to move, and its callback leads to refresh, which
 * redraws the buttons and the dots. Dots are made at each opening, one a page, and given up at
 * closing.
 */
#include "activities/ranking/views/act_instruction_pages.h"

#include "activities/gifts/views/gift_widgets.h"
#include "ui/view_kit.h"

namespace thornvale {

void ActPlantHarvestInstruction::InitUI() {
  _dot = Find("Dot");
  _actPlantHarvestDrag = Find<JouneryIntroduceDrag>("Pages");
  _leftBtn = Find("LeftBtn");
  _rightBtn = Find("RightBtn");
}

void ActPlantHarvestInstruction::onOpen(const Payload&) {
  OnClick("CloseBtn", {this, &ActPlantHarvestInstruction::onCloseBtnClicked});
  OnClick("LeftBtn", {this, &ActPlantHarvestInstruction::onLeftBtnClick});
  OnClick("RightBtn", {this, &ActPlantHarvestInstruction::onRightBtnClick});
  _actPlantHarvestDrag->DragCallback = {this, &ActPlantHarvestInstruction::onDrageCallback};
  _activityDotLst.clear();
  for (int page = 0; page < _actPlantHarvestDrag->Total(); ++page) {
    const auto dot = AddItem<ActivityGiftDotItem>(_countDotPath, _dot);
    dot->SetChoose(false);
    _activityDotLst.push_back(dot);
  }
  // Reset before the refresh, so that a reopened popup draws its dots and buttons from the reset
  // position, not from where it was left.
  _actPlantHarvestDrag->resetPosition();
  refresh();
}

void ActPlantHarvestInstruction::refresh() {
  SelfSetActive(_leftBtn, _actPlantHarvestDrag->CanLeft());
  SelfSetActive(_rightBtn, _actPlantHarvestDrag->CanRight());
  const int current = _actPlantHarvestDrag->CurrentIndex();
  for (size_t i = 0; i < _activityDotLst.size(); ++i)
    _activityDotLst[i]->SetChoose(static_cast<int>(i) == current);
}

void ActPlantHarvestInstruction::onLeftBtnClick() { _actPlantHarvestDrag->MoveData(1); }
void ActPlantHarvestInstruction::onRightBtnClick() { _actPlantHarvestDrag->MoveData(2); }
// Closes by its own name, not a fixed key, because the derived pages share this code.
void ActPlantHarvestInstruction::onCloseBtnClicked() { CloseView(getName()); }
void ActPlantHarvestInstruction::onDrageCallback(int) { refresh(); }

void ActPlantHarvestInstruction::onClose() {
  // Cleared before the base closes, so that a late report from the drag cannot refresh dots that
  // are already back in the pool.
  _actPlantHarvestDrag->DragCallback = {};
  BasePopup::onClose();
  // The base's closing has put the dots back in the pool.
  for (const char* button : {"CloseBtn", "LeftBtn", "RightBtn"}) OnClick(button, {});
  _activityDotLst.clear();
}

}  // namespace thornvale
