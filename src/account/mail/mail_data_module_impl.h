#pragma once

#include <vector>

#include "account/mail/mail_data.h"
#include "activities/enter_game/enter_game_popup.h"
#include "core/synced_data_module.h"
#include "engine/base/ordered_map.h"

namespace thornvale {

// Fed by the `mail` sections of the replies' updates and removals.
class MailDataModuleImpl : public SyncNetSystemDataModuleListGeneric<protos::Mail, int64_t>,
                           public IMailDataModule,
                           public IEnterGamePopupDataImpl {
 public:
  std::vector<Ref<IMailData>> GetAllMailList() const override;
  int GetNewMailCount() const override;
  Ref<IMailData> Get(int64_t sid) const override;

  // Whether any mail holds attachments to take.
  bool IsPopup(const Ref<EnterGame_Popup>& row) override;
  void ClearAllData(bool isShutDown) override;
  void ShutDown() override;

  // The server answers with the whole mailbox in updates.
  static void AskMail();

 protected:
  std::string_view RemovePropertyName() const override { return "mail"; }
  void UpdateData(const std::vector<Ref<protos::Mail>>& mails, bool hasLoginSyncAllData) override;
  void RemoveData(const Keys& sids) override;

 private:
  void HandleSpecialItem();
  std::vector<Ref<MailData>> UnclaimedWithTitles(std::initializer_list<const char*> titles) const;

  OrderedMap<int64_t, Ref<MailData>> _mailDic;
  std::vector<Ref<MailData>> _monthCardList;
  std::vector<Ref<MailData>> _goldmonthCardList;
};

}  // namespace thornvale
