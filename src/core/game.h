/*
 * Gives features one place from which to reach services, item and currency data, the event bus and
 * the shared managers, and to build localized or coloured text. The service getters make a new
 * Injected on each call and store nothing here, while the manager getters return references to
 * singletons.
 */
#pragma once

#include <string>
#include <string_view>

#include "core/container.h"
#include "core/event_system.h"
#include "engine/base/format.h"

namespace thornvale {

class DataManager;
class ICurrencyDataModule;
class IGuideService;
class IItemDataModule;
class ISdkService;
class ISequenceLineService;
class ISoundService;
class ILocalizationService;
class IStorageService;
class IUIService;
class MessageManager;
class TabManager;

// Short ways to what nearly every feature uses. Include the header of the one that you call.
class Game {
 public:
  static Ref<IUIService> UI() { return Injected<IUIService>(); }
  static Ref<ISequenceLineService> Sequence() { return Injected<ISequenceLineService>(); }
  static Ref<ISoundService> Audio() { return Injected<ISoundService>(); }
  static Ref<IGuideService> Guide() { return Injected<IGuideService>(); }
  static Ref<IStorageService> Storage() { return Injected<IStorageService>(); }
  static Ref<ISdkService> Sdk() { return Injected<ISdkService>(); }
  static Ref<ILocalizationService> LocalizationService() {
    return Injected<ILocalizationService>();
  }
  static Ref<ICurrencyDataModule> DataCurrency() { return Injected<ICurrencyDataModule>(); }
  static Ref<IItemDataModule> DataItem() { return Injected<IItemDataModule>(); }

  static EventSystem& Event() { return EventSystem::Instance(); }
  static MessageManager& Net();
  static DataManager& Data();
  static TabManager& Tab();

  // The text of a key in the player's language, with "{0}", "{1}"... filled in.
  template <class... Args>
  static std::string Localize(std::string_view key, const Args&... args) {
    // Turns arguments of different types into one list, so that a single ordinary function serves
    // every combination. The list has a name because LocalizeList only views it through a span:
    // its elements must live until that call returns.
    const std::initializer_list<FormatArg> list = {FormatArg(args)...};
    return LocalizeList(key, list);
  }
  static std::string FormatColor(const FormatArg& content, std::string_view colorHtml) {
    // The content is the first parameter but the second placeholder: 5 with "#FF0000" gives a 5
    // inside a color tag of that value.
    return Format("<color={0}>{1}</color>", colorHtml, content);
  }
  static std::string FormatColorOutline(const FormatArg& content, std::string_view colorHtml,
                                        std::string_view colorOutline, int outlineNum) {
    // The outline lies inside the color tag, and the content, passed last, lies inside both.
    return Format("<color={0}><outline color={1} width={2}>{3}</outline></color>", colorHtml,
                  colorOutline, outlineNum, content);
  }

 private:
  static std::string LocalizeList(std::string_view key, std::span<const FormatArg> args);
};

}  // namespace thornvale
