#pragma once

#include <optional>

#include "modes/mine/mine_data_module.h"

namespace thornvale {

// A tool item in the player's hand. It acts only on a cell that could be dug, and spends its item
// only once it knows which cells it opens.
class BaseMineTool : public IMineTool {
 public:
  BaseMineTool(int id, thornvale::MineToolType type) : _id(id), _type(type) {}

  int Id() const override { return _id; }
  // While a use waits for the server; a second use is refused meanwhile.
  bool IsInHand() const override { return _isInHand; }
  thornvale::MineToolType MineToolType() const override { return _type; }
  Task<MineToolUse> TryUseTool(MinePoint selectPoint) override;
  void Dispose() override { _isInHand = false; }

  virtual bool RoleMoveToTarget() const = 0;
  virtual void SelectInitialize() {}
  virtual bool GetOnlyTriggerOnCanUnlockGrid() const { return true; }
  // The cells the tool would open, in the order they open.
  virtual MinePath GetTargetPoint(MinePoint selectPoint, MinePoint rolePoint) const = 0;

  // Neither stone nor open.
  static bool IsCanDestroy(const Ref<MineGridData>& cell);

 protected:
  static Ref<IMineDataModule> Mine();
  static void KeepIfDestroyable(MinePath& targets, MinePoint point);

 private:
  int _id;
  thornvale::MineToolType _type;
  bool _isInHand = false;
};

// Opens the cell and everything within two steps of it.
class BombMineToolImpl final : public BaseMineTool {
 public:
  explicit BombMineToolImpl(int id) : BaseMineTool(id, MineToolType::Bomb) {}
  bool RoleMoveToTarget() const override { return true; }
  void SelectInitialize() override;
  MinePath GetTargetPoint(MinePoint selectPoint, MinePoint rolePoint) const override;
};

// Drills three cells straight on from a role that stands beside the cell.
class BroachMineToolImpl final : public BaseMineTool {
 public:
  explicit BroachMineToolImpl(int id) : BaseMineTool(id, MineToolType::Broach) {}
  bool RoleMoveToTarget() const override { return true; }
  void SelectInitialize() override;
  MinePath GetTargetPoint(MinePoint selectPoint, MinePoint rolePoint) const override;
};

namespace MineToolsFactory {
// Throws for an item that is no mine tool.
Ref<BaseMineTool> CreateToolByItem(int itemId);
// Null for MineToolType::None.
Ref<BaseMineTool> CreateMineToolByMineToolType(int itemId, MineToolType type);
}  // namespace MineToolsFactory

}  // namespace thornvale
