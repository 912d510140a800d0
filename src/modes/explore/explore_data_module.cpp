/*
 * Keeps the client's one running expedition and speaks with the server about it. A stream comes in
 * on two ways, a chapter newly started or one found again after the login, and both build it
 * through BuildStream. It goes out through DropStream, which stopping, clearing, shutting down and
 * reloading share. The state queries and the sprint calls work on _curRunningChapterStream, which
 * is null while there is no expedition.
 */
#include "modes/explore/explore_data_module.h"

#include <stdexcept>

#include "core/game.h"
#include "core/game_app.h"
#include "core/local_message_type.h"
#include "farm/warehouse/warehouse_space.h"
#include "modes/explore/chapter/explore_chapter_builder.h"
#include "modes/explore/streams/explore_area_stream.h"
#include "modes/explore/streams/explore_chapter_stream.h"
#include "net/net_manager.h"
#include "player/assets_extension.h"
#include "protos/explore.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr char kMainViewKey[] = "ExploreMainView";
constexpr char kChapterSelectionKey[] = "BattleChapterSelectedView";

}  // namespace

void ExploreDataModule::SetUp() { _pauseByGuide = false; }

// A running or finished expedition opens the main view. Without one, the chapter selection opens
// only if the warehouse is not full; otherwise this method opens nothing.
void ExploreDataModule::OpenExpedition() {
  const auto status = GameApp::Resolve<ExploreDataModule>()->ChapterStreamStatus();
  if (status != ChapterStreamStatus::None) {
    OpenView(kMainViewKey);
  } else if (!WareHouseIsFull(std::vector<AssetsEntry>{}, true)) {
    OpenView(kChapterSelectionKey);
  }
}

// The expedition lives on the server, so a restart finds it again at the login.
void ExploreDataModule::subscribeEvents(EventSystem&) {
  BindEvent(LocalMessageType::CC_GUIDE_PAUSE_GUIDE, {this, [this] { _pauseByGuide = true; }});
  BindEvent(LocalMessageType::CC_GUIDE_UNPAUSE_GUIDE, {this, [this] { _pauseByGuide = false; }});
  BindEvent(LocalMessageType::CC_LoginSuccessful, {this, [this] { InitFromLoginSuccess(); }});
}

void ExploreDataModule::Update(float elapseSeconds, float realElapseSeconds) {
  // While the guide pauses the game the stream gets no time, and the time missed is not handed on
  // afterwards.
  if (_pauseByGuide || !_curRunningChapterStream) return;
  _curRunningChapterStream->Update(elapseSeconds, realElapseSeconds);
}

void ExploreDataModule::ClearAllData(bool) { DropStream(); }

void ExploreDataModule::ShutDown() {
  DropStream();
  UnBindAllEvents();
}

void ExploreDataModule::DropStream() {
  // The member is emptied before Dispose runs, so anything that asks the module meanwhile finds no
  // stream, while the local reference keeps the object alive to the end. Calling this without a
  // stream does nothing.
  if (const auto stream = std::exchange(_curRunningChapterStream, nullptr)) stream->Dispose();
}

// Null both without an expedition and while the stream has no running area.
Ref<ExploreAreaStream> ExploreDataModule::CurRunningAreaStream() const {
  if (!_curRunningChapterStream || !_curRunningChapterStream->HasRunningArea()) return nullptr;
  return _curRunningChapterStream->CurRunningAreaStream();
}

// A finished stream still counts as Finished, not None, until it is dropped.
ChapterStreamStatus ExploreDataModule::ChapterStreamStatus() const {
  if (!_curRunningChapterStream) return ChapterStreamStatus::None;
  return IsCompleted() ? ChapterStreamStatus::Finished : ChapterStreamStatus::Running;
}

float ExploreDataModule::LeadTime() const {
  return _curRunningChapterStream ? _curRunningChapterStream->LeadTime() : 0;
}

float ExploreDataModule::TotalTime() const {
  return _curRunningChapterStream ? _curRunningChapterStream->TotalTime() : 0;
}

// False without a stream too, so a false alone does not mean that an expedition is running.
bool ExploreDataModule::IsCompleted() const {
  return _curRunningChapterStream && _curRunningChapterStream->IsFinished();
}

// A finished expedition is never sprinting here, whatever state its stream still carries.
bool ExploreDataModule::IsSprintState() const {
  return _curRunningChapterStream && !_curRunningChapterStream->IsFinished() &&
         _curRunningChapterStream->ExploreSelfState() != ExploreSelfState::Normal;
}

