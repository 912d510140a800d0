#pragma once

#include "ui/base_item.h"

namespace thornvale {

class CWorldController;
class World;

// Owns the map, starts and ends everything that lives on it, and decides what a touch on it means.
class WorldController : public baseObject {
 public:
  // Null before the first island.
  static Handle<WorldController> Instance();
  // Makes "[World Controller]", which outlasts scenes, and initializes it.
  static Handle<WorldController> Create();

  void Initialize();
  void ClearCache();
  // Draws the island from the data modules, then runs Ready.
  Task<> RefreshWorld(bool isOtherUserFarm);
  Task<> Ready(bool isOtherUserFarm);
  void OnDispose();
  void BindAllEvent();
  void handleEvent(const EventObject& event) override;

  void RegisterTouchEvent();
  void RegisterTap();
  void RegisterMove();
  void RegisterLongPress();
  void UnRegisterTouchEvent();
  // Act as if the player had touched that world position.
  void OnTap(Vec3 point);
  void OnLongPress(Vec3 point);
  void OnTapBuilding(Vec3 point);
  void OnEditBuilding(Vec3 point);
  // With `DoLockActionFlag`, a region that can be opened also tells how.
  bool IsLockTile(Vec3 point, bool DoLockActionFlag = true);
  // Whether the guide refuses a tap on the cell.
  bool CheckGuide(Vec3i cell);
  static void TipUnCompleteTask();
  // The editor's events for a touch on a tile or on the building in hand.
  void OnTapTile(Vec3 point);
  void OnChangeGround(Vec3 point);
  void OnBuildingMove(Vec3 point);
  void OnChangeChooseBuilding(Vec3 point);

  Handle<World> WorldMap;
  bool isRoadMove = false;  // A road is being dragged, so the camera stays.

 private:
  void OnDown(Vec3 point);
  void OnPreTab(Vec3 point);
  void OnMove(Vec3 cameraTarget, Vec2 focus, Vec3 point);
  void OnUpCallBack();
  void DispatchTap(Vec3 point);
  void ReportBuildingTap(Vec3i cell);
  bool IsLockedToTaps(Vec3 point, bool answer);
  void TapLockedGround(Vec3 point);
  bool OpenUnlockNotice(Vec3i cell);
  void TapEmptyGround(Vec3 point);
  bool TapWithGroundTool(Vec3 point);
  void TapBuilding(Vec3 point);
  void TapBuildingWhileEditing(Vec3 point);
  void PutBack(Vec3 point);
  void ReportLongPress(Vec3 point);

  Handle<CWorldController> _worldC;
};

}  // namespace thornvale
