/*
 * Runs the entity service with small logics on one test prefab. Showing an entity takes a node
 * from a pool and binds a logic and its data to it; hiding gives the node back, so much here is
 * about what must not carry over to the next show. The logic Diarist writes its steps into a
 * shared Diary, which makes the order of calls across entities visible. Time moves only when a
 * test calls Play.
 */
#include "engine/assets/template.h"
#include "engine/render/camera.h"
#include "services/entities/effect_logic.h"
#include "services/entities/entity_service_extension.h"
#include "services/entities/view_bind_entity.h"
#include "tests/support/services_test.h"
#include "ui/ui_service_impl.h"
#include "util/ui_coordinates.h"

namespace thornvale {

// Defined elsewhere in thornvale, so it is declared outside the unnamed namespace; inside, it
// would name another function.
void RegisterUi(ClassRegistry& registry);

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr char kHut[] = "Test/Hut";

// One Diary is handed to several entities, so its lines show their steps in one sequence. The ids
// in these tests start at 1, so a hideOnUpdate of 0 names no entity.
struct Diary : EntityData {
  std::vector<std::string> lines;
  int hideOnUpdate = 0;
};

// Notes its steps, each with its id.
class Diarist : public EntityLogicOf<Diary> {
  void Note(const std::string& step) {
    Data()->lines.push_back(step + " " + std::to_string(GetEntity()->Id()));
  }

  void OnShow(const Ref<Diary>&) override { Note("show"); }
  void OnUpdate(float, float) override {
    // An entity shown without a Diary has nowhere to write.
    if (!Data()) return;
    Note("update");
    EntityService->HideEntity(Data()->hideOnUpdate);
  }
  void OnHide(bool isShutdown, const Payload& userData) override {
    EntityLogic::OnHide(isShutdown, userData);
    if (Data()) Note("hide");
    // Asks for a hide from within the hide. The expected lines hold one hide for each entity, so
    // this must not start a second round.
    HideEntity();
  }
};

class Entities : public ServicesTest {
 protected:
  Entities() { Content::AddFile("Test/Hut.xml", "<Node><Node name='Door'/></Node>"); }

  Handle<Node> NodeOf(int id) { return entities->GetEntity(id)->GetNode(); }

  Injected<IEntityService> entities;
  Ref<Diary> diary = MakeRef<Diary>();
};

TEST_F(Entities, APooledInstanceComesBackClean) {
  const int first = ShowEntity<Diarist>(kHut, diary);
  const Handle<Node> node = NodeOf(first);
  const Handle<Node> home = node->Parent();
  const Handle<EntityLogic> logic = entities->GetEntity(first)->Logic();
  // Changes all that a user may leave behind: parent, scale, rotation and the layer of a child.
  // The second show must undo each of them.
  node->SetParent(Node::Create("Elsewhere"));
  node->SetLocalScale(3);
  node->SetLocalAngles({0, 0, 45});
  node->Find("Door")->layer = 7;
  entities->HideEntity(first);
  EXPECT_FALSE(node->ActiveSelf());
  EXPECT_FALSE(entities->HasEntity(first));
  Play(kFrame);

  diary->Position = {1, 2, 0};
  const int second = ShowEntity<Diarist>(kHut, diary);
  EXPECT_EQ(NodeOf(second), node);
  EXPECT_EQ(entities->GetEntity(second)->Logic(), logic);
  EXPECT_TRUE(node->ActiveInTree() && logic->IsRunning());
  EXPECT_EQ(node->Parent(), home);
  EXPECT_EQ(node->Position(), Vec3(1, 2, 0));
  EXPECT_EQ(node->LocalScale(), Vec3(1));
  EXPECT_EQ(node->LocalAngles(), Vec3(0));
  EXPECT_EQ(node->Find("Door")->layer, 0);

  entities->HideEntity(second);
  Play(kFrame);
  // Shown with another kind of logic, the same node is used again, but the Diarist on it is
  // destroyed.
  EXPECT_EQ(NodeOf(ShowDefaultEntity(kHut)), node);
  EXPECT_FALSE(logic);
}

TEST_F(Entities, ChildrenAreHiddenFirstAndAnUpdateMayHideTheNextInLine) {
  for (int i = 0; i < 4; ++i) ShowEntity<Diarist>(kHut, diary);
  entities->AttachEntity(3, 1);
  // Attaching to a second parent moves the child, so entity 1 has none left.
  entities->AttachEntity(3, 2);
  EXPECT_EQ(entities->GetChildEntityCount(1), 0);
  EXPECT_THAT([&] { entities->AttachEntity(2, 9); }, Fails("Can not find parent entity '9'."));
  diary->lines.clear();
  // Entity 1 updates and hides 2, whose child 3 has to go before it. Neither gets an update,
  // though both were in line, and the round still reaches 4. That one asks to hide 2 again, which
  // has no effect.
  diary->hideOnUpdate = 2;
  Play(kFrame);
  EXPECT_THAT(diary->lines, ElementsAre("update 1", "hide 3", "hide 2", "update 4"));
}

TEST_F(Entities, AnEffectGoesWhenItsTimeIsUpOrWithTheNodeItWasPutUnder) {
  const Handle<Node> parent = Node::Create();
  const int timed = ShowParticleEntity(kHut, 2);
  const int orphan = ShowParticleEntity(kHut, parent, {0, 1, 0}, 60);
  EXPECT_EQ(NodeOf(orphan)->LocalPosition(), Vec3(0, 1, 0));
  // The orphan has 60 seconds to live, so only the loss of its parent can explain that it is gone
  // at the end.
  parent->DestroyNow();
  // The timed effect is there at 1.9 seconds and gone by 2.2, on either side of its 2.
  Play(1.9f);
  EXPECT_TRUE(entities->HasEntity(timed));
  Play(0.3f);
  EXPECT_EQ(entities->EntityCount(), 0);
}

TEST_F(Entities, AGravestoneDriftsForFiveUnpausedSecondsEachTime) {
  // The second round catches time or distance kept from the first.
  for (int show = 0; show < 2; ++show) {
    const int id = ShowEntity<GraveStoneLogic>(kHut);
    EventSystem::Instance().Dispatch(LocalMessageType::CC_BATTLE_BACKGROUND_PAUSE, true);
    Play(3);
    EventSystem::Instance().Dispatch(LocalMessageType::CC_BATTLE_BACKGROUND_PAUSE, false);
    Play(4);
    // Of the 7 seconds played 3 were paused, so it has drifted for 4, at one unit a second.
    // Another 1.2 takes it past 5.
    EXPECT_NEAR(NodeOf(id)->Position().x, -4, 0.1f);
    Play(1.2f);
    EXPECT_FALSE(entities->HasEntity(id));
  }
}

TEST_F(Entities, AMissingTemplateOrWrongDataIsLoggedAndStillShown) {
  EXPECT_TRUE(entities->HasEntity(ShowBuilding("Prefab/Building/0")));
  EXPECT_TRUE(NodeOf(ShowEntity<Diarist>(kHut))->ActiveInTree());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("instance 'Prefab/Building/0' is not exist."),
                                        HasSubstr("Type error thornvale::DefaultEntityData")));
}

