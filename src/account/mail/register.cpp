#include "account/mail/go_to_https.h"
#include "account/mail/mail_data_module_impl.h"
#include "account/mail/views/mail_view.h"
#include "core/class_registry.h"

namespace thornvale {

void RegisterMail(ClassRegistry& registry) {
  registry.Add<MailDataModuleImpl, IMailDataModule>();
  registry.Add<MailView>();
  registry.Add<GoToHttps>();
}

}  // namespace thornvale
