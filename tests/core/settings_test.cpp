/*
 * Checks the settings read from ini files, the tuning values stored on a template, and a component
 * of which there is one at a time. The fixture starts a client with one setting forced from
 * outside, then feeds named texts to the config service as if they were shipped files. Later loads
 * build on earlier ones, so the order of the loads decides the values.
 */
#include <gmock/gmock.h>

#include "app/client.h"
#include "core/config_service.h"
#include "core/game_app.h"
#include "core/mono_singleton.h"
#include "core/serializable_data.h"
#include "engine/assets/content.h"
#include "engine/assets/template.h"

namespace thornvale {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

class Settings : public ::testing::Test {
 protected:
  // The text is added to the content first, because LoadConfig finds it there by its name.
  void Load(const std::string& name, const std::string& text) {
    Content::AddFile(name, text);
    config->LoadConfig(name);
  }

  // Declared before the config, so the client and its forced setting are there when the config is
  // made.
  Client client{{.settings = {"[test]\nforced = outside"}}};
  const Injected<IConfigService> config = {};
};

TEST_F(Settings, TheShippedFilesLoadAndKeepAShortAbsenceFromRestartingTheGame) {
  for (const char* file :
       {"LocalConfig.ini", "LocalLang.ini", "LocalMap.ini", "LocalMap_1.ini", "HotConfig.ini"}) {
    EXPECT_NO_THROW(config->LoadConfig(file)) << file;
  }
  EXPECT_GE(config->GetValue<int>("Time", "BackToLogin"), 60);
  EXPECT_GT(config->GetValue<int>("Main", "MessageRefreshTime"), 0);
  // Section names are matched with their case: "main" is not "Main", so the default comes back.
  EXPECT_EQ(config->GetValue("main", "MessageRefreshTime", -1), -1);
}

TEST_F(Settings, LaterFilesWinKeyByKeyAndTheCommandLineWinsOverAll) {
  // The value is over 50,000 characters long and holds a semicolon. It must come back whole,
  // neither cut nor ended at the semicolon.
  const std::string longLine = std::string(50'000, 'x') + " ; not a comment";
  Load("a.ini", "[test]\nkept = 1\nlevel = 3\nforced = a\n  map = " + longLine);
  Load("b.ini", "[test]\nlevel = 5\nflag = TRUE\nhalf = 5e-1\nodd = 12px");
  // The bad line follows a valid level = 9, yet level stays 5 below: a file that fails to load
  // changes nothing.
  EXPECT_THAT([&] { Load("c.ini", "[test]\nlevel = 9\nnonsense"); },
              ThrowsMessage<std::exception>(HasSubstr("c.ini")));

  EXPECT_EQ(config->GetValue<int>("test", "kept"), 1);
  EXPECT_EQ(config->GetValue<int>("test", "level"), 5);
  EXPECT_EQ(config->GetValue<std::string>("test", "forced"), "outside");
  EXPECT_EQ(config->GetValue<std::string>("test", "map"), longLine);
  EXPECT_TRUE(config->GetValue<bool>("test", "flag"));
  // A stored 1 is not true as a bool, while TRUE is accepted in any case of letters shown here.
  // Trailing letters spoil a number, so 12px gives the default.
  EXPECT_FALSE(config->GetValue<bool>("test", "kept"));
  EXPECT_EQ(config->GetValue<float>("test", "half"), 0.5f);
  EXPECT_EQ(config->GetValue("test", "odd", -1), -1);
}

TEST_F(Settings, ATemplatesTuningValuesAreFoundByKeyAndType) {
  const Handle<Node> node = SpawnXml(R"(<Node><With.SerializableDataMono><Set.data>
      <floatDic><Item key="moveTime" value="0.4"/><Item key="moveTime" value="9"/></floatDic>
      <intDic><Item key="count" value="3"/></intDic>
      <stringDic><Item key="moveTime" value="slow"/></stringDic>
    </Set.data></With.SerializableDataMono></Node>)");
  const SerializableData& data = node->Get<SerializableDataMono>()->data;
  // The same key may stand in several tables, and the type asked for picks the table. Within one
  // table the first entry wins, so moveTime is 0.4 and not 9.
  EXPECT_EQ(data.GetString("moveTime"), "slow");
  EXPECT_EQ(data.GetFloat("moveTime", 1), 0.4f);
  EXPECT_EQ(data.GetInt("count"), 3);
  EXPECT_EQ(data.GetVector("moveTime", Vec3(1, 2, 3)), Vec3(1, 2, 3));
  EXPECT_FALSE(data.GetCurve("moveTime"));

  EXPECT_EQ(SerializableData::GetFloat(node, "moveTime", 1), 0.4f);
  // The count is stored as an int, so asking for a float gives the default, as does a node without
  // the component.
  EXPECT_EQ(SerializableData::GetFloat(node, "count", 1), 1);
  EXPECT_EQ(SerializableData::GetInt(Node::Create(), "count", 7), 7);
}

struct Weather : MonoSingleton<Weather> {
  void OnInit() override { ++inits; }
  int inits = 0;
};

TEST(SingleComponent, IsSetUpOnceReplacedWhenDestroyedAndGoneAtTheEnd) {
  Runtime runtime;
  const Handle<Weather> placed = Node::Create()->Add<Weather>();
  // The component already placed on a node is the one found, and it has been set up once. After it
  // is destroyed, Instance() gives a replacement, but once the runtime has shut down it gives
  // null.
  EXPECT_EQ(Weather::Instance(), placed);
  EXPECT_EQ(Weather::Instance()->inits, 1);
  placed->DestroyNow();
  EXPECT_TRUE(Weather::Instance());
  runtime.Shutdown();
  EXPECT_FALSE(Weather::Instance());
}

}  // namespace
}  // namespace thornvale
