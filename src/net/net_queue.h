#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "net/net_callbacks.h"

namespace thornvale {

// One request on its way.
struct RequsetMsg : RefCounted {
  int serialId = 0;
  std::string msgNo;
  int protoId = 0;
  Bytes protoPkg;      // The envelope.
  Bytes dataProtoPkg;  // The message inside it.
  EnvelopeCallback callback;
  ReplyCallback sonCb;
  ErrorCallback errorCallBack;
  int64_t pushTimes = 0;
  int reSendTimes = 0;
  // How often it had been resent when it was last queued; this chooses the server line.
  int queuedResends = 0;
  // The login that it was sent under; a reply to an earlier one finds nobody to hand it to.
  int session = 0;
  // From a send until its transfer ends: the server may have it, and its reply may still come.
  bool awaitingReply = false;
};

// Lets one request leave and one reply be handled in each frame, and resends what fails.
class NetQueue : public Component {
 public:
  static constexpr double RESEND_PROTO_TIME = 1.5;
  static constexpr int64_t CHECK_RESET_TIME = 5000;
  static constexpr int MAX_RESEND_TIMES = 3;

  static Handle<NetQueue> Instance();

  // A request that repeats one in flight takes its place, or is dropped if it is the very same.
  // One whose reply may still come keeps its place beside a repeat under another serial number,
  // and one whose reply was lost is resent in the repeat's place.
  void PushRequestMsg(const Ref<RequsetMsg>& request);
  void PushResponseMsg(const Ref<RequsetMsg>& request, Bytes reply);
  // Resends the request after a pause, or gives it up when its route's budget is spent.
  void OnRequestFail(const Ref<RequsetMsg>& request, const std::string& errorMessage);
  // For a failure that sending the same again would not mend.
  void GiveUp(const Ref<RequsetMsg>& request, const std::string& errorMessage);
  // At the return to the login: what was asked before is neither sent again nor answered.
  void ForgetAll();

  // The server line, 0 or 1, for that request's next send.
  static int GetNetLineIndex(const RequsetMsg& request);
  // False once that request has used up the resends of the route.
  bool OnRequestNums(int protoId, int serialId) const;
  // Whether any request has been given up in this run.
  bool IsExistFail() const { return reqFail; }
  // Whether the device has any network at all.
  static bool CheckNetReachability();
  // Nothing waits to be sent, resent or handled. Transfers under way are Http::PendingCount.
  bool IsIdle() const { return RequestQueue.empty() && ResponseQueue.empty() && _pausing == 0; }

 private:
  struct ResponseMsg {
    Ref<RequsetMsg> request;
    Bytes protoPkg;
  };

  void Update() override;
  void SendOne();
  void DeliverOne();
  Ref<RequsetMsg> FindTwin(const RequsetMsg& request) const;
  bool IsInFlight(const Ref<RequsetMsg>& request) const;
  bool IsOfAnEarlierSession(const RequsetMsg& request) const { return request.session != _session; }
  Task<> ResendLater(Ref<RequsetMsg> request);
  void Forget(const Ref<RequsetMsg>& request);
  void Withdraw(const Ref<RequsetMsg>& request);
  static void TakeOverResends(RequsetMsg& request, const RequsetMsg& twin);

  std::deque<Ref<RequsetMsg>> RequestQueue;
  std::deque<ResponseMsg> ResponseQueue;
  // The requests in flight. Before the login they all carry the same serial number, so they are
  // told apart by themselves.
  std::vector<Ref<RequsetMsg>> sentRequestQueue;
  int _pausing = 0;
  int _session = 0;
  bool reqFail = false;
};

}  // namespace thornvale
