/*
 * Checks the building blocks of the hot update one at a time: version comparison, confined paths,
 * size texts, download speed, the task pool and the resource manifest. Most need nothing but their
 * inputs; the manifest test also starts a runtime and writes real files to a scratch folder.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/device/files.h"
#include "engine/runtime.h"
#include "launch/hotupdate/confined_path.h"
#include "launch/hotupdate/download_service_impl.h"
#include "launch/hotupdate/incremental_update.h"
#include "launch/hotupdate/version.h"
#include "launch/loader_bar_ui.h"
#include "tests/support/paths.h"

namespace thornvale {
namespace {

using testing::ElementsAre;

Version V(const char* text) { return {text, {}}; }

TEST(HotUpdateVersions, OnlyAHigherResourceBuildOfThisAppIsAHotfix) {
  const std::pair<const char*, HotfixType> cases[] = {{"1.0.0.9", HotfixType::Hotfix},
                                                      {"1.0.1.0", HotfixType::App},
                                                      {"1.0.0.7", HotfixType::None},
                                                      {"1.0.0.5", HotfixType::None},
                                                      {"0.9.9.9", HotfixType::None}};
  for (const auto& [remote, type] : cases)
    EXPECT_EQ(V("0.8.0.7").Comparison(V(remote)), type) << remote;
  // A local version of three parts gets App even though the remote one merely adds a fourth.
  EXPECT_EQ(V("1.0.0").Comparison(V("1.0.0.1")), HotfixType::App);
  EXPECT_THROW(V("1.0.0.7.1").Comparison(V("1.0.0.8")), std::invalid_argument);
  EXPECT_EQ(V("1.4.2.5").ComparisonLocal(V("1.5.0.0")), HotfixType::App);
  // ComparisonLocal disregards the fourth part, so 5 against 8 is no difference, while 1.4 against
  // 1.5 above is.
  EXPECT_EQ(V("1.4.2.5").ComparisonLocal(V("1.4.2.8")), HotfixType::None);
}

TEST(HotUpdatePaths, ANameFromAServerStaysInItsFolder) {
  EXPECT_EQ(ConfinedPath("/data", "a/b.bytes"), "/data/a/b.bytes");
  // Refused are an empty name, an absolute one, a climb with either kind of slash, and a name
  // ending in a slash, which leaves no file name.
  for (const char* name : {"", "/etc/passwd", "../a", "a/../../b", "a\\..\\b", "a/"})
    EXPECT_FALSE(ConfinedPath("/data", name)) << name;
}

TEST(HotUpdateSizes, AreRoundedInTheLargestUnit) {
  EXPECT_EQ(LoaderBarUI::ConvertBytes(1023), "1,023B");
  // 1536 / 1024 is 1.5, which rounds up to 2; 1023 stays below the first unit and keeps its
  // thousands separator.
  EXPECT_EQ(LoaderBarUI::ConvertBytes(1536), "2KB");
  EXPECT_EQ(LoaderBarUI::ConvertBytes(5368709120.0), "5GB");
  EXPECT_EQ(LoaderBarUI::ConvertBytes(-1), "");
}

TEST(HotUpdateSpeed, AveragesTheLastTenSeconds) {
  const auto counter = MakeRef<DownloadCounter>(1, 10);
  counter->RecordDeltaLength(100'000);
  counter->Update(0.5f);
  // The divisor is the time elapsed so far, not the whole window: 100,000 / 0.5 s, then 100,000 /
  // 1 s.
  EXPECT_EQ(counter->CurrentSpeed(), 200'000);
  counter->Update(0.5f);
  EXPECT_EQ(counter->CurrentSpeed(), 100'000);
  counter->Update(9);
  // At 10 seconds the record has left the window; were it still counted, the speed would be
  // 10,000.
  EXPECT_EQ(counter->CurrentSpeed(), 0);
}

// Finishes each task at its first update, and cannot take those tagged "wait".
struct Worker : ITaskAgent<TaskBase> {
  StartTaskStatus Start(const Ref<TaskBase>& given) override {
    // Refusing comes before anything is recorded, so a waiting task appears neither in started nor
    // as the current task.
    if (given->Tag == "wait") return StartTaskStatus::HasToWait;
    started.push_back((task = given)->SerialId);
    return StartTaskStatus::CanResume;
  }
  void Update(float) override { task->Done = true; }
  void Reset() override { task = nullptr; }

  Ref<TaskBase> task;
  std::vector<int> started;
};

TEST(HotUpdateTaskPool, StartsByPriorityThenArrivalAndPassesOverWhatMustWait) {
  TaskPool<TaskBase> pool;
  const auto worker = MakeRef<Worker>();
  pool.AddAgent(worker);
  int serial = 0;
  for (const int priority : {0, 5, 5, 1, 9}) {
    const auto task = MakeRef<TaskBase>();
    task->SerialId = ++serial;
    task->Priority = priority;
    // Serial 5 has the highest priority and is the one refused, so it would block the other four
    // if the pool stopped at the first task that must wait.
    task->Tag = priority == 9 ? "wait" : "";
    pool.AddTask(task);
  }
  for (int frame = 0; frame < 7; ++frame) pool.Update(1);
  EXPECT_THAT(worker->started, ElementsAre(2, 3, 4, 1));
  EXPECT_EQ(pool.GetTaskInfo(5)->Status, TaskStatus::Todo);
  // The two are task 1, started last and not yet released, and task 5, still waiting. Removing
  // them also gives the single agent back.
  EXPECT_EQ(pool.RemoveAllTasks(), 2);
  EXPECT_EQ(pool.FreeAgentCount(), 1);
}

TEST(HotUpdateManifest, ReadsBackWhatWasWrittenAndListsWhatDiffers) {
  const Runtime runtime;
  const ScratchFolder folder;
  const std::string root = folder.Path().string() + "/";
  WriteFileAtomically(root + "Resources/a.AssetBundle", "a");
  WriteFileAtomically(root + "Resources/ui/b.AssetBundle", "bbb");
  IncrementalUpdate::SaveDirectory(root);

  const std::string manifest = ReadWholeFile(root + "Resources.xml").value();
  const auto remote = IncrementalUpdate::OpenDownLoadDirectory(manifest, false);
  EXPECT_EQ(remote, IncrementalUpdate::GetDownLoadDirectory(root + "Resources/"));
  EXPECT_EQ(IncrementalUpdate::GetVersion(manifest, false), "1.0.0");
  // The local list holds just the first remote entry, so the second is what is missing, and its
  // length is the three bytes of "bbb".
  const auto needed = IncrementalUpdate::GetNeedUpdateDataByDownLoadInfo(remote, {remote.at(0)});
  EXPECT_THAT(needed.m_paths, ElementsAre("ui/b.AssetBundle"));
  EXPECT_EQ(needed.m_length, 3);
}

}  // namespace
}  // namespace thornvale
