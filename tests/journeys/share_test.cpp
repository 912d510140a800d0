#include <array>
#include <filesystem>
#include <fstream>

#include "core/game.h"
#include "engine/assets/bitmap.h"
#include "engine/device/files.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "protos/farm.h"
#include "sandbox/rules/profile.h"
#include "sdk/native/sdk_interface_server.h"
#include "sdk/share/capture_item.h"
#include "tests/support/journey.h"
#include "ui/common/tips/toast_tip.h"
#include "ui/effects/screen_texture_2d.h"
#include "ui/ui_service.h"
#include "util/json.h"

namespace thornvale {
namespace {

constexpr int kHarvestShare = 2;  // A fixed picture that pays 200 coins.

class ShareJourney : public Journey {
 protected:
  void OpenShare(int shareId = 0) {
    if (shareId == 0) {
      OpenView("GameFeed");
    } else {
      OpenView("GameFeed", shareId);
    }
    player.WaitFor("GameFeed");
  }

  std::vector<std::filesystem::path> SavedPictures() {
    std::vector<std::filesystem::path> pictures;
    const auto folder = engine::DataFolder() / "DCIM" / "Camera";
    if (!std::filesystem::exists(folder)) return pictures;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
      pictures.push_back(file.path());
    }
    // Their names count the time of each save.
    std::ranges::sort(pictures);
    return pictures;
  }

  static std::optional<Bitmap> ReadPicture(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return Bitmap::Decode(std::string(std::istreambuf_iterator<char>(file), {}));
  }

  // Where the toast that shows lies on the screen.
  static std::optional<Rect> ShownToast() {
    for (const Handle<Node>& node : Game::UI()->ToastNode()->Children()) {
      if (node->ActiveInTree() && node->Get<ToastTip>()) return ScreenRect(node->Find("Plate"));
    }
    return std::nullopt;
  }

