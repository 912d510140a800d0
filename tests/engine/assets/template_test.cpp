/*
 * Turns small XML texts into node trees and checks what the loader makes of them: filled fields,
 * names resolved to nodes, copies, kit elements, errors and sprites. A test first puts its files
 * in with Content::AddFile, then loads or spawns them by a path without the extension.
 * LoadTemplate gives the shared original, which is not woken, while Spawn, SpawnXml and
 * Instantiate give live nodes. Walker is the probe component whose fields show which of these
 * steps have run.
 */
#include "engine/assets/template.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/component_registry.h"
#include "engine/assets/content.h"
#include "engine/assets/sprite.h"
#include "engine/runtime.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

ENGINE_ENUM(Mood, Calm, Cross);

struct Stop {
  Handle<Node> at;
  float wait = 0;

  // Stop has its own Fields, so a <Stop> element inside <Set.stops> fills a list entry the way
  // attributes fill a component.
  void Fields(auto& visit) {
    visit("at", at);
    visit("wait", wait);
  }
};

// Hat and Lamp are named exactly like nodes in the test trees, because binding by name looks for a
// node with the field's own name.
struct Walker : Component {
  int pace = 0;
  // Left out of Fields, so only Awake writes it; -1 means that Awake has not run.
  int paceOnWaking = -1;
  Mood mood = Mood::Calm;
  std::string label;
  Handle<Node> Hat;
  Handle<Node> pet;
  std::vector<Stop> stops;
  std::vector<Handle<Node>> Lamp;

  void Fields(auto& visit) {
    visit("pace", pace);
    visit("mood", mood);
    visit("label", label);
    visit("Hat", Hat);
    visit("pet", pet);
    visit("stops", stops);
    visit("Lamp", Lamp);
  }
  void Awake() override { paceOnWaking = pace; }
};

class TemplateTest : public testing::Test {
 protected:
  TemplateTest() { RegisterComponent<Walker>("Walker"); }

  Runtime runtime;
};

TEST_F(TemplateTest, CopiesGetTheSettingsAndReferToTheirOwnNodes) {
  Content::AddFile("Test/Dog.xml", "<Node/>");
  Content::AddFile("Test/Farmer.xml", R"(
    <Walker pace="3" mood="cross" pet="Test/Dog">
      <Set.stops><Stop at="Gate" wait="1.5"/></Set.stops>
      <Node name="Head"><Node name="Hat" active="false"/></Node>
      <Node name="Gate"/>
    </Walker>)");
  // The path is matched without regard to case, yet the node's name keeps the spelling of the
  // file: Farmer, not FARMER.
  const Handle<Node> farmer = Spawn("test/FARMER");
  const Handle<Walker> walker = farmer->Get<Walker>();
  EXPECT_EQ(farmer->name, "Farmer(Clone)");
  EXPECT_EQ(walker->paceOnWaking, 3);
  EXPECT_EQ(walker->mood, Mood::Cross);
  // No attribute names Hat. It is found by name, two levels down and although the node is
  // inactive.
  EXPECT_EQ(walker->Hat, farmer->Find("Head/Hat"));
  EXPECT_EQ(walker->stops.at(0).at, farmer->Find("Gate"));
  // A path in a handle field refers to the template itself, not to a new copy of it.
  EXPECT_EQ(walker->pet, LoadTemplate("Test/Dog"));
  EXPECT_EQ(LoadTemplate("Test/Farmer")->Get<Walker>()->paceOnWaking, -1);

  // Changed on the live object after waking, so the 7 that the twin's Awake sees can only come
  // from this copy's source and not from the file's 3.
  walker->pace = 7;
  const Handle<Walker> twin = Instantiate(walker);
  EXPECT_EQ(twin->paceOnWaking, 7);
  // The handle is redirected into the twin's own tree; a plain copy would still point at the first
  // farmer's hat.
  EXPECT_EQ(twin->Hat, twin->Find("Head/Hat"));
  EXPECT_FALSE(twin->Hat->ActiveSelf());
  EXPECT_FALSE(farmer->Find("Head/Boots"));
  // A file that does not exist gives an empty handle, whereas a file with a mistake in it throws.
  EXPECT_FALSE(LoadTemplate("Test/Nobody"));
}

