#pragma once

#include <array>
#include <string>

#include "core/event_subscriber.h"
#include "core/singleton.h"
#include "net/net_callbacks.h"

namespace engine {
class HttpTransfer;
}

namespace thornvale {

struct RequsetMsg;

// Carries envelopes to the servers, and sorts what comes back into replies, failures to be resent,
// and refusals that end the login.
class HttpTool : public EventSubscriber, public Singleton<HttpTool> {
 public:
  // False while requests go to the login gateway.
  bool IsGameServer = false;
  bool applicationPauseFlag = false;
  // Set once the launch has set the transport up.
  bool isInit = false;

  void Init();

  static std::string GetHttpsFormat(const std::string& ip, const std::string& port);
  // The two lines of the server that the client now talks to.
  void SetNetUrl(std::string netUrl1, std::string netUrl2);
  // The two lines of the login gateway, for the server's status.
  void SetGameUrlList(std::string netUrl1, std::string netUrl2);
  void SetLoginGameIpAndProt(const std::string& ip, const std::string& port);
  // An address of its own, kept beside the lines: "http://ip:port/".
  void ResetIpAndPort(const std::string& ip, const std::string& port);
  const std::string& GetUrl() const { return _url; }
  const std::string& GetUrlByIndex(int index) const { return _urlList.at(index); }
  const std::string& GetServerStatusUrl(int index) const { return _GameUrlList.at(index); }

  // Advances the serial number by `step` and gives it.
  int GetSerialId(int step) { return serialId += step; }
  const std::string& GetMsgNo() const { return msgNo; }
  static std::string CreateMsgNo();
  static bool HasToken();

  // Queues the envelope and gives its serial number; the ping and the offline notice leave at once
  // and give -1.
  int Request(int protoId, Bytes protoPkg, Bytes dataProtoPkg, EnvelopeCallback onResp,
              ReplyCallback sonCb, ErrorCallback errorCallBack);
  // One send. False when it cannot leave, for want of a token, an address or a route.
  bool Post(const Ref<RequsetMsg>& request);

  // To the log server, with no queue and no resend.
  void PostLog(int protoId, const Bytes& protoPkg);
  void ToServerAnalyticsTrigger(int protoId, const Bytes& protoPkg);

 private:
  void Send(const Ref<RequsetMsg>& request, const std::string& url);
  void OnAuthRequestFinished(const Ref<RequsetMsg>& request, const HttpTransfer& transfer,
                             int64_t sendtime);
  void Deliver(const Ref<RequsetMsg>& request, const std::string& body);
  void AnnounceFailure(const RequsetMsg& request);
  // Counts a bad exchange, or starts the count anew after a good one.
  void OnAuthRequestNetWork(const HttpTransfer& transfer, int64_t sendtime);
  void OfferRestartIfConnectionIsBad();
  void OnTokenRefused();

  int serialId = 1;
  std::string msgNo = CreateMsgNo();
  std::array<std::string, 2> _urlList;
  std::array<std::string, 2> _GameUrlList;
  std::string _loginGameUrl;
  std::string _url;
  int _TimerNetErrorNums = 0;
};

}  // namespace thornvale
