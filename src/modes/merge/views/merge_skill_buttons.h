#pragma once

#include <map>
#include <string>

#include "engine/input/pointer_event.h"
#include "modes/merge/merge_game_const.h"
#include "ui/layer_bases.h"

namespace thornvale {

class MergeCursorSkillItem;
class MergeGameMainView;

// A skill button of the merge board: its icon, how many of the skill's item the player holds and
// what a use costs.
class MergeGameBaseUseSkillItem : public baseObject {
 public:
  void Init(int tp, Handle<Node> parentNode, Ref<MergeGameMainView> mainView);
  void RefeshNum();
  void RefeshPowerTxt();
  int GetSkillType() const { return static_cast<int>(skillType); }
  bool IsEnough() const;

 protected:
  virtual void AfterInit() {}
  // The shortage popup, which offers one item for diamonds.
  void OfferOne(bool canSkip);

  MergeGameSkillItemType skillType = MergeGameSkillItemType::None;
  Handle<Image> icon;
  Handle<Node> expendPanel;
  Handle<Node> ownedPanel;
  Handle<Text> ownedNumTxt;
  Handle<Text> expendNumTxt;
  Handle<Node> tmpImgGo;
  Handle<Node> parentNode;
  Ref<MergeGameMainView> MainView;
};

// A tap on the icon enters the skill's mode, where the player picks the cells.
class MergeGameBtnClickUseSkillItem : public MergeGameBaseUseSkillItem {
 public:
  void OnIconClick();
  void ChooseSkill();

 protected:
  void AfterInit() override;
};

// A tap uses the skill at once; a second within five seconds is ignored.
class MergeGameClickUseSkillItem : public MergeGameBaseUseSkillItem {
 public:
  void DoHandle();

 protected:
  void AfterInit() override;

 private:
  bool clickFlag = true;
};

// The icon dragged onto a cell uses the skill there.
class MergeGameDropUseSkillItem : public MergeGameBaseUseSkillItem, public DragHandler {
 public:
  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;

 private:
  void DropCopy();

  Handle<MergeCursorSkillItem> cursorSkill;
};

// Replaces the main view while a skill waits for its cells: the skill, its description, a cancel
// and, for a clear, a button over the chosen cell.
class MergeGameUseSkillView : public BaseDialog {
 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;

 private:
  void OnTapMap(const EventObject& event);
  void Cancel();
  void ConfirmClear();

  Vec3i _curChooseClearPos{0};
};

}  // namespace thornvale
