/*
 * Brings the game up from its settings to the start of the download, and holds the small states
 * around it. Launch runs the steps in a fixed order, since the language, sound and network steps
 * rely on the configuration or on storage, and reports each step as it passes. Most steps have a
 * guard of their own, so one that throws does not keep the next from running. TalkToGateway is
 * also used by the login, and StartDownload is where both the launch and the opening video end.
 */
#include "launch/states/launch_state.h"

#include "buildings/red/red_manager.h"
#include "core/config_service.h"
#include "core/constants/c_const.h"
#include "core/game.h"
#include "core/game_app.h"
#include "core/global_property.h"
#include "core/log.h"
#include "core/storage_service.h"
#include "devtools/debug_console.h"
#include "devtools/is_gm.h"
#include "engine/device/device.h"
#include "engine/render/camera.h"
#include "engine/scene/screen.h"
#include "launch/loader_bar_ui.h"
#include "launch/video_helper.h"
#include "net/http_tool.h"
#include "sdk/ads/ad_manager.h"
#include "sdk/analytics/attribution.h"
#include "sdk/sdk_service_impl.h"
#include "services/localization/localization_service.h"
#include "services/resources/resources_service.h"
#include "services/sound/sound_service.h"
#include "util/path_helper.h"

namespace thornvale {
namespace {

// Shared by load and unload, which must name the same scene.
constexpr char kSelectCustomScene[] = "BaseScenes/SelectCustomScene";

// Reads from the configuration files, so it is of use only after InitializeConfig has loaded them.
std::string SettingText(std::string_view section, std::string_view key) {
  return GameApp::Resolve<IConfigService>()->GetValue<std::string>(section, key);
}

void Done(const std::string& step) {
  SDKServiceImpl::TrackInServerActionLog("launchstate_enter", step);
}

// Also sets the device's class. -1 is the platform's own rate.
int GetFrameRate() {
  const int memory = Device::MemoryMegabytes();
  const int processors = Device::ProcessorCount();
  Log::Debug("{0} MB of memory, {1} processors", memory, processors);
  const auto choose = [](Performance performance, int rate) {
    GameApp::Resolve<IResourcesService>()->SetPerformance(performance);
    return rate;
  };
  // Both limits must be met: 6144 MB with 2 processors falls through to Middle at 30. Exactly 2048
  // MB is not above the second limit and gives Low.
  if (memory >= 4096 && processors >= 4) return choose(Performance::High, 45);
  return memory > 2048 ? choose(Performance::Middle, 30) : choose(Performance::Low, -1);
}

void InitializeConfig() {
  const auto config = GameApp::Resolve<IConfigService>();
  // One file that cannot be read leaves the others, and the settings read before it, in force.
  for (const char* file : {PathHelper::LocalConfigUrl, PathHelper::LocalLangUrl,
                           PathHelper::LocalMapUrl, PathHelper::LocalMapUrl_1}) {
    Log::Guard([&] { config->LoadConfig(file); });
  }
  // From here on the loaded files are read, so nothing below may move above the loop.
  CConst::LoginErrorCheckTime() = config->GetValue<int>("main", "LoginErrorCheckTimer");
  IsGM::ReadSetting();
  const bool debug = config->GetValue<bool>("main", "debug");
  if (debug) DebugConsole::Start();
  Attribution::Start();
  SDKServiceImpl::TrackInBeforeServerInitialize("4_2");
  GlobalProperty::IsDebugMode() = debug;
  GlobalProperty::LogLevel() = config->GetValue<int>("main", "LogLevel");
  Application::SetTargetFrameRate(GetFrameRate());

  // Comes before the game list is filled, because it sets the addresses that are read back by
  // index just below.
  LaunchState::TalkToGateway();
  HttpTool& http = HttpTool::Instance();
  http.SetGameUrlList(http.GetUrlByIndex(0), http.GetUrlByIndex(1));
  http.SetLoginGameIpAndProt(SettingText("log_server", "log_server_ip"),
                             SettingText("log_server", "log_server_port"));
}

void InitLocalization() {
  const Ref<ILocalizationService> texts = Game::LocalizationService();
  // The player's stored choice wins; a stored text that is not a whole number falls back to the
  // system's language.
  const std::optional<int> chosen = TryParseInt(Game::Storage()->ConfigureLoad("Language", ""));
  texts->SetLanguage(chosen ? static_cast<Language>(*chosen) : texts->SystemLanguage());
}

void InitializeSound() {
  for (const auto& [group, muteTag] : {std::pair{SoundGroup::Bgm, StorageTag::SoundBGMMute},
                                       {SoundGroup::Sound, StorageTag::SoundEffectMute},
                                       {SoundGroup::UISound, StorageTag::SoundSpeakMute}}) {
    const bool mute = Game::Storage()->ConfigureLoad(muteTag, false);
    // Each group is set to full volume and silenced only by its mute flag, so lifting the mute is
    // enough to hear it again.
    Game::Audio()->SetVolume(group, 1);
    Game::Audio()->Mute(group, mute);
  }
}

void InitAd() {
  const Handle<Node> node = Node::Create("[AdManager]");
  // The node has to outlive the scene changes that follow, as the ad manager lives on it.
  node->KeepAcrossScenes();
  node->Add<AdManager>();
}

void StartDownload() { GameApp::Instance()->activeState(ClientState::STATE_DOWNLOAD); }

void Launch() {
  SDKServiceImpl::TrackInBeforeServerInitialize("4_1");
  // An exception in here skips the rest of the configuration step, the gateway's addresses
  // included, but not the steps below.
  Log::Guard(InitializeConfig);
  Done("initialize config");
  Log::Guard(InitLocalization);
  Done("initialize localization");
  // The loading bar is up before the splash is hidden, so that no empty screen shows between them.
  LoaderBarUI::ShowLoaderBar(true);
  Done("will hide android splash");
  Log::Guard([] { SDKServiceImpl::HideSplash(); });
  Done("close android velmora log and show loadingbar");
  // This step and the red tree have no guard of their own: an exception here ends in the guard of
  // onEnter, and the download is not started.
  HttpTool::Instance().Init();
  RedManager::Instance().InitRedTree();
  Done("init firebase, httptools and redmanager");
  Log::Guard(InitializeSound);
  Done("init sound");
  Log::Guard(InitAd);
  Done("init ad and state will change to download");
  StartDownload();
}

}  // namespace

void LaunchState::onEnter(const Payload&) { Log::Guard(Launch); }

void LaunchState::onExit() { SDKServiceImpl::TrackInBeforeServerInitialize("4_3"); }

void LaunchState::TalkToGateway() {
  // The login calls this again on each visit, because a login that got through has pointed the
  // requests at the game server and set IsGameServer to true.
  const std::string first = HttpTool::GetHttpsFormat(SettingText("server", "server_ip"),
                                                     SettingText("server", "server_port"));
  const std::string second = HttpTool::GetHttpsFormat(SettingText("server2", "second_server_ip"),
                                                      SettingText("server2", "second_server_port"));
  Log::Debug("The gateway's lines are {0} and {1}", first, second);
  HttpTool::Instance().SetNetUrl(first, second);
  HttpTool::Instance().IsGameServer = false;
}

void SplashGameState::onEnter(const Payload&) {
  // The download starts from the video's end callback, so this state needs no step of its own
  // after it.
  VideoHelper::PlayByCamera(Camera::Main(), "Video/Main", &StartDownload);
}

void LoadingState::onLoadComp() { GameApp::Instance()->activeState(ClientState::STATE_LOGIN); }

void SelectCustomState::onEnter(const Payload&) {
  // Registers this state as the load's listener, though its onLoadComp does nothing.
  ResourceLoader::LoadScene(kSelectCustomScene, Ref(this), true);
}

void SelectCustomState::onExit() { ResourceLoader::Instance()->Unload(kSelectCustomScene); }

}  // namespace thornvale
