/*
 * Checks how the hero module of a running client takes in hero records and which local events it
 * raises for them. Each test starts on the island with the sandbox's starting heroes, then builds
 * records by hand and passes them straight to the module's update method, with no request to the
 * server. A diary hears the hero events from then on, so a test can compare the exact order of
 * announcements with what the module stores.
 */
#include "heroes/character_data_module_impl.h"

#include "heroes/player_data.h"
#include "protos/envelope.h"
#include "protos/hero_records.h"
#include "tests/support/journey.h"

namespace thornvale {
namespace {

constexpr int kBramble = 23001;  // A fighter.
constexpr int kFennel = 23101;   // A farm worker.

struct Diary : RefCounted {
  std::vector<std::pair<EventId, std::string>> lines;

  // Flattens the payload to text so that whole runs of events compare with one equality: an int
  // becomes its digits, a hero object the word "hero", and other payloads an empty string.
  void Note(const EventObject& event) {
    const auto& data = event.m_eventData;
    const std::string value = data.Is<int>()               ? std::to_string(data.Get<int>())
                              : data.Is<Ref<PlayerData>>() ? "hero"
                                                           : "";
    lines.emplace_back(event.m_eventId, value);
  }
};

// The module of a running client, which holds the sandbox's starting heroes.
class CharacterDataJourney : public Journey {
 protected:
  void SetUp() override {
    Journey::SetUp();
    player.EnterIsland();
    // Listening starts only after the island is entered, so the diary holds nothing from the login
    // and tests may compare it from its first line.
    for (const EventId id : {LocalMessageType::AddCharacter, LocalMessageType::UpdateCharacter,
                             LocalMessageType::RemoveCharacter, LocalMessageType::RoleUpgrade,
                             LocalMessageType::EVENT_ADD_HERO})
      EventSystem::Instance().Listen(id, {diary.get(), &Diary::Note});
  }

  static Ref<CharacterDataModuleImpl> Module() {
    return GameApp::Resolve<CharacterDataModuleImpl>();
  }

  static Ref<protos::Hero> Record(int sid, int card, int level, int status = 0, int star = 0) {
    auto record = MakeRef<protos::Hero>();
    record->star = star;
    record->sid = sid;
    record->cardId = card;
    // The cid joins card and level: card 23001 at level 2 gives 23001002.
    record->cid = card * 1000 + level;
    record->level = level;
    record->status = status;
    return record;
  }

  // With atLogin set, records are stored but the diary stays empty; without it, the same call also
  // announces them.
  static void ServerSends(std::vector<Ref<protos::Hero>> records, bool atLogin = false) {
    protos::Updates updates;
    updates.hero = std::move(records);
    Module()->ToUpdateData(0, updates, atLogin, nullptr);
  }

  Ref<Diary> diary = MakeRef<Diary>();
};

TEST_F(CharacterDataJourney, TheLoginBringsTheStartingHeroesSilently) {
  const auto heroes = Module()->GetAllCharacters<PlayerData>();
  ASSERT_EQ(heroes.size(), 4);
  EXPECT_TRUE(Module()->NewHeroIds().empty());
  const auto fennel = Module()->GetPlayerDataByCidNotLevel(kFennel);
  ASSERT_TRUE(fennel);
  EXPECT_EQ(fennel->RoleBigType(), CConst::RoleBigType::FarmRole);
  EXPECT_EQ(fennel->Level(), 1);
  EXPECT_EQ(fennel->CiD, kFennel * 1000 + 1);
  EXPECT_EQ(Module()->GetPlayerDataByCid(kBramble * 1000 + 1)->RoleBigType(),
            CConst::RoleBigType::AttackRole);
  EXPECT_TRUE(Module()->HasNotDispatchedHero());
}

// Hero 90 comes twice in one list, so it counts as both added and updated. EVENT_ADD_HERO and
// RoleUpgrade come record by record; AddCharacter and UpdateCharacter follow once the list is
// through, with the adds first. The second call's status 2 removes hero 91, and RemoveCharacter
// carries the card id, 23101, where the other int events carry the sid.
TEST_F(CharacterDataJourney, ChangesAreAnnouncedAfterTheWholeList) {
  ServerSends({Record(90, kBramble, 1), Record(90, kBramble, 2), Record(91, kFennel, 1)});
  ServerSends({Record(91, kFennel, 1, 2)});

  const std::vector<std::pair<EventId, std::string>> expected = {
      {LocalMessageType::EVENT_ADD_HERO, "hero"},
      {LocalMessageType::RoleUpgrade, "90"},
      {LocalMessageType::RoleUpgrade, "90"},
      {LocalMessageType::EVENT_ADD_HERO, "hero"},
      {LocalMessageType::RoleUpgrade, "91"},
      {LocalMessageType::AddCharacter, "90"},
      {LocalMessageType::AddCharacter, "91"},
      {LocalMessageType::UpdateCharacter, "90"},
      {LocalMessageType::RemoveCharacter, std::to_string(kFennel)}};
  EXPECT_EQ(diary->lines, expected);
  EXPECT_EQ(Module()->GetCharacterData<PlayerData>(90)->Level(), 2);
  EXPECT_FALSE(Module()->GetCharacterData(91));
}

TEST_F(CharacterDataJourney, AnUnknownCardIsSkippedAndTheRestApplied) {
  ExpectError("Character static data is null. id:'777'");
  ServerSends({Record(92, 777, 1), Record(93, kBramble, 3)}, true);

  EXPECT_FALSE(Module()->GetCharacterData(92));
  EXPECT_EQ(Module()->GetCharacterData<PlayerData>(93)->CiD, kBramble * 1000 + 3);
  EXPECT_TRUE(diary->lines.empty());
}

TEST_F(CharacterDataJourney, ARecordThatCannotBeStoredIsNotAnnounced) {
  ExpectError("Character static data is null. id:'777'");
  ServerSends({Record(94, 777, 1), Record(95, kBramble, 2)});

  EXPECT_FALSE(Module()->GetCharacterData(94));
  const std::vector<std::pair<EventId, std::string>> expected = {
      {LocalMessageType::EVENT_ADD_HERO, "hero"},
      {LocalMessageType::RoleUpgrade, "95"},
      {LocalMessageType::AddCharacter, "95"}};
  EXPECT_EQ(diary->lines, expected);
}

TEST_F(CharacterDataJourney, AHeroWithNoNextStarLightsNoStarUp) {
  constexpr int kNettle = 23003;  // A fighter that no star-up row names.
  // The zero beforehand makes the zero at the end meaningful: neither the three-star hero nor the
  // one without a star-up row has raised it.
  ASSERT_EQ(Module()->ShowRedType(), 0);
  ServerSends({Record(96, kBramble, 1, 0, 3), Record(97, kNettle, 1)});

  EXPECT_TRUE(Module()->GetCharacterData<PlayerData>(96)->itemdataList.empty());
  EXPECT_EQ(Module()->ShowRedType(), 0);
}

TEST_F(CharacterDataJourney, AHeroIsNotAnotherKind) {
  // The key is that of a hero the module does hold, so the throw comes from the wrong type; an
  // absent sid gives an empty result instead.
  EXPECT_THROW(Module()->GetCharacterData<PetData>(Module()->GetAllCharacters().begin()->first),
               std::runtime_error);
  ExpectError("GetPropertyDataByCid() 未找到cardId:5");
  EXPECT_TRUE(Module()->GetPropertyDataDict(5).empty());
  EXPECT_EQ(Module()->GetPropertyDataDict(kBramble).size(), 10);
}

}  // namespace
}  // namespace thornvale
