/*
 * Registers the template activities' data module, their window with its items and popups, and the
 * two day icons with the class registry. It then supplies the player wording for festival notices
 * and adds the festivals to the calendar.
 */
#include "activities/festival/festival_calendar.h"
#include "activities/festival/festival_notices.h"
#include "activities/festival/template/template_activity_data_module_impl.h"
#include "activities/festival/template/views/festival_day_icons.h"
#include "activities/festival/template/views/template_activity_popups.h"
#include "activities/festival/template/views/template_activity_prize_root.h"
#include "activities/festival/template/views/template_activity_view.h"
#include "core/class_registry.h"
#include "hud/notice/notice_scroll_data_module.h"

namespace thornvale {

void RegisterTemplateActivities(ClassRegistry& registry) {
  // The implementation is registered together with its interface, so that other code can ask for
  // ITemplateActivityDataModule without knowing the class behind it.
  registry.Add<TemplateActivityDataModuleImpl, ITemplateActivityDataModule>();
  registry.Add<TemplateActivityView>();
  registry.Add<TemplateActivityTaskItem>();
  registry.Add<TemplateActivityPrizeRoot>();
  registry.Add<TemplateActivityAward>();
  registry.Add<TemplateActivityPoint>();
  registry.Add<TemplateActivityGiftRoot>();
  registry.Add<TemplateActivitySelectItemView>();
  registry.Add<TemplateActivitySelectItemViewItem>();
  registry.Add<TemplateActivityJumpView>();
  registry.Add<ValentinesDayIcon>();
  registry.Add<EasterDayIcon>();
  NoticeScrollDataModuleImpl::AddPlayerWording(ActivityType::FestivalActivity,
                                               FestivalNoticeWording);
  AddFestivalsToTheCalendar();
}

}  // namespace thornvale
