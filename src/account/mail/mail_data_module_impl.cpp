/*
 * Keeps the mailbox by mail id and turns the server's updates and removals into changes of it.
 * Both paths change the mailbox first, then rebuild the month card lists, and only then broadcast
 * and refresh the red dot, so a listener that reads the mailbox back finds the finished state.
 * Readers get the held mails themselves, not copies.
 */
#include "account/mail/mail_data_module_impl.h"

#include <algorithm>

#include "activities/shop_mall/privilege_cards.h"
#include "buildings/red/red_const.h"
#include "buildings/red/red_manager.h"
#include "net/net_manager.h"
#include "protos/mail.h"
#include "protos/player_records.h"

namespace thornvale {
namespace {

// The month cards' mails are known by their titles, in English or Chinese.
constexpr std::initializer_list<const char*> kMonthCardTitles = {
    "SUPER MONTHLY PASS", "STANDARD MONTHLY PASS", "黄金月卡", "钻石月卡"};
constexpr std::initializer_list<const char*> kGoldMonthCardTitles = {
    "COIN MONTHLY PASS", "SUPER COIN MONTHLY PASS", "金币月卡", "超级金币月卡"};

bool NothingToTake(const IMailData& mail) { return !HasUnclaimedAssets(mail); }

// Unread first, then those with nothing to take, then the newest.
bool ComesBefore(const Ref<IMailData>& a, const Ref<IMailData>& b) {
  // Each test decides only when the two mails differ in it, so the date counts just between mails
  // equal in both. Two equal mails give false either way round, as a sort requires.
  if (a->HasRead() != b->HasRead()) return !a->HasRead();
  if (NothingToTake(*a) != NothingToTake(*b)) return NothingToTake(*a);
  return a->SendTime() > b->SendTime();
}

}  // namespace

std::vector<Ref<IMailData>> MailDataModuleImpl::GetAllMailList() const {
  std::vector<Ref<IMailData>> mails;
  for (const auto& [sid, mail] : _mailDic) mails.push_back(mail);
  // Stable, so mails that tie on all three tests keep the map's order.
  std::ranges::stable_sort(mails, ComesBefore);
  return mails;
}

int MailDataModuleImpl::GetNewMailCount() const {
  return static_cast<int>(
      std::ranges::count_if(_mailDic, [](const auto& entry) { return !entry.second->HasRead(); }));
}

// An unknown sid gives null, which callers must test for.
Ref<IMailData> MailDataModuleImpl::Get(int64_t sid) const { return _mailDic.GetOr(sid); }

bool MailDataModuleImpl::IsPopup(const Ref<EnterGame_Popup>&) {
  return std::ranges::any_of(_mailDic,
                             [](const auto& entry) { return HasUnclaimedAssets(*entry.second); });
}

void MailDataModuleImpl::ClearAllData(bool) { _mailDic.clear(); }

void MailDataModuleImpl::ShutDown() { _mailDic.clear(); }

void MailDataModuleImpl::AskMail() { NetManager::Post(protos::RefeshMail_C{}); }

// A full sync at login adds and updates; only a removal section takes a mail away.
void MailDataModuleImpl::UpdateData(const std::vector<Ref<protos::Mail>>& mails, bool) {
  std::vector<int64_t> added;
  for (const auto& record : mails) {
    if (const auto held = _mailDic.GetOr(record->sid)) {
      // A known mail is updated in place, not replaced, so views that hold a reference to it show
      // the new values.
      held->UpdateData(*record);
    } else {
      _mailDic[record->sid] = MakeRef<MailData>(*record);
      added.push_back(record->sid);
    }
  }
  HandleSpecialItem();
  // Carries only the sids seen for the first time and is skipped when there are none; the general
  // update below goes out in either case.
  if (!added.empty()) Broadcast(LocalMessageType::EVENT_NEW_MAIL, added);
  Broadcast(LocalMessageType::EVENT_UPDATE_MAIL);
  RedManager::Instance().Refresh(RedConst::maill_building);
}

void MailDataModuleImpl::RemoveData(const Keys& sids) {
  for (const int64_t sid : sids) _mailDic.erase(sid);
  HandleSpecialItem();
  // The mails have already left the mailbox here, so a listener can use the sids but can no longer
  // look the mails up.
  Broadcast(LocalMessageType::EVENT_DELETE_MAIL, sids);
  RedManager::Instance().Refresh(RedConst::maill_building);
}

std::vector<Ref<MailData>> MailDataModuleImpl::UnclaimedWithTitles(
    std::initializer_list<const char*> titles) const {
  std::vector<Ref<MailData>> found;
  for (const auto& [sid, mail] : _mailDic) {
    const bool named =
        std::ranges::any_of(titles, [&](const char* t) { return mail->Title() == t; });
    // The title must match a listed one letter for letter, and the mail counts until it is taken,
    // with or without attachments.
    if (named && !mail->HasTake()) found.push_back(mail);
  }
  return found;
}

void MailDataModuleImpl::HandleSpecialItem() {
  _monthCardList = UnclaimedWithTitles(kMonthCardTitles);
  _goldmonthCardList = UnclaimedWithTitles(kGoldMonthCardTitles);
  // Set from the fresh lists to off as well as on, so taking the last such mail clears the flag.
  PrivilegeCards::SetHasShowMailIcon(PrivilegeCard::MonthCard, !_monthCardList.empty());
  PrivilegeCards::SetHasShowMailIcon(PrivilegeCard::GoldMonthCard, !_goldmonthCardList.empty());
}

}  // namespace thornvale
