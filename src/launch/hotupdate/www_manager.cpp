/*
 * Both loads share one retrying coroutine, so the completion callbacks receive only transfers that
 * succeeded, and a list of paths is fetched strictly in order.
 */
#include "launch/hotupdate/www_manager.h"

#include "core/config_service.h"
#include "core/game_app.h"

namespace thornvale {
namespace {

Task<Ref<HttpTransfer>> WWWLoad(std::string url) {
  HttpRequest request;
  request.url = std::move(url);
  for (;;) {
    const Ref<HttpTransfer> transfer = co_await Http::Fetch(request);
    if (transfer->Succeeded()) co_return transfer;
    co_await DelayReal(1);
  }
}

}  // namespace

std::string WWWManager::m_post() {
  return GameApp::Resolve<IConfigService>()->GetValue<std::string>("cdn", "file_server");
}

Task<> WWWManager::Load(std::string wwwPath, WWWEvent wwwEvent) {
  wwwEvent(wwwPath, co_await WWWLoad(wwwPath));
}

Task<> WWWManager::Load(std::vector<std::string> wwwPaths, WWWEvents wwwEvents,
                        ProgressEvents progress) {
  std::map<std::string, Ref<HttpTransfer>> requests;
  for (const std::string& path : wwwPaths) {
    const Ref<HttpTransfer> request = co_await WWWLoad(path);
    // The count so far is the key: three paths give "0", "1" and "2". The map sorts them as text,
    // so "10" comes before "2".
    requests.emplace(std::to_string(requests.size()), request);
    progress(path, request,
             static_cast<float>(requests.size()) / static_cast<float>(wwwPaths.size()));
  }
  wwwEvents(requests);
  // An empty list never enters the loop, so its progress is completed here.
  if (wwwPaths.empty()) progress({}, nullptr, 1);
}

}  // namespace thornvale
