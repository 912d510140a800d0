#include "launch/hotupdate/download_service_impl.h"

#include <fstream>

#include "core/game.h"
#include "engine/device/http.h"

namespace thornvale {
namespace {

namespace fs = std::filesystem;

constexpr int kAgents = 10;
constexpr int kPartialContent = 206;
constexpr int kRangeNotSatisfiable = 416;

// Carries one download at a time to its partial file.
class DownloadAgent : public ITaskAgent<DownloadTask> {
 public:
  explicit DownloadAgent(Ref<DownloadCounter> counter) : _counter(std::move(counter)) {}

  StartTaskStatus Start(const Ref<DownloadTask>& task) override {
    if (!task) throw std::invalid_argument("Task is invalid.");
    _task = task;
    try {
      fs::create_directories(fs::absolute(task->DownloadPath).parent_path());
      Open(std::ios::app);
    } catch (const std::exception& error) {
      Fail(error.what());
      return StartTaskStatus::UnknownError;
    }
    HttpRequest request;
    request.url = task->DownloadUri;
    if (_length > 0) request.headers.emplace_back("Range", Format("bytes={0}-", _length));
    _transfer = Http::Send(request, {this, &DownloadAgent::OnDone});
    _transfer->onData = {this, &DownloadAgent::OnData};
    Raise(LocalMessageType::DownloadStart, Describe());
    return StartTaskStatus::CanResume;
  }

  void Update(float elapseSeconds) override {
    _waitTime += elapseSeconds;
    if (_waitTime >= _task->Timeout) Fail("Timeout");
  }

  void Reset() override {
    Stop();
    _task = nullptr;
    _length = _unflushed = 0;
    _waitTime = 0;
    _hasBody = false;
  }

 private:
  fs::path PartialFile() const { return _task->DownloadPath + ".download"; }

  void Open(std::ios::openmode mode) {
    _file = std::ofstream(PartialFile(), std::ios::binary | mode);
    if (!_file) throw std::runtime_error("Cannot write " + PartialFile().string());
    _length = static_cast<int64_t>(fs::file_size(PartialFile()));
  }

  // A server that ignores the range sends the whole file.
  void BeginBody() {
    if (!std::exchange(_hasBody, true) && _transfer->Status() != kPartialContent)
      Open(std::ios::trunc);
  }

  // Only the bodies of successful responses come here.
  void OnData(std::string_view block) {
    try {
      BeginBody();
      _file << block;
      _unflushed += std::ssize(block);
      if (_unflushed >= _task->FlushSize) {
        _file.flush();
        _unflushed = 0;
      }
      if (!_file) throw std::runtime_error("Cannot write " + PartialFile().string());
    } catch (const std::exception& error) {
      return Fail(error.what());
    }
    _waitTime = 0;
    _length += std::ssize(block);
    _counter->RecordDeltaLength(std::ssize(block));
    DownloadEventArgs update = Describe();
    update.Progress = _transfer->Progress();
    Raise(LocalMessageType::DownloadUpdate, update);
  }

  void OnDone(HttpTransfer& transfer) {
    if (!transfer.Succeeded())
      return Fail(transfer.Error(), transfer.Status() == kRangeNotSatisfiable);
    try {
      BeginBody();
      Stop();
      if (!fs::exists(PartialFile())) return Fail("Download " + _task->DownloadUri + " error.");
      if (std::cmp_not_equal(fs::file_size(PartialFile()), _length))
        return Fail("Internal download error.", true);
      fs::rename(PartialFile(), _task->DownloadPath);
    } catch (const std::exception& error) {
      return Fail(error.what());
    }
    _task->Done = true;
    Raise(LocalMessageType::DownloadSuccessful, Describe());
  }

  void Fail(const std::string& message, bool deleteDownloading = false) {
    Stop();
    std::error_code ignored;
    if (deleteDownloading) fs::remove(PartialFile(), ignored);
    _task->Done = true;
    DownloadEventArgs failure = Describe();
    failure.ErrorMessage = message;
    Raise(LocalMessageType::DownloadFailure, failure);
  }

