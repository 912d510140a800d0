#pragma once

#include <string>

namespace thornvale {

// Counts what the player has opened, for the conditions of guides.
class Analyse_DataModule {
 public:
  static void SaveAnalyzeUIEnterCount(const std::string& viewName);
  // Counts a dialogue line as seen.
  static void SaveAnalyzeDialogID(int dialogId);
};

}  // namespace thornvale
