#pragma once

#include <cstdint>
#include <string>

#include "ui/base_item.h"

namespace thornvale {

class IOtherBuildFarmDataModule;

// Goes to the island of `id` (an NPC's when `npcId` is not 0), unless its owner, named `name`,
// takes no visitors, which a toast then says.
Task<> VisitOtherFarm(int64_t npcId, int64_t id, std::string name);

// A button that visits another player's or an NPC's island, marked as visited before or not. Its
// marks are the children "NotVisited" and "Visited"; a child button "Go" starts the visit, where
// the row that holds it does not start the visit itself. With neither mark it has nothing to show.
class OtherFarmJumpButton : public baseObject {
 public:
  void SetUID(int npcId, int64_t uid, const std::string& name, int level);
  Task<> jumpClick();

 protected:
  void Awake() override;

 private:
  int64_t VisitedId() const { return _npcId != 0 ? _npcId : _uid; }
  bool IsOffered() const;

  Handle<Node> _img1;
  Handle<Node> _img2;
  Handle<Button> _jumpBtn;
  Ref<IOtherBuildFarmDataModule> _module;
  int _npcId = 0;
  int64_t _uid = 0;
  std::string _name;
  int _level = 0;
  Routines _routines;
};

}  // namespace thornvale
