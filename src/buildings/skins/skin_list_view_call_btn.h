#pragma once

#include <string>

#include "buildings/building_picture.h"
#include "engine/scene/node.h"

namespace engine {
class Image;
}

namespace thornvale {

// The skin button of a building's popup: shown for buildings that have skins once skins open, red
// while new skins of the building wait; a tap closes the popup and moves the camera to the
// building, which opens its skin chooser.
class SkinListViewCallBtn : public Component {
 public:
  void InitCallBtn(SkinUseType value, Handle<Node> basefrom, int buildId, const std::string& sid);
  void OnChenckSkinReddot();
  void OnBtnSkin();

 private:
  SkinUseType _skinUserType = SkinUseType::Building;
  Handle<Node> _baseFrom;  // The root of the popup that carries the button.
  int _buildId = 0;
  std::string _sid;
};

}  // namespace thornvale
