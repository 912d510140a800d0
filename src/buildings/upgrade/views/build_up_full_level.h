#pragma once

#include <vector>

#include "tables/fwd.h"
#include "ui/base_item.h"
#include "ui/layer_bases.h"

namespace engine {
class Text;
}

namespace thornvale {

class BuildingModel;
class FactoryBuildData;

// Stands in the upgrade popup for the next level's page once a building is at its top: the goods
// it makes, and for the chosen one what all its levels have brought.
class BuildUpFullLevel : public Component {
 public:
  void Fields(auto& visit) {
    visit("fullStateText", _fullStateText);
    visit("fullTitleText", _fullTitleText);
    visit("itemParent", _itemParent);
    visit("textGroup", _textGroup);
  }

  void SetData(Ref<BuildingModel> model, Ref<FactoryBuildData> factory);
  static std::vector<int> getGoodsByCid(int cid);
  void refreshArrow(int index);
  void onClick(int index) { refreshArrow(index); }

 private:
  void addBtnListener(Handle<Button> button, int index);
  void refreshGoodDesc(int itemId);

  Handle<Text> _fullStateText;
  Handle<Text> _fullTitleText;
  Handle<Node> _itemParent;
  Handle<Node> _textGroup;
  std::vector<int> _goods;
  Ref<FactoryBuildData> _factory;
  Ref<BuildingModel> _buildModel;
};

// Where the player tapped, and the upgrade row to tell of.
struct BuildUpTipInfo {
  Vec3 clickPos{0};
  Ref<BuildUpdate_data> info;
};

// A small card with what an upgrade row adds to storage time and experience. Its argument is a
// BuildUpTipInfo.
class BuildUpTip : public BasePopup {
 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;

 private:
  Handle<Text> attr1;
  Handle<Text> attr2;
  Handle<Text> attr3;
};

}  // namespace thornvale