// The reply becomes plain storage first and a stream second. The storage is a local, so the stream
// must not keep the pointer it is built from. Throws when no stream comes out, so callers need no
// null check.
Ref<ExploreChapterStream> ExploreDataModule::BuildStream(const protos::ExploreData& data) {
  const ExploreChapterStorage storage = ExploreCreateStorage::CreateNewStorageData(
      data.chapterId, data.leadTime,
      ExploreStorageHelper::ProtoBuf2RewardPackages(data.rewardPackage));
  Ref<ExploreChapterStream> stream = ExploreCreateStream::CreateNewStream(&storage);
  if (!stream) throw std::invalid_argument("stream");
  return stream;
}

// The new stream is stored before it is entered, so that those who hear of the area find it.
Task<bool> ExploreDataModule::CreateNewChapterStream(int chapterIndex) {
  // Chapters count from 1, and a stream that is still held, even a finished one, blocks a new
  // start before the server is asked.
  if (chapterIndex < 1 || _curRunningChapterStream) co_return false;
  const Ref<protos::ExploreData> data = co_await StartChapterFromServer(chapterIndex);
  if (!data) co_return false;
  _curRunningChapterStream = BuildStream(*data);
  _curRunningChapterStream->EnterChapter();
  // Sent after the stream is stored and entered, so that listeners can already query the module
  // about it.
  Game::Event().Dispatch(LocalMessageType::EXPLORE_START, chapterIndex);
  OpenView(kMainViewKey);
  co_return true;
}

Task<> ExploreDataModule::LoadChapterStreamData() {
  const auto reply = co_await NetManager::Ask(protos::GetCurRunningStream_C());
  // No reply, or no expedition on the server, leaves the present stream as it is.
  if (!reply || !reply->exploreData) co_return;
  // Built before the old stream is dropped, so an error in the data leaves the old one in place.
  const Ref<ExploreChapterStream> stream = BuildStream(*reply->exploreData);
  stream->EnterChapter();
  DropStream();
  _curRunningChapterStream = stream;
}

Task<> ExploreDataModule::InitFromLoginSuccess() { co_await LoadChapterStreamData(); }

Task<Ref<protos::ExploreData>> ExploreDataModule::StartChapterFromServer(int chapterIndex) {
  protos::CreateChapterStorage_C request;
  request.chapterId = chapterIndex;
  const auto reply = co_await NetManager::Ask(request);
  // A missing reply and a refusal both become null, which the caller treats as a start that
  // failed.
  if (!reply || !reply->result) co_return nullptr;
  co_return reply->exploreData;
}

Task<> ExploreDataModule::TryCallServerWhenEnterExplore() {
  co_await NetManager::Ask(protos::EnterExploreScene_C());
}

// The server decides the kind of sprint and how far it goes.
Task<bool> ExploreDataModule::Sprint(SprintType type) {
  if (!_curRunningChapterStream || _curRunningChapterStream->IsFinished()) co_return false;
  protos::Sprint_C request;
  request.ExploreSprintState = static_cast<int>(type);
  const auto reply = co_await NetManager::Ask(request);
  // The stream may have been dropped during the wait, so it is checked a second time before use.
  if (!reply || !reply->Result || !_curRunningChapterStream) co_return false;
  co_return _curRunningChapterStream->SprintState(
      static_cast<SprintType>(reply->ExploreSprintState), reply->SprintTargetTime);
}

Task<bool> ExploreDataModule::SkipSprint() {
  if (!_curRunningChapterStream || _curRunningChapterStream->IsFinished()) co_return false;
  // This reference keeps the stream alive through the wait, even if the module drops it meanwhile.
  const Ref<ExploreChapterStream> stream = _curRunningChapterStream;
  co_return co_await stream->SkipSprint();
}

Task<bool> ExploreDataModule::TryStopRunningChapterStream() {
  const auto reply = co_await NetManager::Ask(protos::CompletedExploreScene_C());
  // Without a reply the stream is kept, so stopping can be tried again. Any reply drops it; its
  // content is not read.
  if (!reply) co_return false;
  DropStream();
  co_return true;
}

Task<std::optional<std::vector<Ref<protos::ExploreReward>>>>
ExploreDataModule::GetAllCanReceiveRewards() {
  // No value means no expedition or no reply, which a caller can tell from an empty list of
  // rewards.
  if (!_curRunningChapterStream) co_return std::nullopt;
  const auto reply = co_await NetManager::Ask(protos::GetAllCanReceiveItems_C());
  if (!reply) co_return std::nullopt;
  co_return reply->Reward;
}

// Needs no running stream, and a missing reply looks the same as nothing received: both give an
// empty list.
Task<std::vector<Ref<protos::ExploreReward>>> ExploreDataModule::ReceiveAllCanReceiveRewards() {
  const auto reply = co_await NetManager::Ask(protos::ReceiveAllItems_C());
  if (!reply) co_return {};
  co_return reply->Reward;
}

}  // namespace thornvale
