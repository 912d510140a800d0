#include "activities/gifts/face_gift_idle_check.h"

#include "activities/gifts/activity_gift_module.h"
#include "activities/gifts/ice/ice_gift.h"
#include "config/common_cfg.h"
#include "core/game.h"
#include "core/storage_service.h"
#include "core/storage_tag.h"
#include "core/timer.h"
#include "edit/cursor_building.h"
#include "engine/base/clock.h"
#include "engine/base/date_time.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "orders/airport/airport_event.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "player/utility.h"
#include "services/guide/guide_service.h"
#include "ui/sequence/chunk_settings.h"
#include "ui/sequence/sequence_line_service.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr char kLoginDay[] = "FaceGiftLoginTime";
constexpr char kIceGift[] = "IceGiftView";
constexpr float kStartDelay = 5;
constexpr int kLogin = static_cast<int>(ShowGiftNumType::LoginNum);
constexpr int kIdle = static_cast<int>(ShowGiftNumType::IdleNum);
constexpr LocalMessageType kEvents[] = {
    LocalMessageType::NoIdleFckGift,           LocalMessageType::LoginSuccessGiftNum,
    LocalMessageType::EVENT_ACCOUNT_LEVEL_UP,  LocalMessageType::LoadedStartFckGift,
    LocalMessageType::OnActivityGiftViewClose, LocalMessageType::ZeroRefreshData};

// The device's day in full, so that the same day of a later month is another day.
std::string Today() { return engine::DateTime::Now().ToString("yyyy-MM-dd"); }

int Setting(std::string_view key) {
  return engine::TryParseInt(CommonCfg::Instance().Get(key)).value_or(0);
}

std::vector<int> Settings(std::string_view key) {
  std::vector<int> values;
  for (const std::string& part : engine::Split(CommonCfg::Instance().Get(key), '|')) {
    values.push_back(engine::TryParseInt(part).value_or(0));
  }
  return values;
}

bool AwayOrFlying() { return !Utility::IsSelfCityScene() || AirportEvent::s_isFlyToIsland(); }

int LoginSum() {
  const std::vector<int> landing = Settings("LandingPatFace");
  return landing.empty() ? 0 : landing.front();
}

}  // namespace

// Counts stored on another day are spent no longer: the checker resets them when it loads.
bool FaceGiftIdleCheck::CountsAreSpent() {
  const auto storage = Injected<IStorageService>();
  if (!storage->UserHas(StorageTag::FckFaceGift)) return false;
  if (storage->UserLoad(kLoginDay, "") != Today()) return false;
  auto shown = storage->UserLoad<std::map<int, int>>(StorageTag::FckFaceGift);
  return shown[kIdle] >= Setting("CasualPatFaceCount") && shown[kLogin] >= LoginSum();
}

Handle<FaceGiftIdleCheck> FaceGiftIdleCheck::Create() {
  const Handle<Node> node = Node::Create("[FckFaceGiftIdle]");
  const Handle<FaceGiftIdleCheck> check = node->Add<FaceGiftIdleCheck>();
  check->Init();
  return check;
}

void FaceGiftIdleCheck::Awake() { GetNode()->KeepAcrossScenes(); }

void FaceGiftIdleCheck::Init() {
  _loginSum = _idlecdIndex = _idleSum = 0;
  _idleTime = 0;
  _isGoon = _isInit = _isShowFckGift = _isLevel = _isIdle = _isLogin = _isLoadComp = false;
  Bind();
}

void FaceGiftIdleCheck::Bind() {
  for (const LocalMessageType id : kEvents) BindEvent(id);
  _isBound = true;
}

void FaceGiftIdleCheck::Clear() {
  _isInit = _isLoadComp = false;
  for (const LocalMessageType id : kEvents) UnBindEvent(id);
  _isBound = false;
  _showData.clear();
}

void FaceGiftIdleCheck::handleEvent(const EventObject& event) {
  using enum LocalMessageType;
  switch (event.Type()) {
    case LoginSuccessGiftNum:
      LoadData();
      SetLogin();
      SetIdle();
      _isLevel = SelfLevel() >= Setting("PatFaceLevelDown");
      if (_showData.contains(kLogin)) {
        _isLogin = _showData.at(kLogin) < _loginSum;
      } else if (_loginSum >= 1) {
        _isLogin = true;
      }
      break;
    case LoadedStartFckGift:
      if (!_isInit)
        Timer::OpenOneTimerWithSecond(kStartDelay,
                                      {this, [this](const Payload&) { StartAfterLoading(); }});
      break;
    case NoIdleFckGift:
      _idleTime = 0;
      if (!_isIdle) UnBindEvent(NoIdleFckGift);
      break;
    case EVENT_ACCOUNT_LEVEL_UP:
      if (event.m_eventData.GetOr<int>(0) >= Setting("PatFaceLevelDown")) {
        _isLevel = true;
        UnBindEvent(EVENT_ACCOUNT_LEVEL_UP);
      }
      break;
    case OnActivityGiftViewClose:
      _isGoon = false;
      break;
    default:
      break;
  }
}

