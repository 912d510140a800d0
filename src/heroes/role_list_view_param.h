#pragma once

#include <string>

namespace thornvale {

// The argument of "RoleListView": the hero selected first, and the guide arrows asked for. The hero
// store ("RoleListStoreView") takes it too, for the gift packages that it lists.
struct RoleLisrViewParam {
  RoleLisrViewParam(int selecItemid, bool isOpenAddExpView, bool isArrowGuide)
      : isOpenAddExpView(isOpenAddExpView), isArrowGuide(isArrowGuide), selecItemid(selecItemid) {}
  // The packages of a Common_items row, with the store purchase of each.
  RoleLisrViewParam(int selecItemid, int commonItemId);

  bool isOpenAddExpView = false;  // With isArrowGuide: the arrow at an experience item.
  bool isArrowGuide = false;
  int selecItemid = 0;      // 0: none.
  int expBookId = 0;        // The experience item that the arrow points at.
  std::string skinIds;      // Gift package ids joined by "|".
  std::string purchaseIds;  // The purchase of each of those packages, each followed by "|".
};

}  // namespace thornvale
