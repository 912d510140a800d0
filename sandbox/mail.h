#pragma once

#include <cstdint>
#include <map>

#include "protos/player_records.h"
#include "sandbox/server/player.h"

namespace sandbox {

// The player's mailbox: each mail with its read and taken flags and its attachments.
struct Mailbox {
  static constexpr char kName[] = "mail";
  std::map<int64_t, Ref<protos::Mail>> mails;
  int64_t lastSid = 0;
  bool welcomed = false;

  void Fields(auto& visit) {
    visit("mails", mails);
    visit("lastSid", lastSid);
    visit("welcomed", welcomed);
  }
};

// Delivers a mail, giving it the next sid and the time of now, and tells the client with the reply.
Ref<protos::Mail> SendMail(Player& player, Ref<protos::Mail> mail);

// For journeys that are about something else: a mailbox without the welcome mail.
void EmptyMailbox(Player& player);

}  // namespace sandbox
