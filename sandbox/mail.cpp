// The mailbox: a welcome mail for a new account, reading, taking the attachments and deleting.
#include "sandbox/mail.h"

#include <algorithm>
#include <set>

#include "protos/mail.h"
#include "sandbox/rules/assets.h"
#include "sandbox/server/feature.h"

namespace sandbox {
namespace {

constexpr int kSystemMail = 2;
constexpr int64_t kWelcomeLastsMillis = 30LL * 24 * 3600 * 1000;

// Texts in every language at once, keyed by the client's language numbers (1 Chinese, 2 English).
constexpr char kWelcomeTitle[] = R"({"2":"Welcome to Thornvale!","1":"欢迎来到荆谷！"})";
constexpr char kWelcomeBody[] =
    R"({"2":"Your island is waiting. Here is a little something to begin with.",)"
    R"("1":"你的小岛正等着你。这是一份见面礼。"})";
constexpr char kSender[] = R"({"2":"The harbour master","1":"港务长"})";

bool HasAttachments(const protos::Mail& mail) { return !mail.assets.empty() && !mail.take; }

void Tell(Player& player, const Ref<protos::Mail>& mail) { player.updates->mail.push_back(mail); }

bool Expired(const Player& player, const protos::Mail& mail) {
  return mail.timeOut > 0 && mail.timeOut <= player.Now();
}

// A mail past the date it shows as its expiry leaves the mailbox, gifts and all.
std::set<int64_t> DropExpired(Player& player) {
  auto& mails = player.Part<Mailbox>().mails;
  std::set<int64_t> dropped;
  for (auto it = mails.begin(); it != mails.end();) {
    if (!Expired(player, *it->second)) {
      ++it;
      continue;
    }
    dropped.insert(it->first);
    player.removes->mail.push_back(it->first);
    it = mails.erase(it);
  }
  return dropped;
}

void TellAll(Player& player) {
  DropExpired(player);
  for (const auto& [sid, mail] : player.Part<Mailbox>().mails) Tell(player, mail);
}

Ref<protos::Mail> Held(Player& player, int64_t sid) {
  auto& mails = player.Part<Mailbox>().mails;
  const auto found = mails.find(sid);
  Require(found != mails.end(), kNotFound, "no such mail");
  return found->second;
}

void Welcome(Player& player) {
  Mailbox& box = player.Part<Mailbox>();
  if (box.welcomed) return;
  box.welcomed = true;
  auto mail = MakeRef<protos::Mail>();
  mail->tp = kSystemMail;
  mail->fromName = kSender;
  mail->title = kWelcomeTitle;
  mail->content = kWelcomeBody;
  mail->timeOut = player.Now() + kWelcomeLastsMillis;
  mail->assets = ToMessages({Coins(200), Diamonds(20)});
  SendMail(player, mail);
}

void WelcomeNewPlayer(Player& player, NewPlayer&) { Welcome(player); }

void SendAllAtLogin(Player& player, Login&) { TellAll(player); }

void Refresh(Player& player, const protos::RefeshMail_C&, protos::RefeshMail_S&) {
  TellAll(player);
}

void Read(Player& player, const protos::ReadMail_C& request, protos::ReadMail_S&) {
  for (const int64_t sid : request.sids) {
    const auto mail = Held(player, sid);
    if (mail->read) continue;
    mail->read = true;
    Tell(player, mail);
  }
}

// Each mail's attachments are granted once; a mail already taken is passed over, and one that
// expired while its window was open goes without its gifts.
void Receive(Player& player, const protos::ReceiveMail_C& request, protos::ReceiveMail_S& reply) {
  const std::set<int64_t> expired = DropExpired(player);
  for (const int64_t sid : request.sids) {
    if (expired.contains(sid)) continue;
    const auto mail = Held(player, sid);
    if (!HasAttachments(*mail)) continue;
    Grant(player, FromMessages(mail->assets));
    mail->take = true;
    mail->read = true;
    Tell(player, mail);
    reply.sids.push_back(sid);
  }
}

// Only read mails with nothing left to take go, unless forced.
void Delete(Player& player, const protos::DeleteMail_C& request, protos::DeleteMail_S&) {
  auto& mails = player.Part<Mailbox>().mails;
  for (const int64_t sid : request.sids) {
    const auto mail = Held(player, sid);
    if (!request.force && (!mail->read || HasAttachments(*mail))) continue;
    mails.erase(sid);
    player.removes->mail.push_back(sid);
  }
}

const Feature kMail("mail", [](Registry& registry) {
  registry.On(WelcomeNewPlayer);
  registry.On(SendAllAtLogin);
  registry.Route(Refresh);
  registry.Route(Read);
  registry.Route(Receive);
  registry.Route(Delete);
});

}  // namespace

Ref<protos::Mail> SendMail(Player& player, Ref<protos::Mail> mail) {
  Mailbox& box = player.Part<Mailbox>();
  mail->sid = ++box.lastSid;
  if (!mail->time) mail->time = player.Now();
  box.mails[mail->sid] = mail;
  Tell(player, mail);
  return mail;
}

void EmptyMailbox(Player& player) {
  Mailbox& box = player.Part<Mailbox>();
  box.mails.clear();
  box.welcomed = true;
}

}  // namespace sandbox
