/*
 * Queues named text messages and passes them on by callback name, to the SDK service or to the
 * log. Send makes the receiving node on first use and appends to its inbox; the node's Update
 * drains that inbox in order of arrival through Deliver.
 */
#include "sdk/native/sdk_interface_server.h"

#include "core/game.h"
#include "core/log.h"
#include "engine/scene/node.h"
#include "services/platform/sdk_service.h"

namespace thornvale {
namespace {

Handle<SDKInterfaceServer>& Instance() {
  static Handle<SDKInterfaceServer> instance;
  return instance;
}

}  // namespace

void SDKInterfaceServer::Init() {
  // Send relies on this early return: it calls Init for each message, and a second node would
  // start with an empty inbox.
  if (Instance()) return;
  const Handle<Node> node = Node::Create(NAME);
  node->KeepAcrossScenes();
  Instance() = node->Add<SDKInterfaceServer>();
}

Handle<SDKInterfaceServer> SDKInterfaceServer::GetInstance() { return Instance(); }

void SDKInterfaceServer::Send(std::string callback, std::string text) {
  Init();
  Instance()->_inbox.emplace_back(std::move(callback), std::move(text));
}

void SDKInterfaceServer::Update() {
  // A handler may send the next answer; that one waits for the next frame.
  for (auto waiting = _inbox.size(); waiting > 0 && !_inbox.empty(); --waiting) {
    // The message leaves the queue before its handler runs, so a handler that throws does not meet
    // it again and one that calls Send cannot disturb it.
    const auto [callback, text] = std::move(_inbox.front());
    _inbox.pop_front();
    Log::Guard([&] { Deliver(callback, text); });
  }
}

// Names are matched exactly, including case: "onAnalysisInitSuccess" starts in lower case. An
// unknown name is logged and its text dropped.
void SDKInterfaceServer::Deliver(const std::string& callback, const std::string& text) {
  const Ref<ISdkService> sdk = Game::Sdk();
  if (callback == "OnGetNotchInfoResult") return sdk->OnGetNotchInfoResult(text);
  if (callback == "OnLoginResult") return sdk->OnLoginResult(text);
  if (callback == "OnIsChild") return sdk->OnIsChild(text);
  if (callback == "OnReviewResult") return sdk->OnReviewResult(text);
  if (callback == "OnConnectBilling") return sdk->OnConnectBilling(text);
  if (callback == "OnUpdateLocalPrice") return sdk->OnUpdateLocalPrice(text);
  if (callback == "OnPayUpdate") return sdk->OnPayUpdate(text);
  if (callback == "OnShareSuccess") return sdk->OnShareSuccess(text);
  if (callback == "OnShareError") return sdk->OnShareError(text);
  if (callback == "onAnalysisInitSuccess") return sdk->onAnalysisInitSuccess(text);
  if (callback == "Debug") return Log::Debug(text);
  if (callback == "Info") return Log::Info(text);
  if (callback == "Warning") return Log::Warning(text);
  if (callback == "Error") return Log::Error(text);
  Log::Warning("SDKInterfaceServer has no callback {0}", callback);
}

}  // namespace thornvale
