/*
 * Fills the announcement view with localized texts and lets either of its buttons close it, while
 * either button of the separate notice quits the application.
 */
#include "launch/views/download_view.h"

#include "engine/scene/screen.h"
#include "ui/view_kit.h"

namespace thornvale {

void DownloadView::InitUI() {
  Find<Text>("DownloadTitle")->SetText(Game::Localize("UI_Announcement_Title"));
  Find<Text>("DownloadContent")->SetText(Game::Localize("UI_Announcement_Text01"));
  Find<Text>("DownloadInfo")->SetText(Game::Localize("UI_Announcement_Text02"));
  for (const char* button : {"DownloadClose", "DownloadOk"})
    OnClick(button, {this, [this] { CloseView(); }});
}

void DownloadNotice::Start() {
  for (const char* button : {"Close", "Ok"}) {
    SetOnClick(Find<Button>(button), {this, [this] {
                                        // A button that can be tapped sits on an active notice, so
                                        // the toggle hides it before the quit.
                                        GetNode()->SetActive(!GetNode()->ActiveSelf());
                                        Application::Quit();
                                      }});
  }
}

}  // namespace thornvale
