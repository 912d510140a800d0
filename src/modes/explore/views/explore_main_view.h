#pragma once

#include <map>
#include <string>
#include <vector>

#include "modes/explore/explore_types.h"
#include "protos/fwd.h"
#include "ui/layer_bases.h"
#include "util/assets_entry.h"

namespace engine {
class RawImage;
class Slider;
}  // namespace engine

namespace thornvale {

class ExploreDataModule;
class ExploreEventView;
class ExploreSlotMachineData;
class ExploreWorldManager;
class FlySlotMachineGrid;
class IExploreDataNode;
class IExploreGrid;
class SlotMachineGridView;
class UGUISpriteAnimation;
struct ChestSlot;
struct Explore_Grid;
struct ExploreRollSlotMachine;

// The running expedition over the island: its world, the area's title, progress and time left, the
// slot-machine ring that rolls to each wave's result, the inventory where won rewards gather, and
// the sprint, skip, claim and close buttons.
class ExploreMainView : public BasePopup {
 public:
  static constexpr char WORLD_SCENE_PATH[] = "Prefab/Explore/ExploreWorldAssets";
  static constexpr Vec2 WORLD_ASSETS_POINT{1000, 0};

  // The price of a sprint to the end: the setting times every wave ahead but one, half to even.
  // A node that is passing this moment is no longer ahead.
  int GetExpendCurrency(CurrencyType currencyType,
                        const Ref<IExploreDataNode>& passing = nullptr) const;
  // The price per wave times the waves ahead but one, in single precision, half to even.
  static int SprintPrice(float perWave, size_t wavesAhead);
  // The turn, in degrees counter-clockwise, that lays a bolt drawn upwards from start to end.
  static float BoltAngle(Vec2 start, Vec2 end);
  int StartIndex() const { return _startIndex; }
  int TargetIndex() const { return _targetIndex; }
  int InventoryShowMaxValue() const { return static_cast<int>(_exploreInventoryGrid.size()) * 2; }
  const std::vector<Handle<FlySlotMachineGrid>>& FlyIcons() const { return _flySlotMachineGrids; }
  // The back key leaves as the close button does, claiming a finished expedition first.
  void OnEscape() override { OnCloseBtnClicked(); }

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void onClose() override;
  void subscribeEvents(EventSystem& events) override;

 private:
  // Opening and the buttons, in explore_main_view.cpp.
  void InitGrids();
  void InitTitle();
  void InitExploreAssets();
  Task<> TryCallServerWhenOpenMainView();
  Task<> InitExploreInventory();
  Task<> BindButtonsAfterASecond();
  void ShowSprintButtons(bool diamond, bool ticket, bool skip);
  void UpdateSprintBtn(bool isSprint);
  void UpdateProgress();
  void SetTimeValue(int value);
  void UpdateDi(const Ref<IExploreDataNode>& passing = nullptr);
  void OnNodeTouched(const EventObject& event);
  void UpdateTickets();
  bool IsCanClick();
  void ClearAll();
  void PlaceLinksOfNextNode();
  Ref<ExploreSlotMachineData> NextSlotMachine() const;
  Ref<ExploreEventView> EventView();
  Task<> OnDiSprintBtnClicked();
  Task<> OnEnSprintBtnClicked();
  Task<> OnSkipBtnClicked();
  Task<> OnInventoryBtnClicked();
  Task<> OnCloseBtnClicked();
  Task<> AskSprint(SprintType type);
  void OnAreaEntered();
  void OpenAreaBanner(const std::string& name);
  void OnEnterSprint(const EventObject& event);
  void OnExitSprint(const EventObject& event);
  void HideSprintButtonsWhenDone();

