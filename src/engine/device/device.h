#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class Reachability { NotReachable, CarrierNetwork, LocalNetwork };

// Facts about the machine, and the few things the game asks of the desktop.
class Device {
 public:
  // 32 hex digits, made once for each data folder.
  static std::string UniqueId();
  static std::string Name();
  static std::string Model();
  static std::string OperatingSystem();
  static int MemoryMegabytes();
  static int ProcessorCount();
  static std::vector<std::string> NetworkAddresses();

  // A lower-case language code such as "en", and a country code such as "US" (empty if unknown).
  static std::string Language();
  static std::string Country();
  // As in the environment: "fr_FR.UTF-8".
  static void SetLocale(std::string_view locale);

  // A desktop reaches at least its own loopback, so this is LocalNetwork unless set otherwise.
  static Reachability NetworkReachability();
  static void SetNetworkReachability(Reachability reachability);

  // Lets the locale, the clipboard and links reach the real desktop. Without it, as in tests, the
  // locale is en_US and the others stay inside the run. It also keeps the game running when the
  // pipe that its log is written to has lost its reader.
  static void ConnectToDesktop();
  static std::string Clipboard();
  static void SetClipboard(std::string_view text);
  // Opens an http, https or mailto link; any other is refused with a warning.
  static void OpenUrl(std::string_view url);
  static const std::vector<std::string>& OpenedUrls();
};

}  // namespace engine
