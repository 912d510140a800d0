/*
 * Connects the click handler to the button, from Awake and again from OnEnable.
 */
#include "services/sound/sound_btn_clicked.h"

#include "engine/widgets/button.h"
#include "services/sound/sound_service_extension.h"

namespace thornvale {

void SoundBtnClicked::Attach() {
  const Handle<Button> button = Get<Button>();
  // Without this, the second Attach would add the handler twice and one click would sound twice.
  button->onClick.Remove({this, &SoundBtnClicked::OnClick});
  button->onClick.Add({this, &SoundBtnClicked::OnClick});
}

void SoundBtnClicked::OnClick() { PlayNormalUIBtnSound(); }

}  // namespace thornvale
