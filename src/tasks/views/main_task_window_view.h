#pragma once

#include <map>
#include <string>
#include <vector>

#include "tasks/views/main_task_window_param.h"
#include "ui/layer_bases.h"
#include "util/assets_entry.h"

namespace engine {
class Animator;
class Text;
class Tween;
}  // namespace engine

namespace thornvale {

class BuildingData;
class CommonView;
struct BuildingLock_tile;
struct MainTask_Data;

// The small window beside the task strip: the task's title with its target, the target's icon and
// progress, one reward, and for some kinds the materials that the target costs. Its target leads
// to where the task is worked on. It follows the strip, and closes by itself after a while.
class MainTaskWindowView : public BaseHudCurrency {
 public:
  static constexpr char OPEN_NAME[] = "UI_MainTaskWindow_OnOpen";
  static constexpr char CLOSE_NAME[] = "UI_MainTaskWindow_OnClose";

  void CloseWindow2();
  // Beside the strip: the offset for the screen's width, less a notch's, and the strip's anchor.
  static Vec2 OffsetBesideTheStrip();
  static float StripAnchorX();
  // The go-to of a plain target, and that of a resource target.
  void OnFindBtnClicked(int id);
  void OnFindBtnClicked2(int id);

 protected:
  void InitUI() override;
  void onOpen(const Payload& param) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnLateUpdate() override;
  void onClose() override;

 private:
  struct MaterialRow {
    Handle<Node> root;
    Handle<Button> area;
    Handle<Image> icon;
    Handle<Text> count;
    Handle<Button> magnifier;
    Handle<Node> tick;
    Handle<Node> spine;
  };
  // One cost: what it is, what is needed and owned, and what a tap asks for.
  struct Cost {
    AssetsEntry asset;
    int need = 0;
    int owned = 0;
    int tapCount = 0;
    // Compared with owned for the hand and the magnifier.
    int handNeed = 0;
  };
  enum class RowKind { Repair, Upgrade, Produce };

  void SetXYOffset();
  void FindNodes();
  Vec2 Placement(bool withActivityOffset) const;
  float RowShift(Handle<Node> anchor) const;
  float AnchorX() const;
  void followPos();
  void FillPanel();
  bool DrawTargets();
  void DrawReward();
  void LayOut(bool hideFormual);
  void ShowTitle();
  void PlayOpen();
  Task<> ShowHandLater(float seconds);
  void CreateTarget2(int id, int index);
  void CreateResTarget2(int id, int index, bool hideformual);
  std::string ResourceIcon(int id) const;
  void ShowProgress();
  void onClose2();
  void CloseWindow();
  void CloseWhenLetGo();
  void GoByItself();
  void ShutForTheStrip();
  // A card that has just taken the place of one that the strip shut stays deaf for a moment: a
  // click meant for the card before would otherwise lead to this card's task.
  bool TakesPress() const;
  bool OpenedByATapOnItsCell() const;
  Handle<Animator> OpeningAnimator() const;
  float OpeningSeconds() const;

  // The go-to wiring and its actions.
  void SetFindBtn(int index, int id, Handle<Node> area);
  void SetFindBtn2(int index, int id, Handle<Node> area);
  void ClearGoTo(Handle<Node> area);
  void WireMagnifiers(Handle<Node> area, Callback<> goTo);
  Callback<> ResourceGoTo(int id);
  static bool IsShortcut(const MainTask_Data& row);
  void OnShowHandScraps();
  void OnDuplicateReward();
  bool OnAnimalNpcFind(int itemId);
  void SkipSpecialActivity();
  bool GuideHasNextStep() const;
  bool OverlayAnimates() const;

  // The material rows.
  void SetItems();
  void ResetItems();
  void SetItem6(int instanceId, const std::string& regionId);
  void SetItem12(int targetId, int targetCount);
  void AddItem22(int targetId, int targetCount);
  void AddItem43(int targetId, int targetCount);
  static std::vector<AssetsEntry> RepairCosts(const BuildingData& building,
                                              const Ref<BuildingLock_tile>& lock);
  void FillRepairRows(const std::string& caller, const Ref<BuildingLock_tile>& lock,
                      const std::string& sid, const std::vector<AssetsEntry>& costs, int level);
  void FillRows(const std::string& caller, const std::vector<Cost>& costs, RowKind kind,
                bool bindGuide);
  void FillRow(const MaterialRow& row, const Cost& cost, RowKind kind, int index, bool bindGuide);
  void ShowTicks(const std::string& caller, const std::string& sid, bool repair,
                 const std::vector<Cost>& costs);
  void ShowDoneOnTheCell(const std::string& caller, size_t index);
  void OnRowTapped(const Cost& cost, RowKind kind);
  void RepairTap(const Cost& cost);
  void UpgradeTap(const Cost& cost);
  void ProduceTap(const Cost& cost);

  int CalculateOptimalFontSize(const std::string& content, int maxFontSize);
  int GetCachedFontSize(const std::string& content, int maxFontSize);

  Vec2 XYOffset{110, -100};
  Ref<IMainTask> _mainTask;
  Handle<MainTaskGrid> _mainTaskGrid;
  float _time = 0;
  bool _isClose = false;
  // The strip moved on while a finger held one of the window's buttons: it closes on the release.
  bool _closeWhenLetGo = false;
  // Real seconds: when the strip last shut a card, and until when the card now open takes no press.
  double _shutForTheStripAt = -1e9;
  double _deafUntil = 0;
  // The back key closes the window while it is open, as a tap beside it does.
  int _backKeyHold = 0;
  std::optional<MainTaskWindowParam> openobject;
  Ref<CommonView> mCommonView;
  int64_t mLastUpdateTime = 0;

  Handle<Node> _window, _midRoot, _root2, _titleRoot2, _panelRoot2, _leftRoot2, _rightRoot2,
      _targetNode2, _rewardRoot1, _rewardRoot2, _nodeEffect2, _itemRoot2, _root, _fireworksParticle,
      _fangdajing_spine, _fangdajing_image, _taskSkip2;
  Handle<Text> _title2, _taskNum2, _taskName2;
  Handle<Image> _taskIcon2;
  std::vector<MaterialRow> _itemList2;
  Handle<Node> _handNode;
  Ref<Tween> _handTween;
  std::map<std::string, int> fontSizeCache;
};

}  // namespace thornvale
