/*
 * Drives the SDK service through a running game and checks three of its gates: one pending sign-in
 * per tag, one notification prompt per device, and a time limit on review answers. Each test
 * enters the island before it calls the service.
 */
#include <gmock/gmock.h>

#include "core/game.h"
#include "core/storage_service.h"
#include "core/storage_tag.h"
#include "core/time_util.h"
#include "engine/device/device.h"
#include "sdk/firebase_message_service.h"
#include "sdk/sdk_service_impl.h"
#include "tests/support/journey.h"

namespace thornvale {
namespace {

using SdkServiceJourney = Journey;

TEST_F(SdkServiceJourney, ASignInWhoseTagIsPendingIsDroppedAndTheFirstHearsTheAnswer) {
  player.EnterIsland();
  std::string heard;
  const auto request = [&](const char* name) {
    ThirdLoginData login;
    login.Platform = ThirdPlatform::Google;
    login.Tag = "BindAccount";
    login.IsValid = true;
    // Appends, so a second answer would show as "first second " or in the other order.
    login.onSuccess = {kNoOwner, [&heard, name](const LoginResultInfo&) { heard += name; }};
    return login;
  };
  Game::Sdk()->ThirdLogin(request("first "));
  // Sent before any wait, while the first request with the same tag is still pending.
  Game::Sdk()->ThirdLogin(request("second "));
  player.WaitUntilQuiet();
  EXPECT_EQ(heard, "first ");
}

TEST_F(SdkServiceJourney, TheNotificationPermissionIsAskedForOnceADevice) {
  player.EnterIsland();
  FirebaseMessageService& messages = FirebaseMessageService::Instance();
  const Ref<ISdkService> sdk = Game::Sdk();
  Game::Storage()->ConfigureSave(StorageTag::NoticePermission, true);
  messages.RequestFirebaseMessagingNoticePermission();
  EXPECT_TRUE(sdk->HasUserAuthorizedPermission(PermissionType::NotificationPost));
  // The default is true, so only a stored false passes: the request itself must have cleared the
  // flag.
  EXPECT_FALSE(Game::Storage()->ConfigureLoad(StorageTag::NoticePermission, true));
}

TEST_F(SdkServiceJourney, OnlyAReviewAnsweredWithinTwoSecondsOfTheClickLeadsToTheCommentPage) {
  player.settings = "[google]\ngoogleplay_comment = store.thornvale.test/comments\n";
  player.EnterIsland();
  const Ref<ISdkService> sdk = Game::Sdk();
  const auto answerAfter = [&](int64_t milliseconds) {
    sdk->OnSetClickTime(TimeUtil::GetServerSeconds() - milliseconds);
    sdk->OnReviewResult("{}");
  };
  // No click has been recorded yet, so this answer must open nothing.
  sdk->OnReviewResult("{}");
  answerAfter(2000);
  EXPECT_TRUE(Device::OpenedUrls().empty());
  // The limit is exclusive: 2000 opened nothing, 1999 opens the page once.
  answerAfter(1999);
  EXPECT_THAT(Device::OpenedUrls(), testing::ElementsAre("https://store.thornvale.test/comments"));
}

}  // namespace
}  // namespace thornvale
