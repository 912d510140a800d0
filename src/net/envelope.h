#pragma once

#include <string>

#include "net/net_callbacks.h"
#include "protos/envelope.h"

namespace thornvale {

class UserData;

// The logged-in player's record; null before the login.
Ref<UserData> FindSelfUser();

// The envelope of an ordinary request. Towards the game server it takes the next serial number.
Ref<protos::Common_request_C> WrapRequest(int protoId, Bytes message);

// An encoded envelope as Base64 for the logs, with every token taken out.
std::string RequestForLog(const Bytes& envelope);
std::string ReplyForLog(const Bytes& envelope);

}  // namespace thornvale
