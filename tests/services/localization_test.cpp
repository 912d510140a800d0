/*
 * Covers the ways texts reach the game. Pack writes text files and runs the real packing script on
 * them, after which the localization service finds them by key, falls back to English and fills in
 * arguments. Labels read from that service and follow its language. Separately,
 * LocalizationManager parses CSV dictionaries and reports each load through events, and
 * LocalStrManager reads an older XML form.
 */
#include <pugixml.hpp>

#include "engine/assets/template.h"
#include "engine/device/device.h"
#include "engine/widgets/hooks.h"
#include "engine/widgets/text.h"
#include "services/localization/local_str_manager.h"
#include "services/localization/localization_helper.h"
#include "services/localization/localization_manager.h"
#include "services/localization/localization_parse.h"
#include "services/localization/localization_service.h"
#include "services/localization/localization_service_impl.h"
#include "tests/support/paths.h"
#include "tests/support/services_test.h"

namespace thornvale {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using testing::StartsWith;

class Localization : public ServicesTest {
 protected:
  // Packs these files of a content folder as a hot update; gives what the packer complained of.
  std::string Pack(const std::map<std::string, std::string>& files) {
    // The script runs from the data folder, so its complaints name files by paths that begin with
    // content/, whatever the folder of the test is.
    const std::filesystem::path content = DataFolder() / "content";
    for (const auto& [path, text] : files) WriteFileAtomically(content / path, text);
    const std::string command = fmt::format(
        "cd '{}' && /usr/bin/python3 '{}' content Resources/ExcelData_common/Language_Info.bytes "
        "2>errors",
        DataFolder().string(), (BuildFolder() / "content/../tools/pack_texts.py").string());
    // Error output goes to a file because system returns only a status. An empty result means that
    // the script succeeded.
    return std::system(command.c_str()) == 0 ? "" : *ReadWholeFile(DataFolder() / "errors");
  }

