/*
 * Sends real requests through the curl transport to a local HTTPS listener that echoes the body.
 * Post installs a transport trusting one authority file, polls until the transfer ends and removes
 * the transport again.
 */
#include "engine/device/curl_transport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/base/run_local.h"
#include "engine/device/files.h"
#include "sandbox/server/listener.h"

namespace engine {
namespace {

class CurlTransportTest : public testing::Test {
 protected:
  // Runs while the listener and certificate still exist, since members are destroyed after
  // TearDown.
  void TearDown() override { EndRun(); }

  static sandbox::HttpReply Echo(const sandbox::HttpRequest& request) {
    return {request.path == "/cut" ? sandbox::HttpReply::kCutOff : 200, request.body};
  }

  static Ref<HttpTransfer> Post(const std::filesystem::path& authority, const std::string& url,
                                const std::string& body = "hello") {
    Http::SetTransport(MakeCurlTransport(authority));
    const auto transfer = Http::Send({.method = "POST",
                                      .url = url,
                                      .headers = {{"Content-Type", "application/x-protobuf"}},
                                      .body = body});
    // Gives up after 20,000 polls, at least 20 seconds, so a stuck transfer fails the test instead
    // of hanging it.
    for (int polls = 0; polls < 20'000 && !transfer->IsDone(); ++polls) {
      Http::Poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    Http::SetTransport(nullptr);
    return transfer;
  }

  // Must be declared before the server, which is built from it.
  sandbox::Certificate certificate = sandbox::Certificate::In(DataFolder());
  sandbox::Listener server{sandbox::Listener::kAnyPort, certificate, Echo};
};

TEST_F(CurlTransportTest, CarriesBytesBothWaysAndNoticesACut) {
  // The zero bytes would cut the body short wherever it was handled as a C string.
  const std::string body = std::string(300'000, '\0') + "end";
  const auto transfer = Post(certificate.certificateFile, server.Address() + "echo", body);
  EXPECT_TRUE(transfer->Succeeded()) << transfer->Error();
  // Compared inside EXPECT_TRUE, so a failure doesn't print 300,003 bytes.
  EXPECT_TRUE(transfer->Body() == body);
  EXPECT_EQ(Post(certificate.certificateFile, server.Address() + "cut")->State(), HttpState::Error);
}

TEST_F(CurlTransportTest, RefusesOtherAuthoritiesAndOtherSchemes) {
  std::filesystem::create_directory(DataFolder() / "other");
  const auto other = sandbox::Certificate::In(DataFolder() / "other").certificateFile;
  EXPECT_EQ(Post(other, server.Address() + "echo")->State(), HttpState::Error);
  EXPECT_EQ(Post({}, server.Address() + "echo")->State(), HttpState::Error);
  // The file exists, so the error comes from the scheme.
  EXPECT_EQ(Post({}, "file://" + other.string())->State(), HttpState::Error);
}

}  // namespace
}  // namespace engine
