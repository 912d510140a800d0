#pragma once

namespace thornvale {

// The argument of "RoleListView": the hero selected first, and the guide arrows asked for.
struct RoleLisrViewParam {
  RoleLisrViewParam(int selecItemid, bool isOpenAddExpView, bool isArrowGuide)
      : isOpenAddExpView(isOpenAddExpView), isArrowGuide(isArrowGuide), selecItemid(selecItemid) {}

  bool isOpenAddExpView = false;  // With isArrowGuide: the arrow at an experience item.
  bool isArrowGuide = false;
  int selecItemid = 0;  // 0: none.
  int expBookId = 0;    // The experience item that the arrow points at.
};

}  // namespace thornvale
