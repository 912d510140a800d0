#pragma once

#include <string>
#include <vector>

#include "ui/base_item.h"
#include "ui/layer_bases.h"

namespace engine {
class ScrollView;
class Tween;
}  // namespace engine

namespace thornvale {

// One row of the buff column: a buff's icon, description and value, or a locked place.
class FarmBuffDescribeItem : public BaseItem {
 public:
  void SetData(const std::string& iconImg, const std::string& describe,
               const std::string& valueDescribe);
  void SetNullData(bool isNull);
};

// The buffs that reach one building, its card-slot heroes' included, in a column beside a
// production view that slides in and out; at least four rows, the missing ones locked.
class FarmBuffDescribesView : public BasePopup {
 public:
  static constexpr float MoveDistance = 723;
  static constexpr char FarmBuffDescribeItemPath[] =
      "Prefab/UI/FarmBuffDescribesView/FarmBuffDescribeItem";
  static constexpr size_t kLeastRows = 4;

  bool OnBgClick() override { return false; }
  void handleEvent(const EventObject& event) override;
  // True when at least one buff reaches the building.
  bool CreateItems(const std::string& buildingSid);
  bool IsShown() const { return _isShow; }

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  void SetNullDatas();
  void OnShowItemsBtnClicked();
  void OnHideItemsBtnClicked();
  void Slide(Vec3 to);
  Handle<Node> Content() const;
  bool HasCardSlots() const;

  Handle<Node> _itemsRoot;  // What slides; its rows scroll in _itemsScroll.
  Handle<ScrollView> _itemsScroll;
  Vec3 _originPos{0};
  Vec3 _targetPos{0};
  Ref<Tween> _itemsRootMoveTween;
  bool _isShow = false;
  std::vector<Handle<FarmBuffDescribeItem>> _items;
  std::string _buildingSid;
};

}  // namespace thornvale
