#pragma once

#include "core/constants/c_const_enums.h"
#include "edit/cursor_building.h"
#include "tables/fwd.h"
#include "ui/layer_bases.h"

namespace thornvale {

// The island's edit mode: a tap picks a building up, and each one that is put down, turned or
// stored is sent at once. Opened with the int 1, it only shows the island.
class dialog_edit : public BaseDialog {
 public:
  void ChangeEditMode(CConst::EditMode mode);

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  void OnTapBuilding(const EventObject& event);
  void OnTapBuildingInStorageMode(const EventObject& event);
  void OnChangeBuilding(const EventObject& event);
  void CreateCursorBuilding(const Ref<Ground_tile>& data, const std::string& sid, Vec3 defaultPos,
                            Vec3i buildingRealPos, bool isTurn);
  void InitCursorBuildingBtns();
  void Build();
  void ExitFromOneBuildingMode();
  void OnOneBuildingConfirmClick();
  void PlaceAndTakeTheNext(const Ref<Ground_tile>& row, const CursorBuilding::Data& data,
                           const std::string& nextSid);
  Vec3i NeighbouringBlock(const Ref<Ground_tile>& row, Vec3i origin, bool isTurn) const;
  bool newPosCanBuild(const Ground_tile& buildingCfg, Vec3i newPos) const;
  void OnOneBuildingCancelClick();
  void OnOneBuildingTurnClick();
  void OnOneBuildingRemoveClick();
  enum class CopySide { Left, Right, Up, Down };
  void OnOneBuildingCopyClick();
  void CopyTowards(CopySide side);
  void TakeCopy(const Ref<Ground_tile>& row, Vec3i cell, bool isTurn);
  void OnBackBtnClick();
  void HideSonPanel();

  CConst::EditMode currentMode = CConst::EditMode::Normal;
  CConst::EditMode lastMode = CConst::EditMode::Normal;
  int _editorMode = 0;
  bool hasBatchEdit = false;  // Buildings were changed since the last save.
  Handle<CursorBuilding> _cursorBuilding;
};

}  // namespace thornvale
