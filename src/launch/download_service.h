#pragma once

#include "launch/hotupdate/task_pool.h"

namespace thornvale {

// The data of the events DownloadStart, DownloadUpdate, DownloadSuccessful and DownloadFailure.
struct DownloadEventArgs {
  int SerialId = 0;
  std::string Tag;
  std::string DownloadPath;
  std::string DownloadUri;
  int64_t CurrentLength = 0;
  Payload UserData;
  float Progress = 0;  // Of this request, which after a resumption is only the rest of the file.
  std::string ErrorMessage;
};
using DownloadStartEventArgs = DownloadEventArgs;
using DownloadUpdateEventArgs = DownloadEventArgs;
using DownloadSuccessEventArgs = DownloadEventArgs;
using DownloadFailureEventArgs = DownloadEventArgs;

struct DownloadTask : TaskBase {
  std::string Description() const override { return DownloadPath; }

  std::string DownloadPath;
  std::string DownloadUri;
  int FlushSize = 0;
  float Timeout = 0;
};

// Downloads files in the background, ten at a time. A file grows as PATH.download, from which a
// later download resumes, and takes its name when it is whole. A failure is not retried.
class IDownloadService {
 public:
  virtual ~IDownloadService() = default;

  // Gives the download's serial id.
  virtual int AddDownload(const std::string& downloadPath, const std::string& downloadUri,
                          const std::string& tag = {}, int priority = 0, Payload userData = {}) = 0;
  // Bytes a second, over the last ten.
  virtual float CurrentSpeed() const = 0;

  // A download that is removed raises no further event.
  bool RemoveDownload(int serialId) { return m_TaskPool.RemoveTask(serialId); }
  int RemoveDownloads(const std::string& tag) { return m_TaskPool.RemoveTasks(tag); }
  int RemoveAllDownloads() { return m_TaskPool.RemoveAllTasks(); }
  std::optional<TaskInfo> GetDownloadInfo(int serialId) const {
    return m_TaskPool.GetTaskInfo(serialId);
  }
  std::vector<TaskInfo> GetDownloadInfos(const std::string& tag) const {
    return m_TaskPool.GetTaskInfos(tag);
  }
  std::vector<TaskInfo> GetAllDownloadInfos() const { return m_TaskPool.GetAllTaskInfos(); }
  int TotalAgentCount() const { return m_TaskPool.TotalAgentCount(); }
  int FreeAgentCount() const { return m_TaskPool.FreeAgentCount(); }
  int WorkingAgentCount() const { return m_TaskPool.WorkingAgentCount(); }
  int WaitingTaskCount() const { return m_TaskPool.WaitingTaskCount(); }
  // While it is set nothing starts and nothing times out.
  bool& Paused() { return m_TaskPool.Paused; }

  // For downloads added from now on: the bytes between flushes, and the seconds without data after
  // which one fails.
  int FlushSize = 1 << 20;
  float Timeout = 120;

 protected:
  TaskPool<DownloadTask> m_TaskPool;
};

}  // namespace thornvale
