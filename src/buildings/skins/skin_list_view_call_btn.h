#pragma once

#include <string>

#include "buildings/building_picture.h"
#include "engine/scene/node.h"

namespace thornvale {

// The button on a building's view that opens the list of its skins.
class SkinListViewCallBtn : public Component {
 public:
  void InitCallBtn(SkinUseType useType, Handle<Node> view, int cid, const std::string& sid);
};

}  // namespace thornvale
