#pragma once

#include <optional>
#include <vector>

#include "core/system_data_module.h"
#include "modes/explore/explore_types.h"
#include "protos/fwd.h"

namespace thornvale {

class ExploreAreaStream;
class ExploreChapterStream;

// The running expedition, advanced every frame whether or not a view shows it, and the requests
// that start, sprint, claim and end it.
class ExploreDataModule : public SystemDataModule {
 public:
  void SetUp() override;
  void subscribeEvents(EventSystem&) override;
  void Update(float elapseSeconds, float realElapseSeconds) override;
  void ClearAllData(bool isShutDown) override;
  void ShutDown() override;

  Ref<ExploreChapterStream> CurRunningChapterStream() const { return _curRunningChapterStream; }
  // Null without a stream.
  Ref<ExploreAreaStream> CurRunningAreaStream() const;
  thornvale::ChapterStreamStatus ChapterStreamStatus() const;
  float LeadTime() const;
  float TotalTime() const;
  bool IsCompleted() const;
  bool IsSprintState() const;
  bool IsPausedByGuide() const { return _pauseByGuide; }

  // The running expedition's view; without one, the chapter selection, unless the warehouse is
  // full.
  static void OpenExpedition();

  // False below chapter 1, while an expedition exists, or when the server says no.
  Task<bool> CreateNewChapterStream(int chapterIndex);
  // Rebuilds the server's running expedition, as after a restart.
  Task<> LoadChapterStreamData();
  Task<> InitFromLoginSuccess();
  Task<Ref<protos::ExploreData>> StartChapterFromServer(int chapterIndex);
  Task<> TryCallServerWhenEnterExplore();
  Task<bool> Sprint(SprintType type);
  Task<bool> SkipSprint();
  Task<bool> TryStopRunningChapterStream();
  // None without a stream, and then nothing is asked.
  Task<std::optional<std::vector<Ref<protos::ExploreReward>>>> GetAllCanReceiveRewards();
  // What the server has just granted.
  Task<std::vector<Ref<protos::ExploreReward>>> ReceiveAllCanReceiveRewards();

 private:
  static Ref<ExploreChapterStream> BuildStream(const protos::ExploreData& data);
  void DropStream();

  Ref<ExploreChapterStream> _curRunningChapterStream;
  bool _pauseByGuide = false;
};

}  // namespace thornvale
