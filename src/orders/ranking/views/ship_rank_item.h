#pragma once

#include <cstdint>
#include <string>

#include "ui/base_item.h"

namespace thornvale {

class ShipRankModule;

// Leaves for that player's island, with the button sound.
void VisitPlayerIsland(int64_t userId);

// One row of the ship leaderboard: the place and how it moved since the list before, the
// player's level and name, the score, and a way to visit the player's island.
class ShipRankItem : public BaseItem {
 public:
  void SetData(const Ref<ShipRankModule>& row, bool isMine);
  void SetState(int rank, int lastRank);
  bool IsMine() const { return _isMine; }

  // Set in the template where the row offers a visit.
  Handle<Button> JumpBtn;

  void Fields(auto& visit) { visit("JumpBtn", JumpBtn); }

 protected:
  void Awake() override;
  void FindWidgets();
  void ShowVisit(const ShipRankModule& row);

 private:
  Task<> jumpClick();

  bool _isMine = false;
  int64_t _userID = 0;
  std::string _name;
  Routines _routines;

 protected:
  Handle<Image> _mineImg, _selfImg, _rankIcon;
  Handle<Text> _levelTxt, _nameTxt, _rankTxt, _upTxt, _downTxt, _scoreTxt;
  Handle<Node> _upObj, _downObj, _noneObj, _scorePos;
};

}  // namespace thornvale
