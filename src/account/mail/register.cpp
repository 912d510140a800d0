/*
 * Connects mail to the rest of the game: the mailbox behind its interface, the mail view, the
 * component that opens web addresses, the tap on the mail building and its red dot.
 */
#include "account/mail/go_to_https.h"
#include "account/mail/mail_data_module.h"
#include "account/mail/mail_data_module_impl.h"
#include "account/mail/views/mail_view.h"
#include "buildings/building_event.h"
#include "buildings/building_taps.h"
#include "buildings/red/red_const.h"
#include "buildings/tips/building_red_tips.h"
#include "buildings/tips/farm_building_red_tip.h"
#include "core/class_registry.h"
#include "core/game.h"
#include "services/guide/guide_service.h"
#include "tables/Ground.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

void OpenMail(Handle<BuildingEvent>, const Ground_tile&) { OpenView("MailView"); }

// Once the beginner's guide is over, a mail unread or with something to take.
int MailWaiting(const std::string&) {
  const auto guides = Game::Guide();
  // Until the guide is completed the answer is 0 without a look at the mailbox.
  if (!guides->CheckGuideIsCompleted(guides->GetGUIDE_BEGINNER_DEFAULT_GROUP_NAME())) return 0;
  // The bool becomes 0 or 1, so three waiting mails still give 1.
  return std::ranges::any_of(Injected<IMailDataModule>()->GetAllMailList(), [](const auto& mail) {
    return HasUnclaimedAssets(*mail) || !mail->HasRead();
  });
}

}  // namespace

void RegisterMail(ClassRegistry& registry) {
  registry.Add<MailDataModuleImpl, IMailDataModule>();
  registry.Add<MailView>();
  registry.Add<GoToHttps>();
  BuildingTaps::Instance().Add(BuildingTaps::Behaviour::Mail, OpenMail);
  // The tip shares its red key with the mailbox, which refreshes that key after each update and
  // removal.
  BuildingRedTips::Instance().Add(BuildingRedTips::Behaviour::Mail,
                                  {{MailWaiting, RedConst::maill_building,
                                    &FarmBuildingRedTip::InitMaillInstanceRedNode, true}});
}

}  // namespace thornvale