  Injected<ILocalizationService> texts;
};

TEST_F(Localization, TextsOfAllFeaturesAreReadInTheLanguageOrElseInEnglish) {
  // Only the first equals sign parts key from text, so the text of sum begins with "1 =". The
  // packer turns \n into a line break and \s into a space, which keeps a blank at the end of a
  // line.
  ASSERT_EQ(Pack({{"a/texts.txt", "# Greetings\nhello = Hello, {0}!\nsum = 1 = {0}\\n{1}\\s"},
                  {"a/texts.French.txt", "hello = Salut, {0} !"},
                  {"a/texts.Thai.txt", "hello = unread {0}"},
                  {"b/texts.txt", "bye = Bye"}}),
            "");
  // The blanks around the key are dropped before the lookup.
  EXPECT_EQ(texts->GetString(" sum ", 1, "x"), "1 = 1\nx ");
  texts->SetLanguage(Language::French);
  EXPECT_EQ(texts->GetString("hello", "Ann"), "Salut, Ann !");
  EXPECT_EQ(texts->GetString("bye"), "Bye");
  texts->SetLanguage(Language::Thai);
  // Thai can be chosen, but its file is not read, so the English text is given even though a Thai
  // one was packed.
  EXPECT_EQ(texts->GetRawString("hello"), "Hello, {0}!");
  EXPECT_THAT([&] { texts->SetLanguage(Language::Unspecified); }, Fails("Language is invalid."));
  // The refused change left the language as it was.
  EXPECT_EQ(texts->LanguageShortName(), "th");

  // The text needs two arguments and gets one. The result then carries the key, the raw text and
  // the arguments instead of throwing, and one error is logged.
  EXPECT_THAT(texts->GetString("sum", 7), StartsWith("<Error>sum,1 = {0}\n{1} ,7,"));
  EXPECT_EQ(TakeErrors().size(), 1);
}

TEST_F(Localization, ThePackerNamesTheFileAndLineOfEachMistake) {
  EXPECT_EQ(Pack({{"a/texts.txt", "ok = OK\nno text"},
                  {"b/texts.txt", "\nok = Fine"},
                  {"b/texts.German.txt", "ko = Gut"}}),
            "content/a/texts.txt:2: expected 'key = text'\n"
            "content/b/texts.txt:2: the key 'ok' is already at content/a/texts.txt:1\n"
            "content/b/texts.German.txt:1: the key 'ko' has no English text\n");
}

TEST_F(Localization, ATranslationKeepsWhatTheCodeFillsAndTheTagsInAnyOrder) {
  // The French moved swaps its placeholders and passes. The texts lost and tag drop some, and
  // count turns %d into %s, so these three are named. Doubled braces and the percent sign of "20%
  // faster" are plain text, so braces and percent pass.
  EXPECT_EQ(Pack({{"a/texts.txt",
                   "moved = {0} of {1}\nlost = {0} left\ntag = <color=#fff>{0}</color> [speed=2]s\n"
                   "count = %d of %s\nbraces = {{ {0} }}\npercent = 20% faster\n"},
                  {"a/texts.French.txt",
                   "moved = {1} sur {0}\nlost = reste\ntag = {0} s\ncount = %s sur %s\n"
                   "braces = {0}\npercent = 20 % plus vite, {{ %%"}}),
            "content/a/texts.French.txt:2: 'lost' has none where its English text has {0}\n"
            "content/a/texts.French.txt:3: 'tag' has {0} where its English text has "
            "</color> <color=#fff> [speed=2] {0}\n"
            "content/a/texts.French.txt:4: 'count' has %s %s where its English text has %d %s\n");
}

TEST_F(Localization, AMissingKeyIsReportedOnceWhenItIsShownButNotWhenItIsAskedAbout) {
  // Asking gives the same marked text as showing would, but logs nothing.
  EXPECT_EQ(texts->IsLanguageHasKey("probed"), "<NoKey>probed");
  EXPECT_FALSE(texts->HasRawString("probed"));
  EXPECT_EQ(texts->GetString(""), "");
  EXPECT_EQ(texts->GetString("lost"), "<NoKey>lost");
  EXPECT_EQ(texts->GetRawString("lost"), "<NoKey>lost");
  // Both GetString and GetRawString showed the lost key, yet it is logged once.
  EXPECT_THAT(TakeErrors(), ElementsAre("Missing text: lost"));
}

TEST_F(Localization, LabelsShowTheirKeysInTheirCase) {
  Pack({{"a/texts.txt", "summer = summer"}, {"a/texts.French.txt", "summer = été"}});
  // The @ makes the attribute a key to look up rather than the text itself.
  const auto plain = SpawnXml("<Node><With.Text text='@summer'/></Node>")->Get<Text>();
  const auto loud = SpawnXml(R"(<Node><With.Text/>
      <With.LanguageText key="summer" languageTextMode="Upper"/></Node>)")
                        ->Get<Text>();
  EXPECT_EQ(plain->GetText(), "summer");
  EXPECT_EQ(loud->GetText(), "SUMMER");

  texts->SetLanguage(Language::French);
  // Only the label with a LanguageText is switched off and on, since that component reads its text
  // again when it is enabled. The plain label follows the language without it.
  loud->GetNode()->SetActive(false);
  loud->GetNode()->SetActive(true);
  EXPECT_EQ(plain->GetText(), "été");
  EXPECT_EQ(loud->GetText(), "ÉTÉ");
  // The accented letter is not ASCII, so changing the case byte by byte would leave it small.
  EXPECT_EQ(LocalizationParse::WordParse(LanguageTextMode::FirstUpper, "été"), "Été");
}

TEST_F(Localization, AFittedLabelTakesTheWeightOfItsLanguageAndGrowsItsRoomToFit) {
  Pack({{"a/texts.txt", "dawn = The harvest festival begins at dawn"},
        {"a/texts.Korean.txt", "dawn = 수확 축제는 새벽에 시작됩니다"}});
  // Both labels ask for size 24 without shrinking or wrapping; they differ only in
  // isUseLanguageFit. The fitted one has these settings replaced, the plain one keeps them.
  const auto spawn = [&](std::string_view fit) {
    return SpawnXml(fmt::format(R"(<Node size="200 40"><With.Text fontSize="24" shrink="false"
        wrap="false"/><With.LanguageText key="dawn" isUseLanguageFit="{}"/></Node>)",
                                fit))
        ->Get<Text>();
  };
  const Handle<Text> fitted = spawn("true");
  const Handle<Text> plain = spawn("false");
  // In English fitting takes the bold away, and in Korean, below, it gives it back. The plain
  // label is bold in both.
  EXPECT_EQ(fitted->fontStyle, FontStyle::Normal);
  EXPECT_TRUE(fitted->wrap && fitted->truncate && fitted->shrink);
  EXPECT_EQ(fitted->minFontSize, 30);
  EXPECT_EQ(fitted->FontSize(), 40);
  EXPECT_EQ(plain->fontStyle, FontStyle::Bold);
  EXPECT_EQ(plain->FontSize(), 24);

  texts->SetLanguage(Language::Korean);
  for (const Handle<Text>& label : {fitted, plain}) {
    // LanguageText applies text and style when enabled, so the change of language shows only after
    // this.
    label->GetNode()->SetActive(false);
    label->GetNode()->SetActive(true);
  }
  EXPECT_EQ(fitted->GetText(), "수확 축제는 새벽에 시작됩니다");
  EXPECT_EQ(fitted->fontStyle, FontStyle::Bold);
  EXPECT_EQ(plain->fontStyle, FontStyle::Bold);
  EXPECT_FALSE(plain->wrap);
}

TEST_F(Localization, TheDevicesLocaleChoosesTheLanguage) {
  // For Chinese the region decides between the two scripts. Filipino must not be mistaken for
  // Finnish, whose code fi begins the same way; Finnish itself has no language here and gets
  // English.
  const std::pair<const char*, Language> cases[] = {{"zh_CN", Language::SimpleChinese},
                                                    {"zh_TW", Language::TraditionalChinese},
                                                    {"fil_PH", Language::Filipino},
                                                    {"fi_FI.UTF-8", Language::English}};
  for (const auto& [locale, language] : cases) {
    Device::SetLocale(locale);
    EXPECT_EQ(texts->SystemLanguage(), language) << locale;
  }
}