  // The roll and its links, in explore_main_view_roll.cpp.
  void InitLinkEffect();
  void OnExploreRoll(const EventObject& event);
  void GoldFlyToThis(bool isUIPosition, Vec2 target, int index, Callback<> callBack, int count);
  Task<> Roll(Ref<ExploreSlotMachineData> data, bool isStorage);
  bool RollHandle();
  Task<> PlayGridPackageEffect(bool isStorage, Ref<ExploreSlotMachineData> data,
                               Ref<IExploreGrid> package);
  Handle<UGUISpriteAnimation> CreateLinkEffect(const char* path);
  Task<> CreateDoubleLinkEffect(Ref<ExploreSlotMachineData> data, int index);
  Task<> CreateThreeLinkEffect(Ref<ExploreSlotMachineData> data, int index);
  Task<> PlayLinkEffect(Handle<UGUISpriteAnimation> animation);
  void PlaceDoubleLink(int index);
  void PlaceThreeLink(int index);
  void CreateEffect(int index, bool isCorner, Vec3 eulerAngles, Vec3 scale, Vec2 posOffset);
  Task<> PlayDrawLineEffect(int startIndex, std::vector<int> targetIndex);
  Vec3 GridPosition(int index) const;
  void RequireGridIndex(int index) const;

  // The reward icons, in explore_main_view_inventory.cpp.
  void CreateFlyReward(Vec2 startPos, Ref<Explore_Grid> gridData, const std::string& imageUrl);
  void CreateFlyReward(const std::vector<ChestSlot>& tuples, Ref<Explore_Grid> gridData);
  void CreateFlyRestingReward(Vec2 startPos, const std::string& imageUrl);
  void CreateFlyBox(Vec2 startPos, Ref<Explore_Grid> gridData, std::vector<AssetsEntry> assets);
  void TryDelFlySlotMachineICon();
  Vec2 GetInventoryRandomPoint();
  static Vec2 GetInventoryRandomPointFromTran(const Handle<Node>& slot);
  void FillFlyIconToInventoryGrid(const std::vector<Ref<protos::ExploreReward>>& rewards);
  void DropFlyIcons();

  Injected<ExploreDataModule> _explore;
  Handle<Text> _titleTex;
  Handle<Button> _closeBtn;
  Handle<Slider> _progressSlider;
  Handle<Text> _progressTex;
  Handle<Button> _diSprintBtn;
  Handle<Text> _diSprintTex;
  Handle<Button> _stSprintBtn;
  Handle<Text> _stSprintTex;
  Handle<Image> _stSprintImg;
  Handle<Node> _gridRoot;
  Handle<Node> _flyIconToSelfTarget;
  Handle<Node> _fightParent;
  Handle<RawImage> _worldPicture;
  Handle<Node> _inventoryParent;
  Handle<Button> _inventoryBtn;
  Handle<Button> _skipSprintBtn;
  Handle<Button> _closeBg;
  Handle<Node> _flyGoldTargetPoint;
  int _curSelectInventoryGridIndex = 0;
  std::map<int, int> _inventoryGridCountCache;
  std::vector<Handle<Node>> _exploreInventoryGrid;
  std::vector<Handle<SlotMachineGridView>> _grids;
  Ref<ExploreWorldManager> _exploreWorldManager;
  // The layer of the events that wait in the areas; it stands over this view while it is open.
  Ref<ExploreEventView> _eventView;
  int _startIndex = 0;
  int _targetIndex = 0;
  Handle<UGUISpriteAnimation> _doubleLinkGo;
  Handle<UGUISpriteAnimation> _threeLinkLineGo;
  Handle<UGUISpriteAnimation> _threeLinkCornerGo;
  std::vector<Handle<FlySlotMachineGrid>> _flySlotMachineGrids;
  Handle<Node> _worldAssets;
  int _timeValue = -1;
  Handle<Node> _flashObj;
  Handle<Node> _flashConnectObj;
  // A sprint request that is out takes no second press.
  bool _isSprintAsked = false;
  // Nor does a claim of the finds that is out: the second would find nothing left to collect.
  bool _isClaimAsked = false;
};

}  // namespace thornvale