  std::vector<JsonValue> Shares() {
    std::ifstream file(engine::DataFolder() / "phone" / "shares.jsonl");
    std::vector<JsonValue> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(json::Parse(line)["data"]);
    return lines;
  }
};

TEST_F(ShareJourney, TheFramesGoRoundInTheirOrderAndThePictureIsSavedAtHalfItsSize) {
  player.EnterIsland();
  OpenShare();
  player.Shot("share-island");
  EXPECT_EQ(player.Reads("GameFeed/StyleTxt"), "Farmhouse wood");
  EXPECT_TRUE(player.Sees("GameFeed/retackbtn"));
  EXPECT_EQ(player.Reads("GameFeed/tips/Num"), "X5");

  // The closed frame and the second row of a frame are never offered.
  player.Tap("GameFeed/downbtn");
  EXPECT_EQ(player.Reads("GameFeed/StyleTxt"), "Spring blossom");
  player.Tap("GameFeed/downbtn");
  player.Tap("GameFeed/downbtn");
  EXPECT_EQ(player.Reads("GameFeed/StyleTxt"), "Farmhouse wood");
  player.Tap("GameFeed/upbtn");
  EXPECT_EQ(player.Reads("GameFeed/StyleTxt"), "Seaside");
  player.Shot("share-seaside");

  player.Tap("GameFeed/savebtn");
  player.WaitUntilQuiet();
  const auto pictures = SavedPictures();
  ASSERT_EQ(pictures.size(), 1u);
  EXPECT_THAT(pictures.front().filename().string(),
              testing::MatchesRegex("Thornvale_[0-9]+\\.jpg"));
  const auto picture = ReadPicture(pictures.front());
  ASSERT_TRUE(picture.has_value());
  const Rect area = ScreenRect(player.Find("GameFeed/active"));
  EXPECT_EQ(picture->width, static_cast<int>(area.width) / 2);
  EXPECT_EQ(picture->height, static_cast<int>(area.height) / 2);
}

// The picture keeps the island's own colours: its white clouds stay white, where a tint of the
// window's sand turned the whole picture beige.
TEST_F(ShareJourney, TheSavedPictureShowsTheIslandInItsOwnColours) {
  player.EnterIsland();
  OpenShare();
  player.Tap("GameFeed/savebtn");
  player.WaitUntilQuiet();
  const auto pictures = SavedPictures();
  ASSERT_EQ(pictures.size(), 1u);
  const auto picture = ReadPicture(pictures.front());
  ASSERT_TRUE(picture.has_value());
  const Ref<Texture> island =
      ScreenTexture2D::TryGetTexture2D(1, picture->width, picture->height, {});
  ASSERT_TRUE(island);
  const auto meanColour = [](const Bitmap& bitmap) {
    std::array<double, 3> sum{};
    for (const auto& pixel : bitmap.pixels) {
      sum[0] += pixel.r;
      sum[1] += pixel.g;
      sum[2] += pixel.b;
    }
    for (double& channel : sum) channel /= static_cast<double>(bitmap.pixels.size());
    return sum;
  };
  const auto saved = meanColour(*picture), seen = meanColour(island->Pixels());
  for (int channel = 0; channel < 3; ++channel) {
    EXPECT_NEAR(saved[channel], seen[channel], 8) << "channel " << channel;
  }
}

// A save soon after another leaves out the first one's "Saved!", which still shows over the
// picture.
TEST_F(ShareJourney, ThePictureSavedUnderAToastLeavesTheToastOut) {
  player.EnterIsland();
  OpenShare();
  player.Tap("GameFeed/savebtn");
  player.WaitUntil("the word that it is saved", [&] { return player.SeesText("Saved!"); });
  player.WaitUntil("the save button back",
                   [&] { return player.Find("GameFeed/savebtn")->Get<Button>()->interactable; });
  const std::optional<Rect> toast = ShownToast();
  ASSERT_TRUE(toast.has_value());
  player.Tap("GameFeed/savebtn");
  player.Shot("share-saved-under-a-toast");
  player.Wait(0.2);

  const auto pictures = SavedPictures();
  ASSERT_EQ(pictures.size(), 2u);
  const auto first = ReadPicture(pictures.at(0)), second = ReadPicture(pictures.at(1));
  ASSERT_TRUE(first && second);
  // The toast's place in the pictures, which are half the size of the screen's picture area.
  const Rect area = ScreenRect(player.Find("GameFeed/active"));
  const int left = static_cast<int>(toast->x - area.x) / 2;
  const int top = static_cast<int>(area.y + area.height - toast->y - toast->height) / 2;
  int changed = 0, counted = 0;
  for (int y = std::max(top, 0); y < std::min(top + int(toast->height) / 2, second->height); ++y) {
    for (int x = std::max(left, 0); x < std::min(left + int(toast->width) / 2, second->width);
         ++x) {
      const auto &a = first->At(x, y), &b = second->At(x, y);
      ++counted;
      if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 90) ++changed;
    }
  }
  ASSERT_GT(counted, 100);
  EXPECT_LT(changed * 10, counted) << changed << " of " << counted << " changed under the toast";
}

// The share icon's view of the island hides the editor's tools but keeps its camera, whose picture
// of the island opens framed; the view of the island is still there behind it.
TEST_F(ShareJourney, TheShareIconsViewOfTheIslandTakesItsPicture) {
  server.SetLevel(5);
  player.EnterIsland();
  player.OpenBy("HudGiftAndActivityView/ShareBtn", "dialog_edit/capture/captureBtn");
  EXPECT_FALSE(player.Sees("dialog_edit/ModeBtns"));
  player.Shot("share-view-only");
  player.Tap("dialog_edit/capture/captureBtn");
  player.WaitFor("GameFeed");
  EXPECT_TRUE(player.Sees("GameFeed/active"));
  player.Shot("share-from-the-view");
  player.Tap("GameFeed/closebtn");
  player.WaitUntilGone("GameFeed");
  EXPECT_TRUE(Game::UI()->IsOpened("dialog_edit"));
}

// The desktop has nowhere to post the picture: the share goes out as a phone would send it, and
// is answered as one that could not be made. The view says so, stays for another try, and the share
// is not paid for.
TEST_F(ShareJourney, AShareThatTheDesktopCannotMakeIsToldAndNotPaidFor) {
  server.Arrange([](sandbox::Player& player) { sandbox::Profile(player).bindFacebookId = "fb-7"; });
  player.EnterIsland();
  const int diamonds = server.Diamonds();
  OpenShare();
  player.DoubleClick("GameFeed/facebookbtn");
  player.WaitUntil("the word that it was not shared",
                   [&] { return player.SeesText("The picture could not be shared"); });
  player.Shot("share-not-made");
  player.WaitUntilQuiet();
  EXPECT_TRUE(player.Sees("GameFeed"));
  EXPECT_FALSE(player.Sees("GameFeedReward"));
  EXPECT_EQ(server.Count<protos::GetShareReward_C>(), 0);
  EXPECT_EQ(server.Diamonds(), diamonds);
  ASSERT_FALSE(Shares().empty());
  EXPECT_EQ(Shares().front()["platform"], "Facebook");
  EXPECT_EQ(Shares().front()["shareId"], "1");
  EXPECT_FALSE(Shares().front()["content"].get<std::string>().empty());
}

