/*
 * Drives HTTP transfers by hand: a transport that never answers stands in for the network, and the
 * tests feed in heads, data and whole responses themselves. A sent request waits for a frame,
 * which moves the clock and then polls; final states are gathered in the order their callbacks
 * run.
 */
#include "engine/device/http.h"

#include <gtest/gtest.h>

#include "engine/base/clock.h"
#include "engine/base/run_local.h"
#include "engine/device/device.h"

namespace engine {
namespace {

// Leaves the answers to the test.
struct SilentTransport : HttpTransport {
  void Start(Ref<HttpTransfer>) override { ++started; }
  int started = 0;
};

class HttpTest : public testing::Test {
 protected:
  void SetUp() override { Http::SetTransport(transport); }
  void TearDown() override { EndRun(); }
  Ref<HttpTransfer> Send(double timeout = 0) {
    HttpRequest request;
    request.timeout = timeout;
    return Http::Send(request, {kNoOwner, [this](HttpTransfer& t) { ends.push_back(t.State()); }});
  }
  static void Frame(double seconds = 0.1) {
    // The clock moves first, so the poll that follows judges timeouts by the new time.
    Clock::BeginFrame(seconds);
    Http::Poll();
  }

  std::shared_ptr<SilentTransport> transport = std::make_shared<SilentTransport>();
  std::vector<HttpState> ends;
};

TEST_F(HttpTest, AnUnansweredRequestTimesOutOnceAndALateAnswerIsIgnored) {
  const auto transfer = Send(15);
  Frame(14);
  EXPECT_TRUE(ends.empty());
  // 14 seconds stay under the limit of 15; one more reaches it.
  Frame(1);
  transfer->Respond(200, "late");
  Frame();
  EXPECT_EQ(ends, std::vector{HttpState::TimedOut});
  EXPECT_EQ(transfer->Status(), 0);
  EXPECT_EQ(Http::PendingCount(), 0);
}

TEST_F(HttpTest, AbortedAndOfflineRequestsNeverLeave) {
  // Aborted before any frame has polled, so the transport never sees the request.
  Send()->Abort();
  Frame();
  Device::SetNetworkReachability(Reachability::NotReachable);
  Send();
  Frame();
  EXPECT_EQ(ends, (std::vector{HttpState::Aborted, HttpState::Error}));
  EXPECT_EQ(transport->started, 0);
}

TEST_F(HttpTest, StreamsOnlyTheBodyOfASuccess) {
  std::string streamed;
  const auto good = Send();
  const auto refused = Send();
  good->onData = refused->onData = {kNoOwner, [&](std::string_view block) { streamed += block; }};
  Frame();
  good->ReceiveHead(206, {{"content-length", "8"}});
  good->ReceiveData("ab");
  refused->Respond(416, "bad range");

  EXPECT_EQ(streamed, "ab");
  // 2 of the 8 announced bytes have come, which is 0.25. Bytes handed to onData are not kept in
  // the body as well.
  EXPECT_EQ(good->Progress(), 0.25f);
  EXPECT_EQ(good->Body(), "");
  EXPECT_FALSE(refused->Succeeded());
  EXPECT_EQ(refused->Error(), "HTTP 416");
}

TEST_F(HttpTest, AReceiverThatThrowsFailsTheTransfer) {
  const auto transfer = Send();
  transfer->onData = [] { throw std::runtime_error("disk full"); };
  Frame();
  transfer->Respond(200, "bytes");
  Frame();
  EXPECT_EQ(ends, std::vector{HttpState::Error});
  // The exception's own text becomes the transfer's error, although the status was 200.
  EXPECT_EQ(transfer->Error(), "disk full");
}

}  // namespace
}  // namespace engine
