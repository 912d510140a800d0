#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/system_data_module.h"

namespace thornvale {

using StoryCommandState = std::map<std::string, std::string>;

// A story command whose change to the island must hold after its scene is gone.
class IFungusSerialize {
 public:
  virtual ~IFungusSerialize() = default;
  virtual StoryCommandState Serialize() const = 0;
  virtual void UnSerialize(const StoryCommandState& data) = 0;
  // Applies the command's change from its fields.
  virtual void DoSerialize() = 0;
  virtual std::string FullName() const = 0;
};

// One saved state, as the device keeps it.
struct SavedStoryCommand {
  StoryCommandState data;
  std::string FullName;

  void Fields(auto& visit) {
    visit("data", data);
    visit("FullName", FullName);
  }
};

// Keeps the saved story commands of each island instance, and applies them again whenever an
// island has loaded.
class FungusDataModule : public SystemDataModule {
 public:
  void subscribeEvents(EventSystem& events) override;
  void ShutDown() override {}
  // The states belong to the player who saved them; another login reads its own.
  void ClearAllData(bool) override { fungusInstance.reset(); }

  // Appends the command's state to the current instance's list; nothing is merged.
  void SaveData(const IFungusSerialize& cmd);
  void ReadData();
  // Applies the current instance's states in the order they were saved.
  void Execute();

 private:
  static int CurrentInstance();

  std::optional<std::map<int, std::vector<SavedStoryCommand>>> fungusInstance;
};

}  // namespace thornvale
