#pragma once

#include "protos/login.h"
#include "protos/login_data.h"

// The moments at which the server turns to every feature: `registry.On(Hook)`, where the hook takes
// `(Player&, Event&)`. A feature may declare events of its own and `player.Raise` them.
namespace sandbox {

// A player is being created. Nothing put in `player.updates` is sent.
struct NewPlayer {};

// The player logs in. Put the account's whole state in `reply` and `player.updates`.
struct Login {
  protos::Login_S& reply;
  protos::LoginResponseData& data;
};

// The batch that the client asks for after logging in. Its seven records are all present.
struct LoginData {
  protos::LoginReqData_S& batch;
};

// The client is about to show an island: put what stands on it in `player.updates`. The client
// caches and replays these updates, so they must hold no change of a currency or item.
struct IslandData {
  int instanceId;
};

// Before each request is handled: settle what has come due by `player.Now()`.
struct CatchUp {};

// After each request was handled: react to what it changed.
struct BeforeReply {
  int requestId;
};

}  // namespace sandbox