class RaisedTag : public ViewBindEntityLogic<ViewBindEntityData> {
  // Counted in screen pixels, not world units, as the distances below show.
  Vec3 GetOffset() override { return {0, 50, 0}; }
};

TEST_F(Entities, ATagFollowsItsBuildingThroughAPan) {
  RegisterUi(ClassRegistry::Instance());
  const auto ui = MakeRef<UIServiceImpl>();
  Container::Current().RegisterInstance<IUIService>(ui);
  ui->SetUp();
  const auto camera = SpawnXml("<Camera main='true' pos='0 0 -10'/>")->Get<Camera>();
  const Handle<Node> barn = SpawnXml("<Node pos='2 1'/>");
  // With a child named locktip, the tag goes to that child, here at (-1, 2), and the offset of 50
  // is left out.
  const Handle<Node> gate = SpawnXml("<Node pos='-1 0'><Node name='locktip' pos='0 2'/></Node>");
  const auto tagOver = [&](const Handle<Node>& target) {
    return NodeOf(
        ShowEntity<RaisedTag>(kHut, MakeRef<ViewBindEntityData>(target, ViewLayer::Tags)));
  };
  const Handle<Node> barnTag = tagOver(barn);
  const Handle<Node> gateTag = tagOver(gate);
  EXPECT_EQ(barnTag->Parent(), ui->TagsNode());

  // Gives the distance in pixels between where the tag is seen and where the camera shows the
  // world point, moved by the offset.
  const auto pixelsOff = [&](const Handle<Node>& tag, Vec3 world, Vec2 offset) {
    const Vec2 shown = UIUtil::WorldPos2ScreenPosWithCamera(tag->Position());
    return glm::distance(shown, Vec2(camera->WorldToScreen(world)) + offset);
  };
  for (const Vec3 cameraAt : {Vec3(0, 0, -10), Vec3(3, -2, -10)}) {
    camera->GetNode()->SetPosition(cameraAt);
    Play(kFrame);
    EXPECT_LT(pixelsOff(barnTag, {2, 1, 0}, {0, 50}), 1);
    EXPECT_LT(pixelsOff(gateTag, {-1, 2, 0}, {0, 0}), 1);
  }
  // The tag outlives its building here, and its next update has to cope with a target that is
  // gone.
  barn->DestroyNow();
  Play(kFrame);
}

}  // namespace
}  // namespace thornvale