TEST_F(TemplateTest, AComponentAddedByCodeFindsWhatItsNodeNamesWhenItAsks) {
  const Handle<Node> farmer = SpawnXml(R"(
    <Node>
      <Node name="Head"><Node name="Hat" active="false"/></Node>
      <Node name="pet"/>
      <Node name="Dog"/>
    </Node>)");
  const Handle<Walker> walker = farmer->Add<Walker>();
  walker->pet = farmer->Find("Dog");
  // Add alone does not bind names, so the handle is still empty here.
  EXPECT_FALSE(walker->Hat);

  // Only empty handles are filled: pet stays on Dog although a node called pet exists. A list of
  // structs such as stops is left alone.
  BindByName(*walker);
  EXPECT_EQ(walker->Hat, farmer->Find("Head/Hat"));
  EXPECT_EQ(walker->pet, farmer->Find("Dog"));
  EXPECT_TRUE(walker->stops.empty());
}

TEST_F(TemplateTest, AListOfHandlesLeftEmptyTakesEveryDescendantOfItsName) {
  const Handle<Node> farmer = SpawnXml(R"(
    <Node>
      <Node name="Lamp"/>
      <Node name="Porch" active="false"><Node name="Lamp"/></Node>
      <Node name="Barn"><Node name="Loft"><Node name="Lamp"/></Node></Node>
      <Node name="Lantern"/>
    </Node>)");
  // The order matters, since vectors compare element by element: the lamps are expected in
  // document order, at any depth and under inactive parents. Lantern is absent because the whole
  // name must match.
  const auto lamps = [&] {
    return std::vector<Handle<Node>>{farmer->Find("Lamp"), farmer->Find("Porch/Lamp"),
                                     farmer->Find("Barn/Loft/Lamp")};
  };
  const Handle<Walker> walker = farmer->Add<Walker>();
  BindByName(*walker);
  EXPECT_EQ(walker->Lamp, lamps());

  walker->Lamp = {farmer->Find("Lantern")};
  BindByName(*walker);
  EXPECT_THAT(walker->Lamp, ElementsAre(farmer->Find("Lantern"))) << "a list already set stays";

  // Components made from XML are bound without a call to BindByName, and a list named in an
  // attribute wins over the search.
  const Handle<Node> made = SpawnXml(R"(
    <Walker><Node name="Lamp"/><Node name="Lantern"/></Walker>)");
  EXPECT_THAT(made->Get<Walker>()->Lamp, ElementsAre(made->Find("Lamp")));
  const Handle<Node> set = SpawnXml(R"(
    <Walker Lamp="Lantern"><Node name="Lamp"/><Node name="Lantern"/></Walker>)");
  EXPECT_THAT(set->Get<Walker>()->Lamp, ElementsAre(set->Find("Lantern")));
}

TEST_F(TemplateTest, KitElementsTakeArgumentsOverridesAndChildren) {
  // The attributes of <Kit> declare the arguments and their defaults. Only declared names are
  // replaced, so {0} stays in the label, and lid="false" drops the Lid node.
  Content::AddFile("Kit/Crate.xml", R"(
    <Kit word="" lid="false">
      <Walker label="{0} {word}" pace="1" size="50">
        <Node name="Lid" if="{lid}"/>
        <Node name="Inside"><Slot/></Node>
      </Walker>
    </Kit>)");
  // A kit built on another kit: its Slot hands the caller's children on to the Slot of Crate, so
  // they land in Inside ahead of Lock.
  Content::AddFile("Kit/Chest.xml",
                   R"(<Kit><Crate lid="true"><Slot/><Node name="Lock"/></Crate></Kit>)");
  Content::AddFile("Test/Coin.xml", R"(<Walker pace="9"/>)");
  // An attribute that is not an argument, such as pace or size, overrides the one on the kit's
  // root; With.Walker does the same for the component on that root.
  const Handle<Node> root = SpawnXml(R"(
    <Node>
      <Crate word="apples" pace="2" size="80 60"><Crate name="Small"/></Crate>
      <Chest><Include template="Test/Coin"/><With.Walker mood="Cross"/></Chest>
    </Node>)");

  EXPECT_EQ(root->Find<Walker>("Crate")->label, "{0} apples");
  EXPECT_EQ(root->Find<Walker>("Crate")->pace, 2);
  EXPECT_EQ(root->Find("Crate")->Size(), Vec2(80, 60));
  EXPECT_FALSE(root->Find("Crate/Lid"));
  EXPECT_TRUE(root->Find("Crate/Inside/Small/Inside"));
  EXPECT_TRUE(root->Find("Chest/Lid"));
  EXPECT_EQ(root->Find<Walker>("Chest")->mood, Mood::Cross);
  EXPECT_EQ(root->Find("Chest/Inside/Coin")->SiblingIndex(), 0);
}

