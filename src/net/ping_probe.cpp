/*
 * Watches the connection by counting pings that have no answer yet. Ping raises the count before
 * it sends, and PingResp sets it back to zero when an answer with this run's flag arrives. As the
 * count grows, first the spinner shows, then a restart is offered. All of this state lives in
 * `probe`, and each measured or lost round trip is also dispatched as a SignalChanged event.
 */
#include "net/ping_probe.h"

#include <algorithm>

#include "core/constants/c_const.h"
#include "core/event_system.h"
#include "core/game.h"
#include "core/game_app.h"
#include "engine/assets/scenes.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/base/run_local.h"
#include "net/http_tool.h"
#include "net/net_loading.h"
#include "net/net_manager.h"
#include "net/net_tips.h"
#include "net/signal_info.h"
#include "player/user_data_module.h"
#include "player/utility.h"
#include "protos/envelope.h"
#include "services/guide/guide_service.h"
#include "services/islands/current_island.h"
#include "ui/tip_service.h"

namespace thornvale {
namespace {

std::string RandomFlag() {
  std::string flag(3, ' ');
  for (char& letter : flag) letter = static_cast<char>('a' + Random::Range(0, 26));
  return flag;
}

struct Probe {
  int HasNetFlag = 0;
  // Echoed by the server, which tells this run's answers from any other's.
  std::string Net_Flag;
  // When the latest counted ping was sent; each one overwrites it.
  int64_t sentAt = 0;
  int roundTrip = SignalInfo::kNoAnswer;
  // Stays set after an answer arrives, until ResetCheckNet clears it.
  bool isCheckNet = false;
};
RunLocal<Probe> probe;

void ReportSignal(int roundTrip) {
  probe->roundTrip = roundTrip;
  EventSystem::Instance().Dispatch(LocalMessageType::SignalChanged, SignalInfo{roundTrip});
}

// An answer that cannot be read, or is another run's, is no answer: the count goes on.
bool IsOurPong(const Bytes& reply) {
  try {
    return protos::Parse<protos::Pong>(reply)->flag == probe->Net_Flag;
  } catch (const protos::CodecError&) {
    return false;
  }
}

void PingResp(const Bytes& reply, const ReplyCallback&, const ErrorCallback&) {
  if (!IsOurPong(reply)) return;
  probe->HasNetFlag = 0;
  // A clock set back between ping and answer would give a negative time, and a very late answer a
  // huge one. The clamp keeps the value between 0 and kNoAnswer, which also makes it fit an int.
  ReportSignal(
      std::clamp<int64_t>(Clock::UnixMilliseconds() - probe->sentAt, 0, SignalInfo::kNoAnswer));
  NetLoading::Hide();
  NetTips::HideNotice();
}

void CountPing() {
  // Made once and then kept, so an answer to an earlier ping of this run still matches.
  if (probe->Net_Flag.empty()) probe->Net_Flag = RandomFlag();
  // The ping about to be sent is already counted. With prompt answers the count swings between 0
  // and 1.
  if (++probe->HasNetFlag >= CConst::NotNetShow) {
    probe->isCheckNet = true;
    ReportSignal(SignalInfo::kNoAnswer);
    NetLoading::Show();
  }
  probe->sentAt = Clock::UnixMilliseconds();
}

void OpenResetPanel() {
  // The `true` lets the notice close by itself, so that PingResp can hide it once an answer comes.
  NetTips::OfferRestart("Ping 超时", NetTips::Text("tip_netlose"), true);
  NetLoading::Hide();
}

}  // namespace

void PingProbe::Ping() {
  const std::string scene = Scenes::Current();
  if (HttpTool::Instance().applicationPauseFlag || scene.ends_with(CConst::LoginSceneName) ||
      scene.ends_with(CConst::LancherSceneName)) {
    return;
  }
  // This tests the count before the new ping is added. Once the limit is reached the count stands
  // still, but the ping below is still sent, so that a later answer can bring the connection back.
  // Only a closing connection sends nothing.
  if (HasNet()) {
    CountPing();
  } else if (NetManager::IsClosing()) {
    return;
  } else {
    OpenResetPanel();
    ReportSignal(SignalInfo::kNoAnswer);
  }
  protos::Ping ping;
  ping.flag = probe->Net_Flag;
  ping.uid = GameApp::Resolve<IUserDataModule>()->UiD;
  HttpTool::Instance().Request(ping.kId, protos::Serialize(ping), {}, &PingResp, {}, {});
}

// Keeps the flag and isCheckNet, and dispatches no event, so listeners are not told of the cleared
// round trip.
void PingProbe::Reset() {
  probe->HasNetFlag = 0;
  probe->sentAt = Clock::UnixMilliseconds();
  probe->roundTrip = SignalInfo::kNoAnswer;
}

void PingProbe::OnPingTimeOutCallBack() {
  if (GameApp::Resolve<IGuideService>()->HasGoingGuide() || !Utility::IsCityScene() ||
      GameApp::Resolve<ICurrentIsland>()->IsLoadingMap) {
    return;
  }
  Injected<ITipService>()->P3(NetTips::Text("tip_netTimeOutDesc"), &NetTips::RestartGame, {},
                              "btn_ok", "16", "ui_tips", Tip3FunToggleType::NetTimeOutToggle);
}

int PingProbe::HasNetNumber() { return probe->HasNetFlag; }

bool PingProbe::HasNet() { return probe->HasNetFlag < CConst::No_Net_Times; }

int PingProbe::PingRequestTime() { return probe->roundTrip; }

bool PingProbe::GetIsCheckNet() { return probe->isCheckNet; }

void PingProbe::ResetCheckNet() { probe->isCheckNet = false; }

}  // namespace thornvale