TEST_F(Localization, ADictionaryIsAddedWholeOrNotAtAll) {
  LocalizationManager manager;
  manager.SetHelper(MakeRef<CsvLocalizationHelper>());
  manager.SetLanguage(Language::English);
  // One unknown column name refuses the whole text, English column included.
  EXPECT_FALSE(manager.ParseDictionary("key,English,Elvish\na,b,c"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Elvish")));
  // The row before the short one is sound, yet the count stays 0: rows are not kept unless all can
  // be read.
  EXPECT_THROW(manager.ParseDictionary("key,English\na,b\nshort"), std::out_of_range);
  EXPECT_EQ(manager.DictionaryCount(), 0);

  // Quotes keep the comma inside the field, [Newline] becomes a line break and the outer blanks
  // are trimmed. The second row for a is ignored in favour of the first, the empty line is
  // skipped, and both kinds of line ending work.
  EXPECT_TRUE(manager.ParseDictionary("key,English\r\na,\" x, y[Newline]z \"\r\na,again\n\nb,c"));
  EXPECT_THAT(manager.GetWordByLanguage(), ElementsAre(Pair("a", "x, y\nz"), Pair("b", "c")));
}

TEST_F(Localization, ADictionaryLoadHandsTheCallerItsOwnDataAndTheServiceForwardsIt) {
  Content::AddFile("Dictionaries/Farm.csv", "key,English\nhoe,Hoe");
  Content::AddFile("Dictionaries/Empty.csv", "");
  LocalizationManager manager;
  manager.SetHelper(MakeRef<CsvLocalizationHelper>());
  manager.SetResourceService(resources);
  manager.SetLanguage(Language::English);
  std::vector<std::string> heard;
  // The handler reads a plain string, so the manager has to unwrap the LoadDictionaryInfo and pass
  // on what the caller put in it.
  manager.LoadDictionarySuccess.Add({kNoOwner, [&](const LoadDictionarySuccessEventArgs& loaded) {
                                       heard.push_back(loaded.ConfigAssetName + " " +
                                                       loaded.UserData.Get<std::string>());
                                     }});
  manager.LoadDictionaryFailure.Add({kNoOwner, [&](const LoadDictionaryFailureEventArgs& failed) {
                                       heard.push_back(failed.ErrorMessage + " " +
                                                       failed.UserData.Get<std::string>());
                                     }});
  manager.LoadDictionary("Dictionaries/Farm.csv",
                         LoadDictionaryInfo{"Dictionaries/Farm.csv", std::string("mine")});
  // An empty file counts as a failed load, with nothing in the place of its error message.
  manager.LoadDictionary("Dictionaries/Empty.csv", std::string("yours"));
  EXPECT_THAT(heard, ElementsAre("Dictionaries/Farm.csv mine",
                                 "Load dictionary failure, asset name Dictionaries/Empty.csv, "
                                 "status error, error message . yours"));
  EXPECT_THAT(manager.GetWordByLanguage(), ElementsAre(Pair("hoe", "Hoe")));

  auto& service = dynamic_cast<LocalizationServiceImpl&>(*texts);
  // An empty name is passed over without an error.
  service.LoadDictionary("");
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
  service.LoadDictionary("Dictionaries/Farm.csv");
  EXPECT_TRUE(service.ParseDictionary("key,English\nrake,Rake"));
  EXPECT_FALSE(service.ParseDictionary("key,Elvish\nrake,Rake"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Elvish")));
}

// A change of language has the labels read their texts again, until the service shuts down.
TEST_F(Localization, ALanguageChangeRedrawsTheLabelsUntilTheServiceShutsDown) {
  auto& service = dynamic_cast<LocalizationServiceImpl&>(*texts);
  // The revision is a counter that the labels can compare, so a rise stands for a redraw and no
  // label has to be made.
  const WidgetHooks& hooks = WidgetHooks::Current();
  const int before = hooks.LanguageRevision();
  texts->SetLanguage(Language::French);
  EXPECT_GT(hooks.LanguageRevision(), before);
  // The language can still be set after this, but the labels are no longer told.
  service.ShutDown();
  const int after = hooks.LanguageRevision();
  texts->SetLanguage(Language::English);
  EXPECT_EQ(hooks.LanguageRevision(), after);
}

TEST_F(Localization, TheOlderStoreReadsAttributesTwoLevelsDeep) {
  pugi::xml_document document;
  // The root element is not part of a key, and @ marks an attribute. The words inside tip are not
  // stored, so asking for tip itself gives an empty text.
  document.load_string("<lang><tip title='Tip'>words<ok text='OK'/></tip></lang>");
  LocalStrManager::readXml(document);
  EXPECT_EQ(LocalStrManager::getString("tip.@title"), "Tip");
  EXPECT_EQ(LocalStrManager::getString("tip.ok.@text"), "OK");
  EXPECT_EQ(LocalStrManager::getString("tip"), "");
}

}  // namespace
}  // namespace thornvale