// Such a brace once filled in the argument that the rest of the text named, and an empty one for
// ever.
TEST_F(TemplateTest, ABraceThatIsNeverClosedStaysAsWrittenInAKit) {
  Content::AddFile("Kit/Sign.xml", R"(<Kit word=""><Walker label="{word"/></Kit>)");
  // One use passes word and the other keeps the empty default, so a replaced brace would show in
  // either label.
  const Handle<Node> root = SpawnXml(R"(<Node><Sign word="apples"/><Sign name="Blank"/></Node>)");

  EXPECT_EQ(root->Find<Walker>("Sign")->label, "{word");
  EXPECT_EQ(root->Find<Walker>("Blank")->label, "{word");
}

TEST_F(TemplateTest, ABadTemplateFailsWithFileAndLineEveryTime) {
  const std::pair<const char*, const char*> cases[] = {
      {"<Wlaker/>", "no such kit element"},
      {R"(<Walker pase="1"/>)", "pase"},
      {R"(<Walker pace="fast"/>)", "whole number"},
      {R"(<Walker pet="Cat"/>)", "no such node"},
      {R"(<Node anchor="up"/>)", "no anchor"},
      {R"(<Node with="Wings"/>)", "no component Wings"},
      {R"(<SpriteRenderer sprite="No/art"/>)", "no such asset"},
      {R"(<Include template="Test/Gone"/>)", "no template"},
      {"<Node name=x/>", "attribute"},
  };
  int number = 0;
  for (const auto& [line, problem] : cases) {
    // Each case gets a path of its own, Test/Bad0 to Test/Bad8, so no case can meet the result of
    // an earlier one.
    const std::string path = "Test/Bad" + std::to_string(number++);
    Content::AddFile(path + ".xml", std::string("<Node>\n") + line + "\n</Node>");
    // The second attempt shows that a failed load is not remembered as a finished or half-built
    // template.
    for (int attempt = 0; attempt < 2; ++attempt) {
      EXPECT_THAT([&] { LoadTemplate(path); },
                  testing::ThrowsMessage<ContentError>(
                      testing::AllOf(HasSubstr(path + ".xml:2"), HasSubstr(problem))));
    }
  }
  // A template that includes itself must end in an error, not in endless recursion.
  Content::AddFile("Test/Loop.xml", R"(<Node><Include template="Test/Loop"/></Node>)");
  EXPECT_THROW(LoadTemplate("Test/Loop"), ContentError);
}

TEST_F(TemplateTest, SpritesComeFromFilesAndFromEveryListOfTheirFolder) {
  Content::AddFile("Test/Art/door.svg", R"(<svg width="40" height="80" data-pivot="0.5 0"
      data-ppu="40"><rect width="40" height="80" fill="#ff0000"/></svg>)");
  Content::AddFile("Test/Art.sprites", R"(<Sprites><Sprite name="door" border="4 8"/></Sprites>)");
  // A second list under the same path adds to the first instead of replacing it. The door, known
  // from its file and from a list, is still named once.
  Content::AddFile("Test/Art.sprites", R"(<Sprites ppu="64"><Sprite name="Apple" glyph="🍏"/>
      <Sprite name="dark" sprite="Test/Art/door" tint="#800000"/></Sprites>)");
  const Ref<Atlas> atlas = LoadAsset<Atlas>("test/art");
  EXPECT_THAT(atlas->SpriteNames(), ElementsAre("Apple", "dark", "door"));
  EXPECT_FALSE(atlas->GetSprite("window"));

  const Ref<Sprite> door = atlas->GetSprite("DOOR");
  // 40 by 80 pixels at 40 per unit make 1 by 2 units; the pivot at half the width and the bottom
  // edge puts the left side at -0.5 and the bottom at 0.
  EXPECT_EQ(door->Bounds(), (Rect{-0.5f, 0, 1, 2}));
  EXPECT_EQ(door->border.top, 8);
  const Ref<Sprite> dark = atlas->GetSprite("dark");
  // Must come before the pixels are read below: deriving the tinted sprite has not drawn its
  // source yet. The tint then scales the red 255 by 0x80 / 255 to 128.
  EXPECT_FALSE(door->texture->IsRasterized());
  EXPECT_EQ(dark->texture->Pixels().At(20, 20), (Pixel{128, 0, 0, 255}));

  const Ref<Sprite> apple = atlas->GetSprite("apple");
  // 2 units at the list's 64 pixels per unit, so the glyph's texture is 128 pixels wide.
  EXPECT_EQ(apple->Bounds().width, 2);
  const Pixel flesh = apple->texture->Pixels().At(68, 80);
  EXPECT_GT(flesh.g, flesh.b + 50);
}

}  // namespace
}  // namespace engine
