#pragma once

#include "account/tasks/account_task_data_module.h"
#include "ui/layer_bases.h"

namespace thornvale {

// The tip of an open task: its title with the progress, its score and rewards, and a way to
// where the task is done.
class AccountTaskGridTip : public BaseBlocker {
 public:
  struct Param {
    int gridId = 0;
    Vec2 position;
  };
  bool IsCanJump() const;

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  void CreateItem(int score, const AssetsEntry& asset);
  void OnFindBtnClicked();
  void PointAtMainTask();

  Ref<IAccountGrid> _accountGrid;
  std::vector<Handle<Node>> _items;
};

}  // namespace thornvale
