#pragma once

#include <deque>
#include <map>
#include <string>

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
};

// Lets one request leave and one reply be handled in each frame, and resends what fails.
class NetQueue : public Component {
 public:
  static constexpr double RESEND_PROTO_TIME = 1.5;
  static constexpr int64_t CHECK_RESET_TIME = 5000;
  static constexpr int MAX_RESEND_TIMES = 3;

  static Handle<NetQueue> Instance();

  // A request that repeats one in flight takes its place, or is dropped if it is the very same.
  void PushRequestMsg(const Ref<RequsetMsg>& request);
  void PushResponseMsg(const Ref<RequsetMsg>& request, Bytes reply);
  // Resends the request after a pause, or gives it up when its route's budget is spent.
  void OnRequestFail(int serialId, const std::string& errorMessage);
  // For a failure that sending the same again would not mend.
  void GiveUp(const Ref<RequsetMsg>& request, const std::string& errorMessage);

  // The server line, 0 or 1, for that request's next send.
  int GetNetLineIndex(int serialId) const;
  // False once that request has used up the resends of the route.
  bool OnRequestNums(int protoId, int serialId) const;
  // Whether any request has been given up in this run.
  bool IsExistFail() const { return reqFail; }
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
  Task<> ResendLater(Ref<RequsetMsg> request);
  void Forget(int serialId);

  std::deque<Ref<RequsetMsg>> RequestQueue;
  std::deque<ResponseMsg> ResponseQueue;
  // By serial number: the requests in flight, and how often each had been resent when last queued.
  std::map<int, Ref<RequsetMsg>> sentRequestQueue;
  std::map<int, int> serialIdDic;
  int _pausing = 0;
  bool reqFail = false;
};

}  // namespace thornvale