  void Stop() {
    if (const Ref<HttpTransfer> transfer = std::exchange(_transfer, nullptr)) {
      transfer->onData = {};
      transfer->onDone = {};
      transfer->Abort();
    }
    _file.close();
  }

  DownloadEventArgs Describe() const {
    return {_task->SerialId,
            _task->Tag,
            _task->DownloadPath,
            _task->DownloadUri,
            _length,
            _task->UserData,
            0,
            {}};
  }

  // A listener may remove the download, so nothing follows this.
  static void Raise(LocalMessageType id, const DownloadEventArgs& data) {
    Game::Event().Dispatch(id, data);
  }

  Ref<DownloadCounter> _counter;
  Ref<DownloadTask> _task;
  Ref<HttpTransfer> _transfer;
  std::ofstream _file;
  int64_t _length = 0;
  int64_t _unflushed = 0;
  float _waitTime = 0;
  bool _hasBody = false;
};

}  // namespace

DownloadCounter::DownloadCounter(float updateInterval, float recordInterval)
    : m_UpdateInterval(updateInterval), m_RecordInterval(recordInterval) {
  if (updateInterval <= 0) throw std::invalid_argument("Update interval is invalid.");
  if (recordInterval <= 0) throw std::invalid_argument("Record interval is invalid.");
}

void DownloadCounter::RecordDeltaLength(int64_t deltaLength) {
  if (deltaLength <= 0) return;
  if (_nodes.empty() || _nodes.back().age >= m_UpdateInterval) _nodes.emplace_back();
  _nodes.back().bytes += deltaLength;
}

void DownloadCounter::Update(float elapseSeconds) {
  if (_nodes.empty()) return;
  m_Accumulator = std::min(m_Accumulator + elapseSeconds, m_RecordInterval);
  m_TimeLeft -= elapseSeconds;
  for (DownloadCounterNode& node : _nodes) node.age += elapseSeconds;
  while (!_nodes.empty() && _nodes.front().age >= m_RecordInterval) _nodes.pop_front();
  if (_nodes.empty()) return Reset();
  if (m_TimeLeft > 0) return;
  int64_t bytes = 0;
  for (const DownloadCounterNode& node : _nodes) bytes += node.bytes;
  m_CurrentSpeed = m_Accumulator > 0 ? static_cast<float>(bytes) / m_Accumulator : 0;
  m_TimeLeft += m_UpdateInterval;
}

void DownloadCounter::Reset() {
  _nodes.clear();
  m_CurrentSpeed = m_Accumulator = m_TimeLeft = 0;
}

void DownloadServiceImpl::SetUp() {
  for (int i = 0; i < kAgents; ++i) m_TaskPool.AddAgent(MakeRef<DownloadAgent>(m_DownloadCounter));
}

int DownloadServiceImpl::AddDownload(const std::string& downloadPath,
                                     const std::string& downloadUri, const std::string& tag,
                                     int priority, Payload userData) {
  if (downloadPath.empty()) throw std::invalid_argument("Download path is invalid.");
  if (downloadUri.empty()) throw std::invalid_argument("Download uri is invalid.");
  if (TotalAgentCount() == 0) throw std::logic_error("You must add download agent first.");
  const auto task = MakeRef<DownloadTask>();
  task->SerialId = ++_lastSerial;
  task->Tag = tag;
  task->Priority = priority;
  task->UserData = std::move(userData);
  task->DownloadPath = downloadPath;
  task->DownloadUri = downloadUri;
  task->FlushSize = FlushSize;
  task->Timeout = Timeout;
  m_TaskPool.AddTask(task);
  return task->SerialId;
}

void DownloadServiceImpl::Update(float elapseSeconds, float) {
  m_TaskPool.Update(elapseSeconds);
  m_DownloadCounter->Update(elapseSeconds);
}

void DownloadServiceImpl::ShutDown() {
  m_TaskPool.Shutdown();
  m_DownloadCounter->Reset();
}

}  // namespace thornvale
