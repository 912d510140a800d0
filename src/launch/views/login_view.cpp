/*
 * Offers a developer several ways to log in, and a popup to choose the game server first. The two
 * views meet in the device's storage: SelectServerView saves the name and id there and calls back,
 * and LoginView::OnSelectedServer reads them again. The automatic and account buttons end in
 * _callBack, which the opener passes as the argument, while the random and token buttons send
 * their own requests.
 */
#include "launch/views/login_view.h"

#include "config/version_cfg.h"
#include "core/app_version.h"
#include "core/log.h"
#include "core/storage_service.h"
#include "engine/base/text.h"
#include "engine/widgets/input_field.h"
#include "launch/login_helper.h"
#include "net/net_manager.h"
#include "net/net_response_package.h"
#include "protos/gateway.h"
#include "protos/login.h"
#include "services/localization/localization_service.h"
#include "services/platform/sdk_service.h"
#include "ui/common/tip.h"
#include "ui/view_kit.h"
#include "util/text_forms.h"
#include "util/ui_util.h"

namespace thornvale {

namespace {

constexpr char kLoginIdKey[] = "c_LoginId";
constexpr char kServerNameKey[] = "SELECTED_SERVER_NAME";
constexpr char kServerIdKey[] = "SELECTED_IP";

// 0, and the developer is told, when none is chosen.
int RequireServer() {
  // A negative id counts as none: a stored -3 becomes 0 here, so callers need to test only for 0.
  const int id = std::max(Game::Storage()->ConfigureLoad(kServerIdKey, 0), 0);
  if (id == 0) Tip::P1("请选择服务器");
  return id;
}

// Posts its request without _callBack and without saving the id, so the next opening still offers
// the account that was last typed in.
void LoginAsRandomAccount() {
  if (!RequireServer()) return;
  const std::string id = GetRandomString(20, true, true, true, true, "");
  Log::Warning("LoginView OnRandomIdLoginBtnClick id = " + id);
  NetManager::Post(LoginHelper::AuthRequest(0, id, "OnRandomIdLoginBtnClick"));
}

}  // namespace

void LoginView::InitUI() {
  const auto withSound = [this](const char* name, Callback<> action) {
    SetOnClickWithAudio(Find<Button>(name), action);
  };
  withSound("GPLoginBtn", {this, &LoginView::LoginAutomatically});
  withSound("loginBtn", {this, [this] { LoginWithAccount(-1); }});
  withSound("TokenLoginBtn", {this, [this] { LoginWithToken(); }});
  withSound("randomIdLoginBtn", &LoginAsRandomAccount);
  withSound("ServerBtn",
            {this, [this] {
               OpenView<SelectServerView>(Callback<>(this, &LoginView::OnSelectedServer));
             }});
  OnClick("loginBtn0", {this, [this] { LoginWithAccount(0); }});
  OnClick("loginBtn1", {this, [this] { LoginWithAccount(1); }});
  OnClick("ClearPlayerPrefs", {this, &LoginView::ClearPreferences});
  Find<Text>("versionText")
      ->SetText(Format("Version : {0}({1})", kAppVersion, VersionCfg::SvnVersion));
}

// The callback is required, and an argument that holds none throws before any widget is touched.
// The server line is filled last from storage, so a choice made in an earlier session counts at
// once.
void LoginView::onOpen(const Payload& arg) {
  _callBack = arg.GetOr<LoginAction>();
  if (!_callBack) throw std::invalid_argument("arg error");
  Find<InputField>("inpitId")->SetText(Game::Storage()->ConfigureLoad(kLoginIdKey, ""));
  OnSelectedServer();
}

void LoginView::OnSelectedServer() {
  const std::string name = Game::Storage()->ConfigureLoad(kServerNameKey, "");
  const int id = Game::Storage()->ConfigureLoad(kServerIdKey, 0);
  // Both halves must be there: id 3 with the name "S" shows "当前:S - 3", while id 0 or a blank name
  // shows the localized text instead.
  const bool isChosen = id >= 1 && !name.empty();
  Find<Text>("serverTxt")
      ->SetText(isChosen ? Format("当前:{0} - {1}", name, id) : Game::Localize("10055"));
  // Only this button is disabled. The other account buttons, the automatic and the random one stay
  // clickable and depend on RequireServer.
  Find<Button>("loginBtn")->interactable = isChosen;
}

void LoginView::LoginAutomatically() {
  if (const int server = RequireServer()) _callBack("", server, -1);
}

// The buttons differ only in the group: -1 from loginBtn, 0 and 1 from loginBtn0 and loginBtn1.
void LoginView::LoginWithAccount(int abGroup) {
  const std::string id = Trim(Find<InputField>("inpitId")->GetText());
  if (id.empty()) return Tip::P1("请输账号");
  const int server = RequireServer();
  if (!server) return;
  // Saved after both checks, so a click without a server leaves the remembered account as it was.
  Game::Storage()->ConfigureSave(kLoginIdKey, id);
  _callBack(id, server, abGroup);
}

// Only tries the token out; the reply leads nowhere.
Task<> LoginView::LoginWithToken() {
  const AutoUserInfo saved = AutoUserInfo::Load();
  const Ref<ISdkService> sdk = Game::Sdk();
  Log::Warning("Token login of {0}: distinct id {1}, device {2}, attribution id {3}", saved.UID,
               sdk->GetDistinctId(), sdk->GetAnalyticsDeviceID(), sdk->GetAdjustID());
  if (!saved.isValid) co_return Tip::P1("至少登陆一次");
  protos::LoginByToken_C request;
  request.token = saved.Token;
  request.uid = saved.UID;
  request.adid = sdk->GetAdjustID();
  request.language = static_cast<int>(Game::LocalizationService()->GetLanguage());
  const auto login = co_await NetManager::Ask(request);
  // Without a reply the attempt ends silently; the failure tip is for a reply whose code is not 0.
  if (!login) co_return;
  if (login->code != 0) Tip::P1("登陆失败");
  _callBack = {};
}

void LoginView::ClearPreferences() {
  // Empties the whole storage, the server choice included, so the server line has to be read again
  // to disable loginBtn.
  Game::Storage()->DeleteAll();
  Find<InputField>("inpitId")->SetText("");
  OnSelectedServer();
  Tip::T("清除成功");
}

void SelectServerView::InitUI() {
  // The row template must live outside "Content", because onOpen clears that node's children and
  // would take the template with them.
  Find("cell")->SetParent(transform);
  Find("cell")->SetActive(false);
  OnClick("btn_close", {this, [this] { CloseView(); }});
  OnClick("btn_select", {this, &SelectServerView::Confirm});
}

void SelectServerView::onOpen(const Payload& arg) {
  selectServerID = 0;
  selectServerCallBack = arg.GetOr<Callback<>>();
  UIUtil::ClearAllChild(Find("Content"));
  // The handler is bound before the request goes out, so the reply finds it in place.
  BindEvent(protos::GetAllGameServerList_C::kId, {this, &SelectServerView::OnServerList});
  NetManager::Post(protos::GetAllGameServerList_C());
}

void SelectServerView::OnServerList(const EventObject& event) {
  const auto list = event.Data<NetResponsePackage>().GetData<protos::GetAllGameServerList_S>();
  if (!list) return;
  for (const auto& server : list->gameServerInfo) {
    const Handle<Node> row = Instantiate(Find("cell"), Find("Content"));
    // The template is inactive and so is its copy, which has to be switched on.
    row->SetActive(true);
    row->Find<Text>("Text")->SetText(server->name);
    // The lambda holds its own copy of the server handle, since the click comes long after the
    // loop and the event are over.
    SetOnClick(row->Get<Button>(),
               {this, [this, server] { SetServerInfo(server->id, server->name); }});
  }
}

// The gateway tells no addresses.
void SelectServerView::SetServerInfo(int id, const std::string& name) {
  // Nothing is stored yet; a pick can be changed until Confirm.
  selectServerID = id;
  Find<InputField>("txt_server_name")->SetText(name);
  Find<InputField>("txt_server_ip")->SetText("");
  Find<InputField>("txt_server_port")->SetText("");
}

// The storage is written before the callback, which takes no arguments and makes LoginView read
// the new values from there. The name is whatever the field holds, but the id comes only from a
// clicked row: without a click it is 0, which LoginView treats as no server.
void SelectServerView::Confirm() {
  Game::Storage()->ConfigureSave(kServerNameKey,
                                 Trim(Find<InputField>("txt_server_name")->GetText()));
  Game::Storage()->ConfigureSave(kServerIdKey, selectServerID);
  selectServerCallBack();
  CloseView();
}

}  // namespace thornvale
