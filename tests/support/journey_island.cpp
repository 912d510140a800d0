// What the harness knows of the game itself: the way to the island, and where its cells are.
#include "core/game_app.h"
#include "engine/device/device.h"
#include "net/http_tool.h"
#include "net/net_manager.h"
#include "net/request_data.h"
#include "services/resources/resources_service.h"
#include "tests/support/journey_player.h"

namespace thornvale {
namespace {

// Stands in for the launch states until there are some.
Task<> LogInDirectly() {
  GameApp::Resolve<IResourcesService>()->DownloadSuccessful();
  GameApp::Instance()->StartUpWhenDownload();
  co_await GameApp::Instance()->LoadedDataModule();
  HttpTool& http = HttpTool::Instance();
  http.Init();
  http.SetNetUrl(JourneyServer::GameAddress(0), JourneyServer::GameAddress(1));
  http.SetLoginGameIpAndProt("logs.test", "80");
  http.IsGameServer = true;

  protos::LoginByAuth_C login;
  login.platformId = 999;
  login.id = Device::UniqueId();
  const auto reply = co_await NetManager::Ask(login);
  co_await GameApp::Instance()->LoginCallBack();
  EventSystem::Instance().Dispatch(LocalMessageType::CC_LoginSuccessful);
  EventSystem::Instance().Dispatch(LocalMessageType::LoginSuccessful, reply->loginResponseData);
  co_await RequestData::RequestLoginReqData();
}

}  // namespace

void JourneyPlayer::EnterIsland() {
  if (!IsRunning()) Launch();
  const Task<> login = LogInDirectly();
  WaitUntil("the login", [&] { return login.IsDone(); });
  login.Get();
  WaitUntilQuiet();
}

Vec2 JourneyPlayer::CellOnScreen(Vec2i) { throw std::logic_error("there is no map to tap on"); }

}  // namespace thornvale