// Without a bound account the share leads to the settings' account page, where one is bound.
TEST_F(ShareJourney, AShareWithoutABoundAccountOpensTheAccountSettings) {
  player.EnterIsland();
  OpenShare();
  player.DoubleClick("GameFeed/facebookbtn");
  player.WaitFor("SettingView");
  EXPECT_TRUE(Shares().empty());
}

// A phone that has shared the picture says so: the share is paid for once a day, and the view
// closes.
TEST_F(ShareJourney, ASharedPictureIsPaidForOnceADayAndClosesTheView) {
  player.EnterIsland();
  const int diamonds = server.Diamonds();
  OpenShare();
  SDKInterfaceServer::Send("OnShareSuccess", "1");
  player.WaitFor("GameFeedReward");
  player.Shot("share-reward");
  EXPECT_FALSE(player.Sees("GameFeed"));
  EXPECT_EQ(player.Reads("GameFeedReward/Num"), "X5");
  EXPECT_EQ(server.Diamonds(), diamonds + 5);
  player.Tap("GameFeedReward/confirmBtn");
  player.WaitUntilGone("GameFeedReward");

  OpenShare();
  SDKInterfaceServer::Send("OnShareSuccess", "1");
  player.WaitFor("GameFeedReward");
  EXPECT_EQ(server.Diamonds(), diamonds + 5);
}

TEST_F(ShareJourney, LeavingAFixedPictureAsksFirstAndOnlyItsCancelLeaves) {
  player.EnterIsland();
  OpenShare(kHarvestShare);
  player.Shot("share-harvest");
  EXPECT_FALSE(player.Sees("GameFeed/retackbtn"));
  player.OpenBy("GameFeed/closebtn", "GameFeedTips");
  player.Shot("share-leave");
  EXPECT_EQ(player.Reads("GameFeedTips/Num"), "X200");

  player.Tap("GameFeedTips/ConfirmBtn");
  player.WaitUntilGone("GameFeedTips");
  EXPECT_TRUE(player.Sees("GameFeed"));
  player.Tap("GameFeed/closebtn");
  player.WaitFor("GameFeedTips");
  player.Tap("GameFeedTips/CancelBtn");
  player.WaitUntilGone("GameFeed");
  EXPECT_FALSE(player.Sees("GameFeedTips"));
}

TEST_F(ShareJourney, AShareFailureIsToldAndTheViewStaysForAnotherTry) {
  player.EnterIsland();
  OpenShare();
  SDKInterfaceServer::Send("OnShareError", "cancelled");
  player.WaitUntilQuiet();
  EXPECT_TRUE(player.SeesText("The picture could not be shared"));
  EXPECT_TRUE(player.Sees("GameFeed"));
}

TEST_F(ShareJourney, AScreenshotClosedFromThePopupLayerIsDeletedAndOneKeptStays) {
  player.EnterIsland();
  const auto show = [&](const std::string& name, const char* button) {
    const auto file = engine::DataFolder() / (name + ".png");
    std::ofstream(file) << "picture";
    const Handle<Node> shot = Node::CreateRect(name);
    const Handle<Node> tap = Node::CreateRect(button, shot);
    tap->SetSizeDelta({200, 100});
    tap->Add<Image>();
    tap->Add<Button>();
    shot->Add<CaptureItem>()->FilePath = file.string();
    player.WaitUntilQuiet();
    player.Tap(name + "/" + button);
    player.WaitUntilQuiet();
    EXPECT_FALSE(player.Sees(name));
    return std::filesystem::exists(file);
  };
  EXPECT_FALSE(show("Capture1", "CloseBtn"));
  EXPECT_TRUE(show("Capture2", "SaveBtn"));
  EXPECT_EQ(ReadCapture::getCaptureFileNames(ReadCapture::filePath()),
            std::vector<std::string>{"Capture2.png"});
}

}  // namespace
}  // namespace thornvale
