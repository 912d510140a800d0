/*
 * Stands in for the guide service with fixed answers, so that the code under test meets a guide
 * without any guide data. Two flags are its whole state: the test sets isRunning to say whether a
 * guide is going, and reads canFinishAsked to learn whether the code asked if it can finish.
 * Requests to start, stop, force or save a guide change neither.
 */
#pragma once

#include "core/container.h"
#include "services/guide/guide_service.h"

namespace thornvale {

// A guide that runs when the test says so.
struct FakeGuide : RefCounted, IGuideService {
  // The container is given the same object that the test gets back, so flags set later reach the
  // code that uses the service.
  static Ref<FakeGuide> Install() {
    const auto guide = MakeRef<FakeGuide>();
    Container::Current().RegisterInstance<IGuideService>(guide);
    return guide;
  }
  std::optional<int> GetAvailableBuildingID() const override { return std::nullopt; }
  // The answer is no each time, and the flag stays up until the test lowers it, so lower it before
  // looking for a second request.
  bool CheckCurGuideCanFinished() override {
    canFinishAsked = true;
    return false;
  }
  bool canFinishAsked = false;

  bool HasGoingGuide() const override { return isRunning; }
  bool ActivityGuide() const override { return true; }
  bool QueneExistBridgeGuide() const override { return false; }
  bool CheckGuideIsCompleted(int) const override { return true; }
  // Null even while isRunning is true, as is CurRunningGuide, so a caller cannot take a going
  // guide to mean that there is data.
  Ref<const Guide2_GuideData> GetCurRunningGuideData() const override { return nullptr; }
  void InitLocalGuideData() override {}
  void ClearAllData() override {}
  int JumpReturnPoint() override { return 0; }
  bool StartEnterGameGuide() override { return false; }
  bool StartGuide(int) override { return false; }
  // Any number counts as both started and completed, though StartGuide itself answers false.
  bool CheckGuideIsStart(int) const override { return true; }
  void SetQuenGuideSate(bool) override {}

  // True from the start, so a test of play without a guide clears it first.
  bool isRunning = true;
  void Next() override {}
  bool CheckGuideIsCompleted(const std::string&) const override { return true; }
  std::string GetGUIDE_BEGINNER_DEFAULT_GROUP_NAME() const override { return {}; }
  void SaveGuide(int) override {}
  bool StartGuide(int, SequenceLineChunkGroupType) override { return false; }
  bool StartGuide(const std::string&) override { return false; }
  bool CheckGuideIsStart(const std::string&) const override { return true; }
  std::optional<int> GetAvailableBossID() const override { return std::nullopt; }
  std::optional<int> GetAvailableFlagID() const override { return std::nullopt; }
  std::optional<int> GetAvailableElfID() const override { return std::nullopt; }
  bool StartGuide(const std::string&, SequenceLineChunkGroupType) override { return false; }
  bool StartPanelGuide(int) override { return false; }
  bool StartPanelGuide(const std::string&) override { return false; }
  void ForceRunGuide(int) override {}
  void ForceRunGuide(const std::string&) override {}
  bool HasGuideGroup(const std::string&) const override { return false; }
  bool ExistPanelGuide(const std::string&) const override { return false; }
  bool CanStartGuide(int) const override { return false; }
  bool CanStartGuide(const std::string&) const override { return false; }
  bool IsCanStartByActivity(const Guide2_GuideData&) const override { return true; }
  bool IsRunningGuideGroup(const std::string&) const override { return false; }
  bool GetCurRunningTypeIsEmptyType() const override { return true; }
  bool IsSaveGuide(int) const override { return false; }
  bool OnlySaveGuide(int) override { return false; }
  void SaveNext() override {}
  void StopCurRunningGuide() override {}
  void ForceStopCurRunningGuide() override {}
  void JoinGuideInCur(int) override {}
  void SetSiKuLaGuideState() override {}
  void TryRemoveGuide(int) override {}
  Ref<WorkFlow> CurRunningGuide() const override { return nullptr; }
  bool IsPopup(const Ref<EnterGame_Popup>&) override { return false; }
};

}  // namespace thornvale
