#pragma once

#include <vector>

#include "engine/render/sprite_renderer.h"
#include "tables/fwd.h"
#include "ui/base_item.h"

namespace engine {
class Collider;
}

namespace thornvale {

class CameraController;
class DropBuilding;

// Follows a finger that was put down on the cursor's colliders, and drags the cursor along; near
// the screen's edge the camera follows the finger.
class DropBuildingColliderHelper : public Component {
 public:
  void Init(Handle<DropBuilding> owner, std::vector<Handle<Collider>> touched);
  void Release();
  // Whether the pointer is on one of the cursor's colliders.
  bool ClickMe() const;
  // Starts a press where the pointer is.
  void SetDown();

 protected:
  void Update() override;

 private:
  void Drag();
  void FollowPointer();

  Handle<CameraController> _cameraController;
  Handle<DropBuilding> parent;
  std::vector<Handle<Collider>> colliders;
  bool downFlag = false;
  Vec3 oriMousePos{0, 0, 0};
  Vec3 oriPos{0, 0, 0};
  // Where on the map the building last followed the pointer to.
  Vec3 followedPointer{0, 0, 0};
};

// A building that hangs under the player's finger while it is placed: one marker for each cell of
// its footprint, green where the cell is free and red where not, and the building's own picture
// above them, slowly pulsing.
class DropBuilding : public baseObject {
 public:
  static constexpr char GreenTilePathName[] = "Atlas/Cursor%Cursor.green";
  static constexpr char RedTilePathName[] = "Atlas/Cursor%Cursor.red";

  // The marker sprites, loaded on first use.
  static Ref<Sprite> GreenTile();
  static Ref<Sprite> RedTile();

  // Ends a press on it.
  static void SetTapUp(Handle<DropBuilding> cursor);

  void InitTiles();
  // Lifts the sorting orders of the subtree above those of the map.
  void SetSortOrder(Handle<Node> tran);
  // Lets a finger on the cells or the picture drag it.
  void UpdateCollider2D();
  void UpdatePrefab(Vec3 worldPos);
  virtual void UpdatePrefab(Vec3i /*cellPos*/) {}
  virtual void SetTilePos(Vec3 pos);
  // Whether every marker is green.
  virtual bool SetTilesState();
  virtual bool SetTileState(Handle<Node> target);
  virtual void OnButtonTap() {}
  virtual void OnButtonDown(Vec3 targetPos) { SetTilePos(targetPos); }
  virtual void OnButtonUp() {}

  // Starts the pulse of the picture anew.
  void StartColorChange();
  // What the pulse fades.
  Handle<Node> colorAlphaTarget() const;

  // Hangs the picture so high above the cells it is carried over; the markers stay on them.
  void HangAbove(float height);

  Vec3 CurrentPos() const { return currentPos; }
  // The cell under the first marker: where the building stands.
  Vec3i AnchorCell() const;

 protected:
  Task<> ColorChange();
  // The cells of the footprint from the anchor, by the turn.
  std::vector<Vec3i> FootprintCells() const;
  bool MarkersAreFree() const;

  std::vector<Handle<Node>> tiles;
  Handle<Node> building;  // The marker object, shown until the picture is made.
  Handle<Node> BuildingGo;
  Ref<Ground_tile> cfgData;
  Vec3 currentPos{0, 0, 0};
  float lift = 0;  // How high the picture hangs above its cells, in world units.
  bool turnFlag = false;
  float targetA = 0.1f;
  Vec3i preRefeshCellPos{-9999, -9999, 0};
  Handle<DropBuildingColliderHelper> colliderHelper;
  Handle<Node> tempGo;  // The picture's copy that takes touches.

 private:
  void PlaceOverTheCells();
  Handle<Node> CopyPictureForTouches() const;
  std::vector<Handle<SpriteRenderer>> ShadowRenderers() const;

  Task<> _colorChange;
};

}  // namespace thornvale
