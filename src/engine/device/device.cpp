/*
 * Answers questions about the machine and passes the clipboard and links to the desktop, with one
 * shared state behind the static methods. Until ConnectToDesktop is called, copied text and opened
 * links are only recorded in that state. The id is also kept on disk, in the data folder, so that
 * folder has to be chosen before UniqueId is first called.
 */
#include "engine/device/device.h"

#include <SDL.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/utsname.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdlib>
#include <random>

#include "engine/base/log.h"
#include "engine/base/run_local.h"
#include "engine/device/files.h"

namespace engine {
namespace {

constexpr size_t kIdLength = 32;

struct State {
  std::string id;
  std::string language = "en";
  std::string country = "US";
  std::string clipboard;
  std::vector<std::string> openedUrls;
  Reachability reachability = Reachability::LocalNetwork;
  bool onDesktop = false;
};
RunLocal<State> state;

// Not from the engine's seeded generator: two installations must never share an id.
std::string LoadOrMakeId() {
  const auto path = DataFolder() / "device_id";
  // A stored id of another length, such as one cut short, is replaced by a new one.
  if (auto stored = ReadWholeFile(path); stored && stored->size() == kIdLength) return *stored;
  std::random_device random;
  // Each draw adds eight hex digits, padded with zeros, so four draws make the 32 characters that
  // the check above expects.
  std::string id;
  while (id.size() < kIdLength) id += fmt::format("{:08x}", random());
  WriteFileAtomically(path, id);
  return id;
}

utsname SystemNames() {
  // Zeroed first, so the names read as empty strings if uname fails.
  utsname names{};
  uname(&names);
  return names;
}

}  // namespace

std::string Device::UniqueId() {
  if (state->id.empty()) state->id = LoadOrMakeId();
  return state->id;
}

std::string Device::Name() { return SystemNames().nodename; }
std::string Device::Model() { return std::string("Desktop ") + SystemNames().machine; }

std::string Device::OperatingSystem() {
  const utsname names = SystemNames();
  return std::string(names.sysname) + " " + names.release;
}

int Device::MemoryMegabytes() { return SDL_GetSystemRAM(); }
int Device::ProcessorCount() { return SDL_GetCPUCount(); }

std::vector<std::string> Device::NetworkAddresses() {
  std::vector<std::string> addresses;
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return addresses;
  for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
    std::array<char, NI_MAXHOST> host{};
    // An interface may have no address at all. Only IPv4 addresses are listed, as digits, so no
    // name lookup takes place.
    if (entry->ifa_addr && entry->ifa_addr->sa_family == AF_INET &&
        getnameinfo(entry->ifa_addr, sizeof(sockaddr_in), host.data(), host.size(), nullptr, 0,
                    NI_NUMERICHOST) == 0) {
      addresses.emplace_back(host.data());
    }
  }
  freeifaddrs(list);
  return addresses;
}

std::string Device::Language() { return state->language; }
std::string Device::Country() { return state->country; }

void Device::SetLocale(std::string_view locale) {
  // fr_FR.UTF-8 is cut to fr_FR, then split into fr and FR. C.UTF-8 becomes C and so counts as
  // en_US, while a plain de leaves the country empty.
  locale = locale.substr(0, locale.find_first_of(".@"));
  if (locale.empty() || locale == "C" || locale == "POSIX") locale = "en_US";
  const size_t separator = locale.find_first_of("_-");
  state->language = locale.substr(0, separator);
  state->country = separator == std::string_view::npos ? "" : locale.substr(separator + 1);
}

Reachability Device::NetworkReachability() { return state->reachability; }
void Device::SetNetworkReachability(Reachability reachability) {
  state->reachability = reachability;
}

void Device::ConnectToDesktop() {
  state->onDesktop = true;
  // The log goes to a pipe when the game is started from a script; once its reader is gone, the
  // next line would end the game without a word. A write to it fails quietly instead.
  std::signal(SIGPIPE, SIG_IGN);
  // The first variable that is set and not empty decides; with none, the locale stays as it was.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* locale = std::getenv(variable);
    if (locale && *locale) return SetLocale(locale);
  }
}

std::string Device::Clipboard() {
  // SDL needs its video part running to reach the clipboard; without it the last text known here
  // is returned.
  if (state->onDesktop && SDL_WasInit(SDL_INIT_VIDEO)) {
    char* text = SDL_GetClipboardText();
    state->clipboard = text;
    SDL_free(text);
  }
  return state->clipboard;
}

void Device::SetClipboard(std::string_view text) {
  state->clipboard = text;
  if (state->onDesktop) SDL_SetClipboardText(state->clipboard.c_str());
}

void Device::OpenUrl(std::string_view url) {
  // Links come from servers too, and the desktop would open a file or a program just as readily.
  constexpr std::array kSchemes = {"http://", "https://", "mailto:"};
  if (std::ranges::none_of(kSchemes, [&](const char* scheme) { return url.starts_with(scheme); })) {
    LogWarning("Not a web or mail link: " + std::string(url));
    return;
  }
  // Recorded before it is opened, so a link that the desktop fails to open is listed too. The
  // stored string also gives SDL the closing zero that a string_view need not have.
  const std::string& link = state->openedUrls.emplace_back(url);
  if (state->onDesktop && SDL_OpenURL(link.c_str()) != 0) {
    LogWarning("Cannot open " + link + ": " + SDL_GetError());
  }
}

const std::vector<std::string>& Device::OpenedUrls() { return state->openedUrls; }

}  // namespace engine
