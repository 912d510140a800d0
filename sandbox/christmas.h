// The Christmas building's stages of the running term.
#pragma once

namespace sandbox {

struct ChristmasRun {
  static constexpr char kName[] = "christmas";
  int term = 0;
  int groupId = 0;
  int unlockStage = 0;  // The last stage raised; 0 before the first.
  bool isGet = false;   // The big reward is collected.

  void Fields(auto& visit) {
    visit("term", term);
    visit("groupId", groupId);
    visit("unlockStage", unlockStage);
    visit("isGet", isGet);
  }
};

}  // namespace sandbox
