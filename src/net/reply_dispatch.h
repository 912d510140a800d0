#pragma once

#include "net/net_callbacks.h"

// What the client does with a reply, in the order in which it happens.
namespace thornvale {

// The id under which a reply is announced: that of its request.
int ProtocolIdS2C(int replyId);
// Odd positive ids less one; any other unchanged.
int ProtocolIdC2S(int id);

// For an ordinary request sent on the island `sentOn`: takes up a login, sets the clock, applies
// removals and updates, raises the reply's event, and only then calls back.
void OnResp(const Bytes& commonPkg, const ReplyCallback& callback,
            const ErrorCallback& errorCallBack, int serialId, int sentOn);

// For a predicted request sent on the island `sentOn`: quietly brings the data modules from the
// prediction to the server's state.
void OnActionResp(const Bytes& commonPkg, int sendID, int serialId, int sentOn);
void OnActionLost(int sendID, int serialId);

void ShowErrorState(int code);

}  // namespace thornvale
