#pragma once

#include <map>
#include <string>
#include <vector>

#include "activities/lottery/pointing_hand.h"
#include "protos/fwd.h"
#include "tables/FaneActivity.h"
#include "ui/layer_bases.h"
#include "util/assets_entry.h"

namespace engine {
class Tween;
}

namespace thornvale {

class IFaneActivityDataImpl;

// The old fane's floor: the player picks a tile and pays a hammer for it, the hammer strikes, and
// an item whose every tile is broken comes out: a relic flies to its place on one of the two
// pillars, anything else drops to its counter. A finished floor pays what it still hid and the
// stages reached, and the next floor follows after its interlude.
class FaneActivityView : public BasePopup {
 public:
  static constexpr char FaneActivityView_cellItem_1[] =
      "Prefab/UI/FaneActivity/FaneActivityView_cellItem_1";
  static constexpr char FaneActivityView_cellItem_2[] =
      "Prefab/UI/FaneActivity/FaneActivityView_cellItem_2";
  static constexpr char faneActivityView_StageItemPath[] =
      "Prefab/UI/FaneActivity/FaneActivityView_StageItem";
  static constexpr float kCellSide = 128;
  // Presses of the close button during a sequence that give it up.
  static constexpr int kClosePressesThatGiveUp = 30;

  // The cell id of child `index` of a board `rows` cells across: "a_b" for index b × rows + a.
  static std::string CellId(int index, int rows);
  // The share of the stage bar for c of n stages paid.
  static float StageBar(int paid, int stages);
  // The strip's spacing between n stages.
  static int StageSpacing(int stages);

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void subscribeEvents(EventSystem& events) override;
  void onClose() override;

 private:
  using Reply = Ref<protos::OpenGridFaneActivity_S>;

  Ref<FaneActivity_GameLevel> Level() const;
  void RedrawAll(bool isNeedAddItem);
  void RefreshGridInfo(bool isNeedAddItem);
  void ShowCell(Handle<Node> cell, const std::string& id, bool isNeedAddItem);
  void RefreshBg(bool isNeedAddItem);
  void RefreshPillarInfo(bool isNeedAddItem);
  void RefreshPillarInfo2(const std::vector<AssetsEntry>& pieces, bool isNeedAddItem,
                          Handle<Node> pillar, Handle<Node> background);
  void RefreshStageRewardInfo(bool isNeedAddItem);
  void ShowStage(Handle<Node> parent, const FaneActivity_Stage& stage, bool paid);
  void CostRefresh();
  void FirstVisit();
  void OnCellClicked(Handle<Node> cell, std::string id);
  Ref<protos::Assets> CompletedBy(const std::string& id) const;
  Task<> Strike(Handle<Node> cell, Ref<protos::Assets> found);
  void OnOpened(const EventObject& event);
  void OnRefused();
  void EndRefusedCell();
  void ShowGridReward(Reply reply);
  Task<> RevealFound(Reply reply);
  Task<> FlyOnlyFaneItemAni(int faneItemId);
  void DropFrom(Handle<Node> from, const protos::Assets& item);
  Task<> ShowRemainReward(Reply reply);
  Task<> BreakCover(Handle<Node> cell, std::string id, float after, bool drop);
  bool StagesShown(const Reply& reply) const;
  Task<> InterludeAni(Reply reply);
  void ShowStageAward(Reply reply);
  Task<> InterludeAni2(Reply reply);
  void NextOrClose(bool redraw);
  void SetIsplayEffect(bool value);
  void ShowCostItemInfo();
  void OnCloseClicked();
  Handle<Node> CellNode(const std::string& id) const;
  Handle<Node> CellItem(const Handle<Node>& cell) const;
  Handle<Node> PillarItemOf(int cid) const;

  Ref<IFaneActivityDataImpl> _faneActivitytDataModule;
  Ref<protos::FaneDataBean> faneBean;
  Ref<FaneActivity_Data> faneActivity_DataConfig;
  int costId = 0;
  std::map<std::string, Ref<protos::Assets>> faneActivityGridHaveItemDataList;
  bool isplayEffect = false;
  int rongcuoIndex = 0;
  Handle<Node> curSetGridItem;
  std::string curSetGridItemGridStr;
  Reply openGridFaneActivity_S;
  bool isPostGet = false;
  bool isChuiZiAniFinish = false;
  // The server refused the cell being opened.
  bool isRefused = false;
  Ref<engine::Tween> _sequence;
  Ref<engine::Tween> _bg4Timer;
  PointingHand _hand;
};

}  // namespace thornvale
