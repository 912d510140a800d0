#pragma once

#include <functional>

#include "modes/mine/mine_grid_data.h"
#include "ui/base_item.h"
#include "ui/drop_setting.h"

namespace thornvale {

class BaseRoleMineGridView;
class McAvatar;
using MineGridViewLookup = std::function<Handle<BaseRoleMineGridView>(MinePoint)>;
using MineGridClick = Callback<void(Ref<MineGridData>)>;

// One cell of the mine's grid: its cover while closed, tinted by whether it can be dug, what it
// holds once open, and the tool's highlight. Every kind shares one template.
class BaseRoleMineGridView : public BaseItem {
 public:
  static constexpr char kPath[] = "Prefab/UI/Mine/RoleMineGridView";

  void SetRootScale(float x, float y);
  void Init(Ref<MineGridData> mineGridData, MineGridClick callBack, MineGridViewLookup lookup);
  void RefreshTapStatus() { DoTapStatusChanged(_mineGridData->TapStatusInternal()); }
  void ActivityHighToolLight(bool activity);
  // The cell was dug: off with the cover, out with its dust, and its sides redrawn.
  void RoleMiningToSelf();
  // The role has reached the cell.
  virtual void RoleMoveToSelf() {}
  virtual void ShutDown();
  const Ref<MineGridData>& MineGridData() const { return _mineGridData; }

 protected:
  virtual void DoInitContain() {}
  virtual void DoTapStatusChanged(MineGridTapStatus tapStatus);
  virtual void InitCoverSprite();
  void SetCoverHint(const std::string& sprite, bool keepWhenMissing);
  Vec2 ScreenPosition() const;
  DropSetting CurrencyDrop(CurrencyType type, int count) const;

  Handle<Image> CoverIcon;
  Handle<Node> CoverRoot;
  Handle<Node> ContainRoot;
  Handle<Image> AssetsIcon;

 private:
  void InitContain();
  void RefreshSelfAndSurroundGridView();

  Ref<thornvale::MineGridData> _mineGridData;
  MineGridClick _callBack;
  MineGridViewLookup _getViewByPointFunc;
  bool _isContainSomething = false;
};

class NullRoleMineGridView final : public BaseRoleMineGridView {};

// Holds a currency, an item or a box, which flies out when the role walks onto the open cell.
class ItemRoleMineGridView final : public BaseRoleMineGridView {
 public:
  void RoleMoveToSelf() override;
  void ShutDown() override;

 protected:
  void DoInitContain() override;
  void DoTapStatusChanged(MineGridTapStatus tapStatus) override;

 private:
  MineAssets _cacheAssets;
};

class ExportRoleMineGridView final : public BaseRoleMineGridView {
 protected:
  void DoTapStatusChanged(MineGridTapStatus tapStatus) override;
};

class StorageRoleMineGridView final : public BaseRoleMineGridView {
 protected:
  void DoTapStatusChanged(MineGridTapStatus tapStatus) override;
};

class StoneRoleMineGridView final : public BaseRoleMineGridView {
 public:
  void Light(bool isLight);

 protected:
  void DoTapStatusChanged(MineGridTapStatus tapStatus) override;
  void InitCoverSprite() override;
};

// A character to talk to, with its mark until it has been talked to.
class NpcRoleMineGridView final : public BaseRoleMineGridView {
 public:
  Handle<McAvatar> GetMcAvatar() const;
  void ShutDown() override;

 protected:
  void DoInitContain() override;

 private:
  Handle<Node> _model;
  Ref<MineNpcData> _npc;
};

}  // namespace thornvale
