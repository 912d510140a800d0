#include "engine/assets/setting.h"

#include <gtest/gtest.h>

#include "engine/assets/content.h"
#include "engine/runtime.h"

namespace engine {
namespace {

Color ColorOf(const std::string& text) {
  Color color;
  ParseSetting(Setting{"color", text}, color);
  return color;
}

// The palette's colours are the art's; a common name it does not hold keeps its usual meaning.
TEST(SettingTest, AColourIsThePalettesBeforeItsCommonName) {
  Runtime runtime;
  Content::AddFile("Kit/palette.xml", R"(<Palette lime="#9be052" bark="#63371a"/>)");
  EXPECT_EQ(ColorOf("lime"), Color::FromHex(0x9be052));
  EXPECT_EQ(ColorOf("bark"), Color::FromHex(0x63371a));
  EXPECT_EQ(ColorOf("red"), kRed);
  EXPECT_EQ(ColorOf("#00ff00"), kGreen);
}

}  // namespace
}  // namespace engine
