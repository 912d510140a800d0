/*
 * Stands in for the guide service in tests. Install puts a new instance into the current container
 * and hands it back, so that a test can flip isRunning and thereby change what HasGoingGuide
 * reports. The other answers are fixed: starting a guide is refused, while a guide that is asked
 * about counts as both started and completed.
 */
#pragma once

#include "core/container.h"
#include "guide/guide_service.h"

namespace thornvale {

// A guide that runs when the test says so.
struct FakeGuide : RefCounted, IGuideService {
  static Ref<FakeGuide> Install() {
    const auto guide = MakeRef<FakeGuide>();
    // The container and the test share this one object, so what the test changes later is seen
    // through the container too.
    Container::Current().RegisterInstance<IGuideService>(guide);
    return guide;
  }
  std::optional<int> GetAvailableBuildingID() const override { return std::nullopt; }
  bool CheckCurGuideCanFinished() override { return false; }

  bool HasGoingGuide() const override { return isRunning; }
  bool CheckGuideIsCompleted(int) const override { return true; }
  Ref<const Guide2_GuideData> GetCurRunningGuideData() const override { return nullptr; }
  void InitLocalGuideData() override {}
  void ClearAllData() override {}
  int JumpReturnPoint() override { return 0; }
  bool StartEnterGameGuide() override { return false; }
  bool StartGuide(int) override { return false; }
  bool CheckGuideIsStart(int) const override { return true; }
  void SetQuenGuideSate(bool) override {}

  // Set from the start, so a test that wants no guide running must clear it after Install.
  bool isRunning = true;
  void Next() override {}
  bool CheckGuideIsCompleted(const std::string&) const override { return true; }
  std::string GetGUIDE_BEGINNER_DEFAULT_GROUP_NAME() const override { return {}; }
  void SaveGuide(int) override {}
  bool StartGuide(int, SequenceLineChunkGroupType) override { return false; }
  bool StartGuide(const std::string&) override { return false; }
  bool CheckGuideIsStart(const std::string&) const override { return true; }
};

}  // namespace thornvale
