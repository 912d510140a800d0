#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/constants/c_const_enums.h"
#include "edit/cursor_building.h"
#include "engine/base/ordered_map.h"
#include "tables/fwd.h"
#include "ui/layer_bases.h"

namespace engine {
class Curve;
}

namespace thornvale {

class BuildingData;
class BuildingEditorPanelMoveArg;
class FarmGroundChooseItem;
class World;

// The island's edit mode. From the start a tap picks a building up, and each one that is put down
// or stored is sent at once; in storage mode the moved and stored buildings wait in one batch,
// which is saved or undone together, and the box of stored buildings is listed by type. Opened with
// the int 1, it only shows the island.
class dialog_edit : public BaseDialog {
 public:
  void ChangeEditMode(CConst::EditMode mode, bool isRefreshPanelDisplay = true);
  // For the box list's cells.
  void CreateCursorBuilding(const Ref<Ground_tile>& data, const std::string& sid, Vec3 defaultPos,
                            Vec3i buildingRealPos, bool isTurn, bool deleteWhenCancel = false);
  void RefesBuildingList();
  // Storage and recycle mode, where the box is open and building changes wait for one save.
  bool ShowsTheBox() const;
  Handle<Node> BuildingListContent() const;
  // The developer's catalogue of every kind of building.
  Handle<Node> OfflineBuildList() const;
  // Saves the batch; false when the box still holds buildings that must stand.
  bool OnBatchConfirmBtnClick();
  void OnBatchCancelBtnClick();
  // The back key, which does not close the dialog at once.
  void OnEscape() override;
  // For the painting list's cells: the one chosen, or none.
  void OnSelectGroundItem(Handle<FarmGroundChooseItem> item);
  void OnUnSelectGroundItem();

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  void BindEditEvents();
  void OnEditModeChanged(const EventObject& event);
  void OnTapBuilding(const EventObject& event);
  void OnTapBuildingInStorageMode(const EventObject& event);
  // Takes the building at the tapped cell off the map into a cursor at `position`; false when no
  // building stands there.
  bool LiftBuilding(Handle<World> world, Vec3 tapped, Vec3 position);
  void OnChangeBuilding(const EventObject& event);
  void OnTapBuildingInEraserMode(const EventObject& event);
  void OnBackBuildingChanged(const EventObject& event);
  void OnHasTempBuilding(const EventObject& event);
  void OnBuildingsOfBoxChanged();
  void InitCursorBuildingBtns();
  void Build();
  void ExitFromOneBuildingMode(bool isRefreshPandlDisplay = true);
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
  void OnOneBuildingCopyClick_Left();
  void OnOneBuildingCopyClick_Right();
  void OnOneBuildingCopyClick_Up();
  void OnOneBuildingCopyClick_Down();
  void CopyTowards(CopySide side);
  void TakeCopy(const Ref<Ground_tile>& row, Vec3i cell, bool isTurn);
  void OnBackBtnClick();
  // A ground or road brush is in hand.
  bool IsPainting() const;
  void LeaveEditMode();
  void HideSonPanel();

  void InitPanelSlides();
  void SetPanelDisplay();
  void ShowModeButtons(bool shown);
  void ShowCapture(bool shown);
  void MoveRoadEditPanel(bool isActivity, bool changedRoadModeBtnActivity);
  void MoveBuildingEditPanel(bool isActivity, bool changedBuildingModeBtnActivity);
  void MoveOfflineBuildingEditPanel(bool isActivity, bool changedBuildingModeBtnActivity);
  void ShadeWhileShown(const char* mask, bool changed, float duration, Callback<> afterSlide);
  void SlideIn(Handle<Node> panel);
  void SlideAway(Handle<Node> panel, Vec3 to, float duration, const Curve& ease);
  bool IsDraggingOutOfTheBox() const;
  void RefreshClearModeBtn();
  void ShowHint(CConst::EditMode mode);
  static const char* HintFor(CConst::EditMode mode);
  void ChangeBuildingModeBtnClick();
  // To storage or recycle mode, with the box's first tab.
  void OnChangeBatchBuildingModeBtnClick(CConst::EditMode mode);
  void clearModeBtnClick();
  void OnEraserButtonClick();
  void OnSkinButtonClick();
  void InitSkinButton();
  // The skin button's mark of skins not yet seen.
  void ShowSkinNewFlag();
  // To ground and road painting.
  void ChangeRoadModeBtnClick();
  void OnChooseGroundBtnClick(CConst::EditMode mode);
  void InitRoadListTab();
  void InitGrounpRoadList();
  void RefeshGroundList();
  void setRoadSelectTab(int index);
  void OnChangeGroundTypeSelect(int index);
  void InitRemoveRoadBtn();
  void OnCellClick(const Ref<Ground_tile>& data, CConst::EditMode onChooseMode);
  void ShowBrush(const Ref<Ground_tile>& data, CConst::EditMode mode);
  void HideBrush();
  void OnRoadConfirmClick();
  void OnRoadCancelClick();
  // Saves the painted tiles, or draws the island again from its records.
  void EndPainting(bool save);
  void OnHasTempRoad(const EventObject& event);
  // The question of a tool left with changes; its close button keeps them and the tool open.
  void AskToSave(const char* question, Callback<> save, Callback<> discard);
  void InitBuildingTab();
  void InitBuildingList();
  void OnChangeBuildingSelect(int index);
  void setBuildingSelectTab(int index);
  void InitBuildingRed();
  int GetBuildingAllCount(int select) const;
  // One tab's count, or all of them.
  void RefreshBuildingRed(std::optional<int> type = std::nullopt);
  void OnMessageClick();
  void OnCaptureClick();
  void ShowMessageCounts();
  bool GetExistNotRecoveryBuilding(std::vector<int>& buildingTypes) const;
  void JumpNotRecoverTag(const std::vector<int>& buildingTypes);
  void OnRecoveryBuildingBtnClick();

