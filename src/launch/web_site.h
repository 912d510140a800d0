#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/scene/component.h"

namespace thornvale {

// The game's web site, whose address is the setting web/site, and its support, web/support_mail.
class WebSite {
 public:
  static constexpr char kPrivacy[] = "#/term1";
  static constexpr char kTerms[] = "#/term2";
  static constexpr char kDeletionForm[] = "#/form";

  // In the system's browser. Without a site, the page's packaged copy is shown in a popup.
  static void Open(const std::string& route);
  static void OpenSupportPage();
  static void OpenSupportMail();
  // Whether the settings name an address to write to. Without one, no button offers to write.
  static bool HasSupportMail();
};

// Stands in for a web view: the text on its node shows the packaged copy of a page, Web/NAME.txt.
class WebPage : public Component {
 public:
  void Load(const std::string& route);
};

// For the content of a scroll view.
void ScrollToTop(const Handle<Node>& page);
// Turns each written "\n" into a line break.
std::string WithLineBreaks(const std::string& text);

}  // namespace thornvale
