/*
 * Looks up the open button's widgets by their paths under an icon's node and keeps the handles in
 * members, for the icon to draw into.
 */
#include "activities/score/views/open_button_widgets.h"

#include "engine/widgets/image.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "ui/common/currency_blank.h"
#include "ui/view_tools.h"

namespace thornvale {

// Has to run before the members are drawn into; a later call points them at the given icon's
// widgets instead.
void OpenButtonWidgets::FindOpenButtonWidgets(const Handle<engine::Node>& icon) {
  _effect = ViewTools::FindByPath(icon, "OpenBtn/Effect");
  _enCtl = ViewTools::FindByPath<CurrencyBlank>(icon, "OpenBtn/En");
  _numText = ViewTools::FindByPath<engine::Text>(icon, "OpenBtn/NumText");
  _icon = ViewTools::FindByPath<engine::Image>(icon, "OpenBtn/Icon");
  _proSlider = ViewTools::FindByPath<engine::Slider>(icon, "OpenBtn/ProgressSlider");
  _timeText = ViewTools::FindByPath<engine::Text>(icon, "OpenBtn/TimeText");
}

}  // namespace thornvale
