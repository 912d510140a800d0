/*
 * Fills a help popup with the localized texts of the activity's current group. The base view asks
 * the derived view for its keys through Texts and writes them into the labels on opening. Either
 * button calls CloseView with the view's own key, and onClose sends the event that the derived
 * view chose in its constructor.
 */
#include "activities/dart/views/grid_help_view.h"

#include "activities/dart/dart_activity_data.h"
#include "activities/fane/fane_activity_data.h"
#include "core/event_system.h"
#include "protos/dart.h"
#include "protos/fane.h"
#include "services/sound/sound_service_extension.h"
#include "ui/view_kit.h"

namespace thornvale {

void GridHelpView::InitUI() {
  OnClick("CloseBtn", {this, [this] { CloseView(_key); }});
  OnClick("button", {this, [this] {
                       PlayNormalUIBtnSound();
                       CloseView(_key);
                     }});
}

void GridHelpView::onOpen(const Payload&) {
  const auto help = Texts();
  // Without a bean or a row the popup opens with its labels as the layout left them.
  if (!help) return;
  Find<Text>("TileText")->SetText(Game::Localize(help->title));
  // The widget names count from one: index 0 fills HelpText1 and index 2 fills HelpText3.
  for (size_t line = 0; line < help->texts.size(); ++line) {
    Find<Text>("HelpText" + std::to_string(line + 1))->SetText(Game::Localize(help->texts[line]));
  }
}

void GridHelpView::onClose() {
  BasePopup::onClose();
  ClearItem();
  EventSystem::Instance().Dispatch(_closedEvent);
}

std::optional<GridHelpView::Help> DartActivityTipsView::Texts() const {
  const auto bean = Injected<IDartActivityDataImpl>()->GetDartBean();
  const auto row = bean ? DartActivity_Data::Get(bean->groupId) : nullptr;
  if (!row) return std::nullopt;
  return Help{row->HelpTitle, {row->HelpText1, row->HelpText2, row->HelpText3}};
}

std::optional<GridHelpView::Help> FaneActivityTipsView::Texts() const {
  const auto bean = Injected<IFaneActivityDataImpl>()->GetFaneBean();
  const auto row = bean ? FaneActivity_Data::Get(bean->groupId) : nullptr;
  if (!row) return std::nullopt;
  return Help{row->HelpTitle,
              {"shenmiao_help_miaoshu_1", "shenmiao_help_miaoshu_2", "shenmiao_help_miaoshu_3"}};
}

}  // namespace thornvale
