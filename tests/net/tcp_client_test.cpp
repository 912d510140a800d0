/*
 * Drives TcpClient over a real loopback socket, then tests the frame reader and writer and the
 * replacing of hosts on their own. The fixture plays the server in the test's own thread: Connect
 * accepts the client, Push sends it raw bytes, and RunUntilLines keeps calling update until enough
 * has been reported. Connection events and messages land in one diary, so a test can compare the
 * whole sequence.
 */
#include "net/tcp_client.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <thread>

#include "core/event_system.h"
#include "net/network_utils.h"
#include "protos/socket.h"

namespace thornvale {
namespace {

using testing::ElementsAre;
using SystemMessage = protos::GCSystemMessage;

struct Diary : RefCounted, TcpClientListener {
  void onConnectedFailed() override { lines.push_back("failed"); }
  void onConnectedSuccess() override { lines.push_back("connected"); }
  void onDisconnected() override { lines.push_back("lost"); }
  void OnMessage(const EventObject& event) {
    const auto message = event.m_eventData.As<SystemMessage>();
    lines.push_back(message ? message->content : "no object");
  }

  std::vector<std::string> lines;
};

class PushChannel : public testing::Test {
 protected:
  PushChannel() {
    // The port is left at 0, so the system picks a free one, which getsockname then reads back.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof(address);
    EXPECT_EQ(bind(listening, reinterpret_cast<sockaddr*>(&address), size), 0);
    EXPECT_EQ(getsockname(listening, reinterpret_cast<sockaddr*>(&address), &size), 0);
    port = ntohs(address.sin_port);
    client.addListener(diary.get());
    // Only 7 gets a type. Id 8 is listened to without one, so its event arrives with no object to
    // read.
    client.registerGCMessage<SystemMessage>(7);
    for (const int id : {7, 8})
      EventSystem::Instance().Listen(id, {diary.get(), &Diary::OnMessage});
    LogListeners().Add({diary.get(), [this](LogKind kind, std::string_view text) {
                          if (kind == LogKind::kWarning) warnings.emplace_back(text);
                        }});
  }
  ~PushChannel() override {
    close(peer);
    close(listening);
  }

  void Connect() {
    // Listening starts here and not in the constructor, so a test that skips Connect has a port
    // that refuses connections.
    ASSERT_EQ(listen(listening, 1), 0);
    client.connect("127.0.0.1", port);
    peer = accept(listening, nullptr, nullptr);
    RunUntilLines(1);
  }
  void Push(std::span<const uint8_t> bytes) { send(peer, bytes.data(), bytes.size(), 0); }
  // The count is the total since the test began, not the number of new lines. After 5000 rounds,
  // at least five seconds, it gives up silently and leaves the failure to the caller's
  // expectation.
  void RunUntilLines(size_t count) {
    for (int i = 0; i < 5000 && diary->lines.size() < count; ++i) {
      client.update();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  const int listening = socket(AF_INET, SOCK_STREAM, 0);
  int peer = -1;
  int port = 0;
  Ref<Diary> diary = MakeRef<Diary>();
  std::vector<std::string> warnings;
  // Declared last and so destroyed first, while the diary it reports to is still held.
  TcpClient client;
};

TEST_F(PushChannel, CarriesFramesBothWaysHoweverTheyAreCut) {
  Connect();
  SystemMessage hello;
  hello.content = "hello";
  Bytes stream = WriteSocketFrame(8, Bytes{1, 2, 3});
  std::ranges::copy(WriteSocketFrame(7, protos::Serialize(hello)), std::back_inserter(stream));
  // The first frame takes 11 bytes: two for the length, two for the id, four for the body's length
  // and three of body. The cut at 15 therefore falls just after the length and id of the second
  // frame, and only the first can be delivered.
  Push(std::span(stream).first(15));
  RunUntilLines(2);
  Push(std::span(stream).subspan(15));
  RunUntilLines(3);

  client.registerCGMessage<protos::CGHandshake>(501);
  // A registered type sent without its object puts nothing on the wire. The expected bytes start
  // with the next call, 501 being 1 * 256 + 245, with an empty body; id 3 has no type and goes out
  // as a bare header of four bytes.
  client.sendMessage(501);
  client.sendMessage(501, MakeRef<protos::CGHandshake>());
  client.sendMessage(3);
  client.update();
  Bytes received(12);
  recv(peer, received.data(), received.size(), MSG_WAITALL);
  EXPECT_EQ(received, (Bytes{0, 8, 1, 245, 0, 0, 0, 0, 0, 4, 0, 3}));

  // Shut down rather than closed, because the destructor still closes this descriptor.
  shutdown(peer, SHUT_RDWR);
  RunUntilLines(4);
  EXPECT_THAT(diary->lines, ElementsAre("connected", "no object", "hello", "lost"));
}

// A socket that never connected cannot be shut down: that is noted, and the socket still closes.
TEST_F(PushChannel, TellsOfARefusedConnection) {
  client.connect("127.0.0.1", port);
  RunUntilLines(1);
  EXPECT_THAT(diary->lines, ElementsAre("failed"));
  EXPECT_THAT(warnings, ElementsAre("TcpClient shutdown: Transport endpoint is not connected"));
  EXPECT_FALSE(client.isConnected());
}

TEST_F(PushChannel, HangsUpOnAFrameThatLies) {
  Connect();
  // The frame claims nine bytes in all but a body of two, while only one byte is left after the
  // eight of header.
  Push(Bytes{0, 9, 0, 7, 0, 0, 0, 2, 0});
  RunUntilLines(2);
  EXPECT_THAT(diary->lines, ElementsAre("connected", "lost"));
}

TEST(SocketFrames, RefuseImpossibleLengths) {
  for (const Bytes& bytes : {Bytes{0, 0}, Bytes{255, 255}, Bytes{0, 8, 0, 7, 255, 255, 255, 255}}) {
    SocketFrameReader reader;
    reader.Append(bytes);
    EXPECT_THROW(reader.Next(), std::runtime_error);
  }
  // With eight bytes of header the frame would be 32768 long, one more than a signed 16-bit length
  // can hold.
  EXPECT_THROW(WriteSocketFrame(1, Bytes(32760)), std::length_error);
}

TEST(NetworkUtils, ReplacesOnlyTheHost) {
  std::string host;
  // An IPv6 address gets brackets, and the same name in the path stays as it is. The replaced host
  // is handed back through the last argument.
  EXPECT_EQ(NetworkUtils::ReplaceHost2Ip("https://a.test:80/a.test", "::1", host),
            "https://[::1]:80/a.test");
  EXPECT_EQ(host, "a.test");
  // A host that is already an address is kept.
  EXPECT_EQ(NetworkUtils::ReplaceHost2Ip("http://10.0.0.1/", "10.0.0.2", host), "http://10.0.0.1/");
  EXPECT_EQ(NetworkUtils::ReplaceHost2Ip("no host", "10.0.0.2", host), "no host");
}

}  // namespace
}  // namespace thornvale