// The counts are those of today; on another day they start again from none.
void FaceGiftIdleCheck::LoadData() {
  if (storageServer->UserHas(StorageTag::FckFaceGift) &&
      storageServer->UserLoad(kLoginDay, "") == Today()) {
    _showData = storageServer->UserLoad<std::map<int, int>>(StorageTag::FckFaceGift);
    return;
  }
  storageServer->UserSave(kLoginDay, Today());
  _showData = {{kLogin, 0}, {kIdle, 0}};
}

void FaceGiftIdleCheck::SetLogin() { _loginSum = LoginSum(); }

void FaceGiftIdleCheck::SetIdle() {
  _idleSum = Setting("CasualPatFaceCount");
  _idleCd = Settings("CasualPatFaceCD");
  const int shown = Shown(ShowGiftNumType::IdleNum);
  _isIdle = shown < _idleSum;
  _idlecdIndex = std::min(shown, std::max(0, static_cast<int>(_idleCd.size()) - 1));
}

int FaceGiftIdleCheck::Shown(ShowGiftNumType showType) const {
  const auto found = _showData.find(static_cast<int>(showType));
  return found == _showData.end() ? 0 : found->second;
}

bool FaceGiftIdleCheck::IsDestroy() {
  _isShowFckGift =
      Shown(ShowGiftNumType::LoginNum) < _loginSum || Shown(ShowGiftNumType::IdleNum) < _idleSum;
  return _isShowFckGift;
}

// The gate opens with the start after loading, as the island is first free to be looked at.
void FaceGiftIdleCheck::StartAfterLoading() {
  // A return to the login within the delay leaves the start to the next island.
  if (!_isBound) return;
  _isLoadComp = true;
  IsDestroy();
  _isInit = true;
  _isGoon = true;
  _idleTime = 0;
  UnBindEvent(LocalMessageType::LoadedStartFckGift);
}

// A building held ready to place is not a view, but a popup opened over it would take the tap
// meant for its tick.
bool FaceGiftIdleCheck::ScreenIsFree() const {
  return !Game::UI()->HasOpenView() && !Game::Guide()->HasGoingGuide() &&
         !CursorBuilding::Current();
}

// The gate also opens again whenever the screen is free and nothing waits in the sequence line,
// so that an idle gift never comes over another popup.
void FaceGiftIdleCheck::Update() {
  if (!_isShowFckGift || !_isLoadComp || !_isLevel) return;
  if (!_isGoon && ScreenIsFree() && !Game::Sequence()->HasRun()) _isGoon = true;
  if (!_isGoon) return;
  if (_isLogin) return CheckLogin();
  if (_isIdle) CheckIdle(Clock::DeltaTime());
}

// The login's gift comes only if nothing else holds the screen at that moment.
void FaceGiftIdleCheck::CheckLogin() {
  _isLogin = false;
  if (!ScreenIsFree()) return;
  _isGoon = false;
  _idleTime = 0;
  Game::Sequence()->Insert(RunSyncFuncChunkSetting(SequenceLineChunkGroupType::Other,
                                                   {this, &FaceGiftIdleCheck::ShowLoginGift}));
}

void FaceGiftIdleCheck::CheckIdle(float elapsed) {
  _idleTime += elapsed;
  if (_idleCd.empty() || _idleTime <= static_cast<float>(_idleCd.at(_idlecdIndex))) return;
  _idleTime = 0;
  if (!ScreenIsFree() || AwayOrFlying()) return;
  _isGoon = _isIdle = false;
  _idlecdIndex = std::min(_idlecdIndex + 1, static_cast<int>(_idleCd.size()) - 1);
  const std::string view = ChooseView();
  if (view.empty()) return;
  OpenView(view);
  SaveData(ShowGiftNumType::IdleNum);
}

void FaceGiftIdleCheck::ShowLoginGift() {
  const auto group =
      AwayOrFlying() ? SequenceLineChunkGroupType::FarmState : SequenceLineChunkGroupType::Other;
  const std::string view = ChooseView();
  if (view.empty()) return;
  Game::Sequence()->Insert(
      ShowUIFormChunkSetting(view, static_cast<int>(group)).Tagged("show face gift"));
  SaveData(ShowGiftNumType::LoginNum);
}

std::string FaceGiftIdleCheck::ChooseView() {
  _viewsName = Injected<IIceGiftImp>()->IsClose() ? "" : kIceGift;
  return _viewsName;
}

void FaceGiftIdleCheck::SaveData(ShowGiftNumType showType) {
  ++_showData[static_cast<int>(showType)];
  storageServer->UserSave(StorageTag::FckFaceGift, _showData);
  if (showType == ShowGiftNumType::IdleNum) _isIdle = Shown(showType) < _idleSum;
  IsDestroy();
}

}  // namespace thornvale
