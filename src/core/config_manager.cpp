/*
 * Takes two required values from an XML document and saves downloaded files to a folder.
 */
#include "core/config_manager.h"

#include <pugixml.hpp>

#include "core/log.h"
#include "engine/device/files.h"
#include "engine/device/http.h"

namespace thornvale {
namespace {

std::string RequiredText(const XmlDocument& xml, const char* name) {
  // A null document ends up as an empty node, so it throws just as a missing element does. An
  // element that is there but empty passes and gives an empty string.
  const pugi::xml_node element = xml ? xml->document_element().child(name) : pugi::xml_node();
  if (!element) throw std::out_of_range(std::string("the configuration has no ") + name);
  return element.child_value();
}

}  // namespace

void ConfigManager::parseXml(const XmlDocument& xml) {
  quicker = RequiredText(xml, "quicker");
  sever_ip = RequiredText(xml, "sever_ip");
  Log::Debug("========" + quicker + "~~~~~~sever_ip~~~~~~" + sever_ip);
}

Task<bool> ConfigManager::downLoad(std::string url, std::filesystem::path savePath) {
  // For "maps/a.bin" this is "a.bin". Without a separator, npos + 1 wraps to 0 and the whole text
  // is the name.
  const std::string name = url.substr(url.find_last_of("\\/") + 1);
  HttpRequest request;
  request.url = url;
  const Ref<HttpTransfer> transfer = co_await Http::Fetch(request);
  co_return transfer->Succeeded() &&
      Log::Guard([&] { WriteFileAtomically(savePath / name, transfer->Body()); });
}

}  // namespace thornvale
