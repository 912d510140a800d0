#pragma once

#include <cstdint>
#include <vector>

#include "activities/scraps/scraps_battle_pass.h"
#include "ui/base_item.h"
#include "ui/layer_bases.h"

namespace engine {
class Tween;
}

namespace thornvale {

// Before the first level of a scraps pass: whether the paid row is bought, and its discount.
class ScrapsBattlePassView_PassPortStartItem : public baseObject {
 public:
  void SetData(const Ref<ScrapsBattlePassData>& data, int curLevel);

 private:
  Task<> StartScale(Handle<Node> go);
};

// One place of a scraps pass's track: the start (index 0) or a level, with its paid reward above,
// its free reward below, its node and the line to the next level.
class ScrapsBattlePassView_PassPortItem : public BaseItem {
 public:
  void SetData(const Ref<ScrapsBattlePassData>& data, int index, int curLevel,
               const Ref<ScrapsPaper_BpData>& localData, const Ref<ScrapsPaper_BpData>& nextData,
               bool& canGet, bool& isDiamond);
  void HideLastItemProcess();

 private:
  bool Reached() const;
  void ShowStart();
  bool ShowPayItem();
  bool ShowFreeItem(bool isSmall);
  bool ShowLine();
  void ShowProcess(bool isSmall);
  void Collect(ScrapsBattlePassRewardType type);
  void EarnPoints() const;

  int index = 0;
  int curLevel = 0;
  Ref<ScrapsPaper_BpData> localData;
  Ref<ScrapsPaper_BpData> nextData;
  Ref<ScrapsBattlePassData> battlePassData;
};

// After the last level of a scraps pass: its blind box, for the paid row.
class ScrapsBattlePassView_PassPortEndItem : public baseObject {
 public:
  void SetData(const Ref<ScrapsBattlePassData>& data, const Ref<ScrapsPaper_BpData>& lastData);

 private:
  bool Reached() const;
  void OnCollect();
  void Claim();

  Ref<ScrapsBattlePassData> battlePassData;
  Ref<ScrapsPaper_BpData> localEndData;
};

// A scraps pass's track, in its theme's templates.
class ScrapsBattlePassView : public BasePopup {
 public:
  void ShowTip();

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  Ref<ScrapsBattlePassData> PassOf(const Payload& arg) const;
  Handle<Node> LoadTemplate(const Handle<Node>& parent, const std::string& name);
  void Init();
  void RefreshData(bool isOpen);
  void InitDataAndItem();
  int SetProcessData();
  void SetItemAndEndData(bool isOpen);
  void ShowDailyTips();
  void ShowOverflowNotice();
  void HideTip();
  void EarnPoints();

  Injected<ScrapsBattlePassDataModule> dataModule;
  std::vector<Handle<ScrapsBattlePassView_PassPortItem>> passportItemList;
  std::vector<Ref<ScrapsPaper_BpData>> passportDataList;
  Ref<ScrapsBattlePassData> battlePassData;
  Handle<ScrapsBattlePassView_PassPortStartItem> passportStartItem;
  Handle<ScrapsBattlePassView_PassPortEndItem> passportEndItem;
  // The blind box's place, and where the template keeps it while the track is not drawn.
  Handle<Node> m_endRect;
  Handle<Node> m_endRectParent;
  Handle<Node> tipsViewObj;
  int curLevel = 0;
  Ref<engine::Tween> firstOpenTween;
  int64_t openTime = 0;
  bool isShowBuyPage = false;
};

// Sells a scraps pass's paid row; opened by the login's popups, it only shows it.
class ScrapsBattlePassPayRewardView : public BasePopup {
 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  void SetData(bool enterGame);
  void Buy();

  Ref<ScrapsBattlePassData> battlePassData;
  int64_t openTime = 0;
  bool isShowPop = false;
};

}  // namespace thornvale
