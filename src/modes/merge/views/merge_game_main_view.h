#pragma once

#include <map>
#include <vector>

#include "engine/input/pointer_event.h"
#include "ui/layer_bases.h"

namespace thornvale {

struct Merge_Reward;
class MergeCursorBuilding;
class MergeGameBaseUseSkillItem;
class MergeGameMainView;

// The next piece, which the player drags from the main view onto the board.
class MergeGameNextItem : public baseObject, public DragHandler {
 public:
  void Init(Handle<Node> parentNode, Ref<MergeGameMainView> mainview);
  void SetNextItemId(Ref<Merge_Reward> row);
  void RefreshIcon();

  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;

  Ref<Merge_Reward> nextItem;
  bool GameOverFlag = false;

 private:
  void DropCopy();

  Handle<Image> icon;
  Handle<Node> tmpImgGo;
  Handle<Node> parentNode;
  Ref<MergeGameMainView> mainview;
  Handle<MergeCursorBuilding> _cursorBuilding;
};

// The merge board's controls: steps, the board's worth, skills, the next piece, the formula of the
// piece under the finger, the rules and the way home.
class MergeGameMainView : public BaseDialog {
 public:
  void DisplayFormulaPanel(bool flag, const Ref<Merge_Reward>& cfgData);
  void DisplaySkillInfo(bool flag, int skillId);

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  void RefreshNextItem();
  void RefreshStep();
  void RefeshSkillItemNum();
  void RefreshRewardList();
  void OnGameOver(const EventObject& event);
  void OnAutoRunning(const EventObject& event);
  void ToggleRewardList();
  void OpenRules();
  void ReturnToFarm();
  void HidePanels();

  Handle<MergeGameNextItem> _mergeGameNextItem;
  std::vector<Handle<MergeGameBaseUseSkillItem>> skillitemList;
  Handle<Node> _showRewardBtn;
  Handle<Node> _showRewardView;
  Vec3 _showRewardOrg{1};
  Vec3 _showRewardEnd{1};
  float _animStep = 0;
  bool isAnim = false;
  std::map<int, Handle<Node>> _mergeCurRewardDic;
};

// Back to the island the player came from: the home island, or the one the player is on.
void GoBackToIsland();

}  // namespace thornvale
