#pragma once

#include <deque>

#include "core/system_service.h"
#include "launch/download_service.h"

namespace thornvale {

// Measures bytes a second over the last `recordInterval` seconds, anew every `updateInterval`.
class DownloadCounter : public RefCounted {
 public:
  DownloadCounter(float updateInterval, float recordInterval);

  float CurrentSpeed() const { return m_CurrentSpeed; }
  void RecordDeltaLength(int64_t deltaLength);
  void Update(float elapseSeconds);
  void Reset();

 private:
  struct DownloadCounterNode {
    int64_t bytes = 0;
    float age = 0;
  };

  std::deque<DownloadCounterNode> _nodes;  // Oldest first.
  float m_UpdateInterval;
  float m_RecordInterval;
  float m_CurrentSpeed = 0;
  float m_Accumulator = 0;
  float m_TimeLeft = 0;
};

class DownloadServiceImpl : public SystemService, public IDownloadService {
 public:
  int AddDownload(const std::string& downloadPath, const std::string& downloadUri,
                  const std::string& tag, int priority, Payload userData) override;
  float CurrentSpeed() const override { return m_DownloadCounter->CurrentSpeed(); }

  void SetUp() override;
  void Update(float elapseSeconds, float realElapseSeconds) override;
  void ShutDown() override;

 private:
  Ref<DownloadCounter> m_DownloadCounter = MakeRef<DownloadCounter>(1, 10);
  int _lastSerial = 0;
};

}  // namespace thornvale