  // The designer tools, in developer mode; in dialog_edit_designer.cpp.
  void InitDesignerTools();
  void ShowDesignerTools(bool open);
  void OnExtendEditButtonClick();
  void OnBackExtendEditButtonClick();
  void OnOneBuildingSetKeyPoinClick();
  void OnOneBuildingCancleKeyPoinClick();
  void OnFillLockGridClick();
  void OnFindRegionClick();
  void OnCheckSameZoneButtonClick();
  void OnExportBuildingBtnClick();
  void OnSetBuildingOffsetBtnClick() {}
  void OnImportKeyPointButtonClick();
  void OnExportKeyPointButtonClick();
  void OnImportLockPointButtonClick();
  void OnExportLockPointButtonClick();
  void OnExchangeBuildingCidButtonClick();
  void OnShowResourceBtnClick();
  void OnSaveInitialMap(const Ref<BuildingData>&) {}
  void OpenKeyPointView();
  void FindBuilding();
  void FindBuildingInPanel();
  void AddTempItem();
  void CheckGrid();
  void GetAllCidByInstacneId(int instanceId);
  // The lock layer's cells by their "(x, y)", each with its region's index.
  OrderedMap<std::string, std::string> GetRegions() const;
  static int getMapIs(int instanceId);
  // The number typed into a designer field; none, after nothing, for one that is not a number.
  std::optional<int> DesignerNumber(const char* field) const;
  std::string DesignerText(const char* field) const;

  // The developer's building catalogue; in dialog_edit_catalogue.cpp.
  void OffLineModeBtnClick();
  void OnOffLineBtnClick(CConst::EditMode mode);
  void InitOfflineBuildingTab();
  void InitOffLineBuildingList();
  void RefesOffLineBuildingList();
  void setOfflineBuildingSelectTab(int index);
  void LabelOfflineTabs();
  void ReadyForOffline();
  void OnChangeOfflineBuildingSelect(int index);
  // One cell of the catalogue, from the template `scrollItemEditPath`.
  void AddCatalogueCell(const Ref<Ground_tile>& row, Handle<Node> content);

  int _findBuildCid = 0;
  std::vector<Vec3i> _findBuildCellPosList;
  int _findBuildingIndex = 0;
  std::vector<int> _tempItemList;
  std::vector<std::string> OFFLINE_TAG;
  OrderedMap<std::string, std::vector<Ref<Ground_tile>>> _offLineItemDic;
  int mLastInstanceId = 0;
  int offlineSelectBuildingIndex = 1;
  std::string scrollItemEditPath;
  Handle<Node> _OffLineTipText;

  CConst::EditMode currentMode = CConst::EditMode::Normal;
  CConst::EditMode lastMode = CConst::EditMode::Normal;
  int _editorMode = 0;
  bool hasBatchEdit = false;      // Buildings were changed since the last save.
  bool openOfflineMode = false;   // The developer's catalogue stands in for the box.
  int selectBuildingIndex = 1;    // The type whose stored buildings are listed.
  int selectGroundTypeIndex = 1;  // The ground list's tab.
  Handle<FarmGroundChooseItem> selectGroundItem;
  // Each side panel slides between where its template puts it and its target.
  Handle<BuildingEditorPanelMoveArg> _buildingEditorPanelMoveArg;
  Vec3 _buildingEditorPanelInitLocalPos{0, 0, 0};
  Vec3 _buildingEditorPanelTargetLocalPos{0, 0, 0};
  Vec3 _ModeBtnsPanelInitLocalPos{0, 0, 0};
  Vec3 _ModeBtnsPanelTargetLocalPos{0, 0, 0};
  Handle<BuildingEditorPanelMoveArg> _offlineBuildingEditorPanelMoveArg;
  Vec3 _offlineBuildingEditorPanelInitLocalPos{0, 0, 0};
  Vec3 _offlineBuildingEditorPanelTargetLocalPos{0, 0, 0};
  Handle<BuildingEditorPanelMoveArg> _roadEditPanelMoveArg;
  Vec3 _roadEditPanelInitLocalPos{0, 0, 0};
  Vec3 _roadEditPanelTargetLocalPos{0, 0, 0};
  Handle<CursorBuilding> _cursorBuilding;
};

}  // namespace thornvale
