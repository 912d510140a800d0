#pragma once

#include <string>
#include <vector>

#include "activities/battle_pass/battle_pass_data.h"
#include "tables/fwd.h"
#include "ui/base_item.h"
#include "ui/layer_bases.h"

namespace engine {
class Tween;
}

namespace thornvale {

class BattlePassDataModule;
class IStorageService;

// Before the first level: whether the paid row is bought, and its price.
class BattlePassView_PassPortStartItem : public baseObject {
 public:
  void SetData(const Ref<BattlePassData>& data);
};

// One place on the track: the start (index 0) or a level, with its paid reward above, its free
// reward below, the node between them and the line to the next level.
class BattlePassView_PassPortItem : public BaseItem {
 public:
  // Draws the place; says whether a reward of it can be taken now, and whether its level can be
  // bought.
  void SetData(const Ref<BattlePassData>& data, int index, int curLevel,
               const Ref<BattlePass_Data>& localData, const Ref<BattlePass_Data>& nextData,
               bool& canGet, bool& isDiamond);

 private:
  bool Reached() const;
  void ShowStart();
  bool ShowPayItem();
  bool ShowFreeItem(bool isSmall);
  bool ShowLine();
  void ShowProcess(bool isSmall);
  void ClaimPaid();
  void ClaimFree(bool isSmall);
  void DiamondHandler(int needConsumeDiamond);

  int index = 0;
  int curLevel = 0;
  Ref<BattlePass_Data> localData;
  Ref<BattlePass_Data> nextData;
  Ref<BattlePassData> battlePassData;
};

// After the last level: the final reward of the paid row.
class BattlePassView_PassPortEndItem : public baseObject {
 public:
  void SetData(const Ref<BattlePassData>& data, const Ref<BattlePass_Data>& lastData);

 private:
  bool Reached() const;
  void OnCollect();
  void OnRewardIcon();
  void Claim();

  Ref<BattlePassData> battlePassData;
  Ref<BattlePass_Data> localEndData;
};

// The battle pass's track of levels, from the start to the final reward.
class BattlePassView : public BasePopup {
 public:
  void ShowTip();

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;
  // The back key closes the rules over the track first, as their own close does.
  void OnEscape() override;

 private:
  void RefreshData(bool isOpen);
  void InitDataAndItem();
  int SetProcessData();
  void SetItemAndEndData(bool isOpen);
  void ShowFirstOpenTips();
  void HideTip();
  void SwitchArt();
  void OpenScura();

  Injected<BattlePassDataModule> dataModule;
  Injected<IStorageService> storageService;
  Ref<BattlePassData> battlePassData;
  Handle<BattlePassView_PassPortStartItem> passportStartItem;
  Handle<BattlePassView_PassPortEndItem> passportEndItem;
  std::vector<Handle<BattlePassView_PassPortItem>> passportItemList;
  std::vector<Ref<BattlePass_Data>> passportDataList;
  int curLevel = 0;
  Ref<engine::Tween> firstOpenTween;
  Handle<Node> startItemBg;
};

}  // namespace thornvale
