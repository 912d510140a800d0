#pragma once

#include <functional>
#include <vector>

#include "edit/drop_building.h"
#include "modes/merge/merge_game_const.h"

namespace thornvale {

struct Merge_Reward;

// The cursor under the finger while the next item is dragged: green where it may be dropped.
class MergeCursorBuilding : public DropBuilding {
 public:
  static constexpr char kAsset[] = "Prefab/cursorBuilding/mergeGameCursor11Building";
  static constexpr char GreenTilePathName[] = "Atlas/Cursor%Cursor.mergeGreen";
  static constexpr char RedTilePathName[] = "Atlas/Cursor%Cursor.mergeRed";

  static Ref<Sprite> GreenTile();
  static Ref<Sprite> RedTile();
  static Handle<MergeCursorBuilding> CreateOne(Ref<Merge_Reward> cfgData, float scale);
  static Handle<MergeCursorBuilding> simGo;

  void Init(Ref<Merge_Reward> mergeCfg, Ref<Ground_tile> groundCfgData, float scale);
  void UpdatePrefab(Vec3i cellPos) override;
  void SetTilePos(Vec3 pos) override;
  bool SetTileState(Handle<Node> target) override;

  float prefabScale = 1;
  Ref<Merge_Reward> mergeCfgData;
};

// The cursor under the finger while a skill is dragged: green where the skill may act.
class MergeCursorSkillItem : public DropBuilding {
 public:
  static constexpr char kAsset[] = "Prefab/cursorBuilding/mergeGameCursor11Skill";

  static Handle<MergeCursorSkillItem> CreateOne(int tp);
  static Handle<MergeCursorSkillItem> simGo;

  void Init(int tp);
  void SetTilePos(Vec3 pos) override;
  bool SetTileState(Handle<Node> target) override;

  float prefabScale = 1;
  MergeGameSkillItemType skillItemType = MergeGameSkillItemType::None;
  std::function<bool(Vec3i)> checkAction;
};

// The marker on an item's cell while a skill waits for the player to choose.
class MergeClickSkillItem : public DropBuilding {
 public:
  static constexpr char kAsset[] = "Prefab/cursorBuilding/mergeGameClick11Skill";
  static constexpr char ChooseTilePathName[] = "Atlas/Cursor%Cursor.mergeGreen2";

  static Ref<Sprite> ChooseTile();

  void Init(SkillItemState stp, Vec3i vector3);
  void SetTilePos(Vec3 pos) override;
  void SetSkillItemType(SkillItemState stp);
  bool SetTileState(Handle<Node> target) override;
  SkillItemState GetSkillItemState() const { return _skillItemState; }
  void SetStateOnly(SkillItemState stp) { _skillItemState = stp; }
  Vec3i CellPos() const { return vec3Int; }

 private:
  SkillItemState _skillItemState = SkillItemState::None;
  Vec3i vec3Int{0};
  Handle<SpriteRenderer> _sprite;
};

// The four neighbours around the cell picked for an exchange; those holding an item are lit.
class MergeGameExchangeSkillPanel : public Component {
 public:
  static Handle<MergeGameExchangeSkillPanel> CreateOne(Vec3i cellPos, Handle<Node> parent);
  // The order of a renderer once lifted above the map.
  static int GetOrderNum(int old);

  void Fields(auto& visit) { visit("OffsetTile", OffsetTile); }
  void Init(Vec3i cellPos);
  void SetSortOrder(Handle<Node> node);
  void Dispose();

  std::vector<Handle<Node>> OffsetTile;
};

// The markers of a skill mode, and what a tap on one of them does.
class MergeClickSkillMng : public RefCounted {
 public:
  static MergeClickSkillMng& Ins();

  Handle<MergeClickSkillItem> CreateOne(SkillItemState stp, Vec3i pos);
  Handle<MergeClickSkillItem> GetSkillItem(Vec3i pos) const;
  bool CurIsCleatState(Vec3i pos) const;
  // A first tap chooses the cell; a tap on the chosen cell clears it.
  void SetClearChooseSkillItem(Vec3i pos, SkillItemState state);
  // Two chosen cells swap their items.
  void SetExChangeSkillItem(Vec3i pos, SkillItemState state);
  void ClearSkillItemLst();
  int ExChangeNum() const { return exChangeNum; }
  const std::vector<Handle<MergeClickSkillItem>>& Markers() const { return allSkillItemsLst; }

 private:
  std::vector<Handle<MergeClickSkillItem>> allSkillItemsLst;
  int exChangeNum = 0;
};

}  // namespace thornvale
