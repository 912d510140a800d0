/*
 * Registers a mailbox that holds no mail, so its list is empty and its count of new mails is zero.
 */
#include "account/mail/mail_data_module.h"
#include "core/class_registry.h"

namespace thornvale {
namespace {

struct PendingMailDataModule : RefCounted, IMailDataModule {
  std::vector<Ref<IMailData>> GetAllMailList() const override { return {}; }
  int GetNewMailCount() const override { return 0; }
};

}  // namespace

void RegisterPendingMail(ClassRegistry& registry) {
  registry.AddNeutral<PendingMailDataModule, IMailDataModule>();
}

}  // namespace thornvale
