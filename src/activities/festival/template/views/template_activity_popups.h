#pragma once

#include <vector>

#include "services/activities/activity_type.h"
#include "ui/base_item.h"
#include "ui/layer_bases.h"

namespace thornvale {

class ITemplateActivity;
class ITemplateActivityGroup;

// One award of the choice popup, with its price and claim button.
class TemplateActivitySelectItemViewItem : public BaseItem {
 public:
  void Initialize(int activityType, int id, bool isAlreadyGet, Callback<void(int)> callBack);
  void Dispose();

 private:
  void OnPayBtnClicked();

  int _index = 0;
  Callback<void(int)> _callBack;
};

// Lets the player choose one award of an unlocked group that offers several.
class TemplateActivitySelectItemView : public BasePopup {
 public:
  static constexpr char ItemPath[] =
      "Prefab/UI/TemplateActivityView/TemplateActivitySelectItemViewItem";

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  void OnClickCalBack(int id);

  Handle<Node> _itemRoot;
  Ref<ITemplateActivity> _templateActivity;
  Ref<ITemplateActivityGroup> _templateActivityGroup;
  std::vector<Handle<TemplateActivitySelectItemViewItem>> _items;
};

// What the help popup's two buttons do.
struct TemplateActivityJumpData {
  TemplateActivityJumpData(int activityType, Callback<> left, Callback<> right)
      : CallBackLeft(std::move(left)),
        CallBackRight(std::move(right)),
        ActivityType(static_cast<thornvale::ActivityType>(activityType)) {}

  Callback<> CallBackLeft;
  Callback<> CallBackRight;
  thornvale::ActivityType ActivityType;
};

// The help of the festival window: to the tasks, or to the festival's gift.
class TemplateActivityJumpView : public BasePopup {
 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  void OnLeft();
  void OnRight();

  std::optional<TemplateActivityJumpData> _jumpData;
};

}  // namespace thornvale
