#pragma once

#include <string>

#include "ui/base_item.h"
#include "world/on_tap_down.h"

namespace engine {
class SpriteRenderer;
class Tween;
}  // namespace engine

namespace thornvale {

class MergeGameItemModel;

// The picture of one item on the merge board: a pooled building model on its cell, with its marks
// and the animations that the rules wait for.
class MergeGameItem : public baseObject {
 public:
  static Handle<MergeGameItem> GenerateOne(Vec3i cell, const Ref<MergeGameItemModel>& model);
  static void DestroyOne(const Handle<Node>& object);

  virtual void Init(const Ref<MergeGameItemModel>& model);
  const Ref<MergeGameItemModel>& Model() const { return model; }
  // Remembers where it rests, after ending its tweens.
  void SetDefaultInfo();
  void OnTapDown();
  Ref<Tween> Move(Vec3 worldPos, Callback<> cb);
  Ref<Tween> MergeMove(Vec3 worldPos, Callback<> cb);
  // Leans toward the cell where it would merge.
  void PlayAdvanceMergeAnim(Vec3i targetCell);
  void StopAnim();
  // The bob and pulse of an item that merges no further.
  void DoMaxAnim();
  int EntityId() const { return _entityId; }

  Vec3 originalPosition{0};
  Vec3 originalScale{1};

 protected:
  Ref<MergeGameItemModel> model;

 private:
  void PlayBirth();
  void CheckMarks();
  void AddMaxEffect();
  void ShowMark(Handle<SpriteRenderer>& mark, Ref<Tween>& hide, const std::string& sprite,
                const char* name);
  void SortForCurrentCell();
  void FlashWhite();
  void SetAlpha(float alpha);
  void BindTap();

  Handle<SpriteRenderer> maxSpt;
  Handle<SpriteRenderer> levelSpt;
  // The pending hides of the two marks.
  Ref<Tween> _maxHide, _levelHide;
  int _entityId = 0;
};

class McAvatar;

// The picture of a piece that walks to a free neighbour each turn and, walled in, dies into the
// next of its chain. No piece of this board walks, so none is made; the rules still ask for it.
class MergeGameMoveItem : public MergeGameItem {
 public:
  static constexpr char MoveAnimName[] = "MoveState";
  static constexpr char DeadAnimName[] = "DeathState";
  static constexpr float DeadEffTimes = 2;

  void Init(const Ref<MergeGameItemModel>& model) override;
  // Plays the death and gives how long it lasts, in seconds; `cb` runs at its end.
  float DeadAnim(Callback<> cb);

 private:
  void Face(Vec3i offset);
  void OnMove(const EventObject& event);

  Handle<Node> role;
  Handle<McAvatar> mcAvatar;
};

// The effects of the board that outlast the pieces they came from.
class MergeGameEffect : public RefCounted {
 public:
  static MergeGameEffect& Ins();
  void AddDeadEff(Vec3 pos);

 private:
  Handle<Node> _effParentNode;
};

// Takes the taps on an item's picture for it.
class MergeGameItemOnTapDown : public OnTapDown {
 public:
  void SetParent(Handle<MergeGameItem> item);
  void OnMyMouseDown() override;
  void OnMyLongMouseDown() override {}

  Handle<MergeGameItem> parent;
};

// Puts the flash material on a sprite for a moment, and its own back after.
class MergeGameFlashWhite : public Component {
 public:
  static constexpr char materialPath[] = "Material/ColorAdjustEffect";

  void SetWhite();
  void SetDufault();

 private:
  Ref<Material> defaultMaterial;
  bool _remembered = false;
};

// The reward icon of an item over the interface; kept for the board's end.
class MergeRewardCreatMng : public RefCounted {
 public:
  static constexpr char _rewardIconPath[] = "Prefab/SystemPrefab/MergeGameSys/MergeGameRewardIcon";

  Handle<Node> CreatRewardUI(Vec3i cell, const Ref<MergeGameItemModel>& model, Handle<Node> root);
};

}  // namespace thornvale
