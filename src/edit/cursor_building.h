#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "edit/drop_building.h"

namespace engine {
class Tween;
}

namespace thornvale {

class BuildingEvent;

// How the building in hand stands as it rises off the map: its size, its height above its cells
// and its turn.
struct RisePose {
  float scale = 1;
  float height = 0;
  Vec3 angles{0, 0, 0};
};

// The actions of the buttons that ride along with the cursor. Absent ones are not shown.
struct CursorButtons {
  Callback<> confirm;
  Callback<> cancel;
  Callback<> turn;
  Callback<> remove;
  Callback<> copy;
  bool isFarmBuilding = false;
};

// The building in the player's hand while it is being placed: at most one at a time. Confirming
// writes it into the world, which records the move; the cursor never talks to the server.
class CursorBuilding : public DropBuilding {
 public:
  struct Data {
    std::string sid;
    Vec3 pos;
    Vec3i realPos;
    bool deleteWhenCancel = false;
    bool isTurn = false;
  };

  // `realPos` is where the building stood, (0, 0, 0) for one that was not on the map.
  static Handle<CursorBuilding> CreateOne(int cid, const std::string& sid, Vec3 worldPos,
                                          Vec3i realPos, bool deleteWhenCancel,
                                          bool isTurnCreateOne = false, bool isTurn = false);
  // Whether a building is being made from the cursor just now.
  static bool IsCursorBuildingGeneral();
  static Handle<CursorBuilding> Current();
  // The shown cursor's cancel button, pressed.
  static void Recove();
  bool GetLastDeleteFlag() const { return deleteWhenCancel; }
  // Takes the cursor off the map, recording nothing.
  static void Remove();
  static void PutBackTheOneInHand();
  // Puts down the building in hand, where it may stand or back where it was, and picks up the one
  // at that place.
  static Handle<CursorBuilding> ChangeNewBuilding(Vec3 worldPos);

  void OnBuild();
  void OnCancel();
  // Sends the building back as a cancel does, also while a guide runs: for an editor that closes
  // with the building in hand.
  void PutBack();
  void OnRemove();
  // Back where it was, with no test of the place.
  void OnBuildinBack();
  // Whether a cancel can put it back where it was.
  bool IsCanCancel() const;
  void Turn();
  // Whether every cell under it takes the building.
  bool CanBuilding() const;
  bool SetTilesState() override;
  Data GetCurrentData() const;
  Ref<Ground_tile> GetCfgData() const { return cfgData; }

  void setBtnsAction(CursorButtons buttons);
  // The copy button's four arrows, in developer mode.
  void setBtnsActionExtention(Callback<> left, Callback<> right, Callback<> up, Callback<> down);
  static constexpr char btnNodeName[] = "Cur_Btns";

  // Shows the bar under `parent`.
  Handle<Node> AddBtnsPrefab(Handle<Node> parent);
  // Whether the store button is offered for this kind.
  bool SetRemoveBtnDisplay(Handle<Node> removeBtn) const;
  bool SetCopyBtnDisplay(Handle<Node> copyBtn) const;
  bool GetLeftBtnsPos(Vec3& btnPosX) const;
  static Handle<Node> FindChildRecursively(Handle<Node> parent, std::string_view childName);
  static void RemoveChilds(Handle<Node> parent);
  void SetConfirmBtnAble(bool flag, const std::string& btnName = "confirmBtn");
  void SetArrowBtnAble(bool flag, const std::string& btnName);

  void handleEvent(const EventObject& event) override;

 protected:
  void UpdatePrefab(Vec3i cellPos) override;
  void SetTilePos(Vec3 target) override;
  void OnButtonTap() override;
  void OnButtonDown(Vec3 targetPos) override;
  void OnButtonUp() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void Init(const std::string& sid, Ref<Ground_tile> row, Vec3 pos, Vec3i realPos,
            bool deleteWhenCancel, bool isTurn, bool isTurnCreateOne);
  void OnCencelBtnClick();
  void DoLiftCurveAnim();
  void Rise(const RisePose& pose);
  void SortInHand();
  void ShowRedCellsOverThePicture();
  void StillInHand();
  void RaiseCopyButton() const;
  void SetTurn();
  void SetBuildingEvent();
  std::optional<Vec3> GuideStartPosition() const;
  void ShowGuideArrow(Handle<Node> bar);
  Handle<Node> SpawnArt(Vec3i cellPos) const;
  void OnBombSetTilePos(const Ref<BuildingBoom_Data>& bomb, Vec3i cell);
  // Outlines the buildings that the bomb would reach, or takes the outline away.
  void ShowBombLight(bool isShow);
  Handle<Node> ButtonBar() const;
  bool PointerIsOnTheButtons() const;
  void KeepButtonsInView();
  std::optional<Rect> ButtonsBounds() const;
  Vec3 WithinReachOfTheCamera(Vec3 pos) const;
  void PlaceButtons(bool withStore);
  void UpdateBuffStatus();
  void LightBuffTargets(const Ref<FarmBuff_Data>& row);
  void HideBrightness();
  void ShowButtonsForGuide(Handle<Node> bar, bool withStore);

  std::string sid;
  Vec3i initPos{0, 0, 0};
  bool deleteWhenCancel = false;
  int _btnEntitySerialId = 0;
  // Where the building stood when its buttons were last brought into view.
  std::optional<Vec3> _buttonsSeenAt;
  Vec3i _preCellPos{0, 0, 0};  // Of the last move; (0, 0, 0) for none.
  std::vector<Handle<BuildingEvent>> _lastBeBombEvents;
  std::vector<Handle<BuildingEvent>> _lastBeBuffEvents;  // Lit as buff targets.
  std::optional<std::vector<int>> _buffCursors;          // The buff range markers shown.
  Callback<> cancelCb;
  Ref<Tween> _rise;
};

}  // namespace thornvale
