#pragma once

#include <vector>

#include "core/system_data_module.h"
#include "protos/fwd.h"
#include "tables/fwd.h"

namespace thornvale {

// The pet boxes that the farm dog digs up: a queue of at most three box kinds, one more earned
// every eight hours, kept in the player's record. The dog asks the server to put the first waiting
// box where it stands, shows it once it arrives, and the box is forgotten once it is opened.
class PetBoxDataModule : public SystemDataModule {
 public:
  static constexpr int kTimer = 28800;
  static constexpr size_t kMostWaiting = 3;

  const std::vector<int>& getBoxIdList() const { return BoxIdList; }
  int AppearBoxId() const { return appearBoxId; }
  // Whether the dog may dig a box up: none stands on the map and one is waiting.
  bool CanDigUp() const { return appearBoxId == 0 && !BoxIdList.empty(); }

  // Reads the queue back and starts the clock of the next box.
  void starGetBox();
  // Asks for the box of the order "x_y_cid_0" where the dog stands.
  void OnEnter(const std::string& allGround);
  // Shows the box that the server placed.
  void ReplaceBuilding();

  // The row that owns a point drawn from [0, sum of weights]: the last row the lowest part, the
  // first the highest, the sum included.
  static Ref<PetBox_Sheet1> WeightedRow(const std::vector<Ref<PetBox_Sheet1>>& rows, float drawn);

  void handleEvent(const EventObject& event) override;
  void ClearAllData(bool isShutDown) override;
  void ShutDown() override;

 private:
  void OpenTimer(int64_t seconds);
  void OnTimer();
  void OnPlaced(const Ref<protos::ReplaceOrnamentBuilding_S>& reply);
  void SaveQueue();
  void SaveAppearing();
  void ShowNewPartner(int box);

  std::vector<int> BoxIdList;
  int appearBoxId = 0;
  Ref<protos::batchBuildInfo> info;
  int timerOnlyId = 0;
  bool _started = false;
};

}  // namespace thornvale
