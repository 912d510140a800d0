#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/payload.h"

namespace thornvale {

enum class TaskStatus : uint8_t { Todo, Doing, Done };
// What an agent answers when it is given a task. Only with CanResume does it keep it.
enum class StartTaskStatus : uint8_t { Done, CanResume, HasToWait, UnknownError };

struct TaskBase : RefCounted {
  virtual std::string Description() const { return {}; }

  int SerialId = 0;
  std::string Tag;
  int Priority = 0;
  Payload UserData;
  bool Done = false;
};

// A task as it stood when it was asked about.
struct TaskInfo {
  int SerialId = 0;
  std::string Tag;
  int Priority = 0;
  Payload UserData;
  TaskStatus Status = TaskStatus::Todo;
  std::string Description;
};

template <class T>
class ITaskAgent : public RefCounted {
 public:
  virtual StartTaskStatus Start(const Ref<T>& task) = 0;
  virtual void Update(float elapseSeconds) = 0;
  // Drops its task.
  virtual void Reset() = 0;
};

// Runs tasks on a fixed set of agents, the higher priority first and equal ones as they came. An
// agent may add and remove tasks while it is being started or updated.
template <std::derived_from<TaskBase> T>
class TaskPool {
 public:
  using Agent = Ref<ITaskAgent<T>>;

  bool Paused = false;

  int FreeAgentCount() const { return static_cast<int>(m_FreeAgents.size()); }
  int WorkingAgentCount() const { return static_cast<int>(m_WorkingAgents.size()); }
  int TotalAgentCount() const { return FreeAgentCount() + WorkingAgentCount(); }
  int WaitingTaskCount() const { return static_cast<int>(m_WaitingTasks.size()); }

  void AddAgent(Agent agent) {
    if (!agent) throw std::invalid_argument("Task agent is invalid.");
    m_FreeAgents.push_back(std::move(agent));
  }

  void AddTask(const Ref<T>& task) {
    const auto isLower = [&](const Ref<T>& other) { return other->Priority < task->Priority; };
    m_WaitingTasks.insert(std::ranges::find_if(m_WaitingTasks, isLower), task);
  }

  bool RemoveTask(int serialId) {
    return RemoveIf([&](const T& task) { return task.SerialId == serialId; }) > 0;
  }
  int RemoveTasks(const std::string& tag) {
    return RemoveIf([&](const T& task) { return task.Tag == tag; });
  }
  int RemoveAllTasks() {
    return RemoveIf([](const T&) { return true; });
  }

  // Those at work, then those that wait.
  std::vector<TaskInfo> GetAllTaskInfos() const {
    std::vector<TaskInfo> infos;
    const auto add = [&](const T& task, TaskStatus status) {
      infos.push_back(
          {task.SerialId, task.Tag, task.Priority, task.UserData, status, task.Description()});
    };
    for (const Work& work : m_WorkingAgents)
      add(*work.task, work.task->Done ? TaskStatus::Done : TaskStatus::Doing);
    for (const Ref<T>& task : m_WaitingTasks) add(*task, TaskStatus::Todo);
    return infos;
  }
  std::vector<TaskInfo> GetTaskInfos(const std::string& tag) const {
    std::vector<TaskInfo> infos = GetAllTaskInfos();
    std::erase_if(infos, [&](const TaskInfo& info) { return info.Tag != tag; });
    return infos;
  }
  std::optional<TaskInfo> GetTaskInfo(int serialId) const {
    for (const TaskInfo& info : GetAllTaskInfos()) {
      if (info.SerialId == serialId) return info;
    }
    return std::nullopt;
  }

  void Update(float elapseSeconds) {
    if (Paused) return;
    for (const Work& work : std::vector(m_WorkingAgents)) {
      if (work.task->Done) {
        Release(work);
      } else if (std::ranges::count(m_WorkingAgents, work) > 0) {
        work.agent->Update(elapseSeconds);
      }
    }
    for (const Ref<T>& task : std::vector(m_WaitingTasks)) {
      if (!m_FreeAgents.empty()) Start(task);
    }
  }

  void Shutdown() {
    RemoveAllTasks();
    m_FreeAgents.clear();
  }

 private:
  struct Work {
    Agent agent;
    Ref<T> task;
    bool operator==(const Work&) const = default;
  };

  void Start(const Ref<T>& task) {
    const auto waiting = std::ranges::find(m_WaitingTasks, task);
    if (waiting == m_WaitingTasks.end()) return;
    const auto place = waiting - m_WaitingTasks.begin();
    m_WaitingTasks.erase(waiting);
    const Work work = m_WorkingAgents.emplace_back(Work{m_FreeAgents.back(), task});
    m_FreeAgents.pop_back();
    const StartTaskStatus status = work.agent->Start(task);
    if (status == StartTaskStatus::CanResume || !Release(work)) return;
    if (status != StartTaskStatus::HasToWait) return;
    m_WaitingTasks.insert(m_WaitingTasks.begin() + std::min(place, std::ssize(m_WaitingTasks)),
                          task);
  }

  bool Release(const Work& work) {
    if (std::erase(m_WorkingAgents, work) == 0) return false;
    work.agent->Reset();
    m_FreeAgents.push_back(work.agent);
    return true;
  }

  int RemoveIf(const auto& matches) {
    size_t count =
        std::erase_if(m_WaitingTasks, [&](const Ref<T>& task) { return matches(*task); });
    for (const Work& work : std::vector(m_WorkingAgents)) {
      if (matches(*work.task) && Release(work)) ++count;
    }
    return static_cast<int>(count);
  }

  std::vector<Agent> m_FreeAgents;  // The last is taken first.
  std::vector<Work> m_WorkingAgents;
  std::vector<Ref<T>> m_WaitingTasks;
};

}  // namespace thornvale
