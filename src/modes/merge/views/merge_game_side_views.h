#pragma once

#include "ui/layer_bases.h"

namespace thornvale {

class MergeGamePower;
struct Merge_Reward;

// What the win, lose and pause dialogs share: the merge power, a new game and the way home.
template <class Layer>
class MergeGameResultDialog : public Layer {
 protected:
  void OpenResult(const char* nextButton);
  void OnNextBtnClicked();
  void OnCloseBtnClicked();
  void OnNewGame(const EventObject& event);

  const char* _nextButton = "Reset";
};

class MergeGameWinView : public MergeGameResultDialog<BaseDialog> {
 protected:
  void InitUI() override {}
  void onOpen(const Payload& arg) override;
  void onClose() override;
};

class MergeGameLoseView : public MergeGameResultDialog<BaseDialog> {
 protected:
  void InitUI() override {}
  void onOpen(const Payload& arg) override;
};

class MergeGamePauseView : public MergeGameResultDialog<BasePopup> {
 protected:
  void InitUI() override {}
  void onOpen(const Payload& arg) override;
};

// One merge step: three equal pieces with their rewards make the next one with its reward.
class MergeGameRulesItem : public BaseItem {
 public:
  void SetData(const Ref<Merge_Reward>& data1, const Ref<Merge_Reward>& data2);
};

// Every merge step of the board, in the table's order.
class MergeGameRulesView : public BasePopup {
 public:
  static constexpr char _rulesItemPath[] = "Prefab/UI/MergeGame/MergeRulesItem";

  void CreatRuleData();

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
};

// A popup that the building views close by its key.
class MergeGameGoalView : public BasePopup {
 protected:
  void InitUI() override {}
  void onOpen(const Payload&) override {}
};

}  // namespace thornvale
