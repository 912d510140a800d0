#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

#include "engine/assets/content.h"
#include "engine/assets/template.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/render/scene_drawing.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tile_map.h"
#include "engine/runtime.h"

namespace engine {
namespace {

constexpr Pixel kRedPixel{255, 0, 0, 255};
constexpr Pixel kBluePixel{0, 0, 255, 255};
constexpr Pixel kBlackPixel{0, 0, 0, 255};

// The screen shows the world from (-5, -5) to (5, 5), at ten pixels a unit.
class RenderTest : public testing::Test {
 protected:
  RenderTest() {
    for (const char* name : {"box", "lone", "end"}) {
      Content::AddFile(std::string("Test/") + name + ".svg", R"(<svg width="100" height="100">
          <rect width="100" height="100" fill="#ffffff"/></svg>)");
    }
  }

  Pixel At(Vec2 world) {
    const Vec2i screen(camera->WorldToScreen({world, 0}));
    return runtime.Picture().At(screen.x, 99 - screen.y);
  }
  static Handle<SpriteRenderer> Box(Color color, Handle<Node> parent = {}) {
    const auto box =
        SpawnXml(R"(<SpriteRenderer sprite="Test/box"/>)", parent)->Get<SpriteRenderer>();
    box->color = color;
    return box;
  }

  Runtime runtime{{.width = 100, .height = 100}};
  Handle<Camera> camera = SpawnXml(R"(<Camera main="true" pos="0 0 -10"/>)")->Get<Camera>();
};

TEST_F(RenderTest, SortsByGroupLayerOrderAndDistance) {
  const Handle<Node> holder = Node::Create();
  const auto red = Box(kRed, holder);
  const auto blue = Box({0, 0, 1});
  EXPECT_EQ(At({0, 0}), kBluePixel);
  blue->GetNode()->SetPosition({0, 0, 1});
  EXPECT_EQ(At({0, 0}), kRedPixel);
  blue->sortingOrder = 2'000'000'000;
  red->sortingOrder = -2'000'000'000;
  EXPECT_EQ(At({0, 0}), kBluePixel);
  red->sortingLayer = "Building";
  EXPECT_EQ(At({0, 0}), kRedPixel);
  holder->Add<SortGroup>();
  EXPECT_EQ(At({0, 0}), kBluePixel);
  camera->cullingMask = LayerBit(kUiLayer);
  EXPECT_EQ(At({0, 0}), kBlackPixel);
}

TEST_F(RenderTest, VisibilityFollowsMovesWithoutRasterizing) {
  const Handle<Node> cart = Node::Create();
  const auto box = Box(kRed, cart);
  std::vector<bool> seen;
  box->visibilityChanged.Add({kNoOwner, [&seen](bool visible) { seen.push_back(visible); }});
  runtime.Step();
  cart->SetPosition({500, 0, 0});
  runtime.Step();
  EXPECT_TRUE(DrawScreen(100, 100).points.empty());
  camera->GetNode()->SetPosition({495, 0, -10});
  runtime.Step();
  cart->SetActive(false);
  runtime.Step();
  EXPECT_THAT(seen, testing::ElementsAre(true, false, true, false));
  EXPECT_FALSE(box->GetSprite()->texture->IsRasterized());
}

// A figure that walks keeps its place in the index while it stays near where it was filed, and
// is filed again when it goes farther; its node is fenced in its squares, so that its steps there
// tell no one, unless it turns. However it is carried, and whether or not anyone reads where it
// is, it is seen just when it is in view.
TEST_F(RenderTest, AWalkerIsSeenJustWhileItIsInView) {
  // Scenery far above fills more squares than the view covers, so that a view looks up its own.
  for (float x = -60; x <= 60; x += 4) Box({0, 0, 1})->GetNode()->SetPosition({x, 30, 0});
  // While the walker stands, something else moves, as the camera of a pan does.
  const Handle<Node> other = Box({0, 0, 1})->GetNode();
  const auto stand = [&](int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      other->SetPosition({static_cast<float>(frame % 2), 40, 0});
      runtime.Step();
    }
  };
  enum class Carried { Alone, ByAParent, Turned, Watched };
  for (const Carried carried :
       {Carried::Alone, Carried::ByAParent, Carried::Turned, Carried::Watched}) {
    const Handle<Node> holder = Node::Create();
    const auto walker = Box(kRed, carried == Carried::ByAParent ? holder : Handle<Node>());
    if (carried == Carried::Turned) walker->GetNode()->SetLocalAngles({0, 0, 90});
    const Handle<Node> moved = carried == Carried::ByAParent ? holder : walker->GetNode();
    bool fenced = false;
    const auto seenAt = [&](float x) {
      moved->SetPosition({x, 0.3f, 0});
      runtime.Step();
      fenced |= walker->GetNode()->IsFenced();
      if (carried == Carried::Watched) EXPECT_FLOAT_EQ(walker->GetNode()->Position().x, x);
      return walker->IsVisible();
    };
    // The box reaches half a unit each way, and the view from -5 to 5.
    const auto inView = [](float x) { return x - 0.5f < 5 && x + 0.5f > -5; };
    const auto at = [carried](float x) {
      return testing::Message() << int(carried) << " at " << x;
    };
    for (float x = -12.1f; x < 12; x += 0.25f) EXPECT_EQ(seenAt(x), inView(x)) << at(x);
    stand(100);
    for (const float x : {40.1f, 2.1f, -30.1f, -4.7f, 5.7f, 5.3f}) {
      EXPECT_EQ(seenAt(x), inView(x)) << at(x);
      stand(x < 0 ? 0 : 40);
    }
    EXPECT_EQ(At({5.3f - 0.4f, 0.3f}), kRedPixel) << at(5.3f);
    EXPECT_EQ(fenced, carried != Carried::Turned) << int(carried);
    holder->DestroyNow();
    if (walker) walker->GetNode()->DestroyNow();
  }
}

// A figure that paces to and fro, wherever its walk lies against the squares of the index, soon
// stays fenced for the whole of it rather than being filed again at each turn, and is still seen
// just while it is in view.
TEST_F(RenderTest, AFigureThatPacesIsSoonFencedForItsWholeWalk) {
  for (float start = 3.1f; start < 7; start += 0.25f) {
    const Handle<Node> figure = Box(kRed)->GetNode();
    const auto walk = [&](int turns, bool settled) {
      for (int frame = 0; frame < turns * 40; ++frame) {
        const float along = static_cast<float>(frame % 80) / 10;
        const float offset = along < 4 ? along : 8 - along;
        figure->SetPosition({start + offset, offset / 2, 0});
        if (settled) EXPECT_TRUE(figure->IsFenced()) << start << " at " << offset;
        runtime.Step();
        const bool inView = start + offset - 0.5f < 5;
        EXPECT_EQ(figure->Get<SpriteRenderer>()->IsVisible(), inView) << start << " at " << offset;
      }
    };
    walk(4, false);
    walk(4, true);
    figure->DestroyNow();
  }
}

// A move keeps the bounds found in the node's space; a change of size in the same frame must not.
TEST_F(RenderTest, WhatGrowsAndMovesInOneFrameIsDrawnAsFarAsItReaches) {
  for (const bool growsFirst : {true, false}) {
    const auto bar = Box(kRed);
    runtime.Step();
    const auto grow = [&] { bar->SetDrawSize(Vec2(20, 1)); };
    const auto move = [&] { bar->GetNode()->SetPosition({12, 0, 0}); };
    growsFirst ? (grow(), move()) : (move(), grow());
    EXPECT_EQ(At({4, 0}), kRedPixel) << "grows first: " << growsFirst;
    bar->GetNode()->DestroyNow();
  }
}

TEST_F(RenderTest, LooksChangeThePicture) {
  const auto box = Box(kRed.WithAlpha(0.5f));
  // The diagonal is shared by two triangles, and must not be blended twice.
  EXPECT_EQ(At({0.05f, 0.05f}), (Pixel{128, 0, 0, 255}));

  box->color = kWhite;
  box->SetSprite(MakeRef<Sprite>(MakeRef<Texture>(Bitmap(4, 4, kRedPixel)), Vec2(0, 0), 2));
  box->SetFlipX(true);
  EXPECT_EQ(At({-1, 1}), kRedPixel);
  box->material = Material::Grey();
  EXPECT_EQ(At({-1, 1}), (Pixel{76, 76, 76, 255}));

  Content::AddFile("Test/Rim.material", R"(<Material outlineColor="#0000ff">
      <Property name="_Size" drives="outlineWidth" value="0"/></Material>)");
  box->material = LoadAsset<Material>("Test/Rim");
  EXPECT_EQ(At({0.3f, 1}), kBlackPixel);
  box->OwnMaterial()->SetFloat("_Size", 2);
  EXPECT_EQ(At({0.3f, 1}), kBluePixel);
  EXPECT_EQ(LoadAsset<Material>("Test/Rim")->look.outlineWidth, 0);

  box->material = nullptr;
  box->OwnMaterial()->look.fade = 0.5f;
  EXPECT_EQ(At({-1, 1}), (Pixel{128, 0, 0, 255})) << "half faded away";
  box->OwnMaterial()->look.fade = 1;
  EXPECT_EQ(At({-1, 1}), kBlackPixel);
}

TEST_F(RenderTest, ACaptureKeepsItsMomentAndATargetFollows) {
  const auto box = Box(kRed);
  const Ref<Texture> capture = camera->Capture(50, 50);
  camera->target = MakeRef<Texture>(Bitmap(50, 50));
  box->color = {0, 0, 1};
  runtime.Step();
  EXPECT_EQ(capture->Pixels().At(25, 25), kRedPixel);
  EXPECT_EQ(camera->target->Pixels().At(25, 25), kBluePixel);
  EXPECT_EQ(capture->Pixels().At(29, 25), kBlackPixel);
  EXPECT_GT(capture->Blurred(4)->Pixels().At(29, 25).r, 0);
}

TEST_F(RenderTest, LinesTurnCornersAndClose) {
  SpawnXml(R"(<LineRenderer points="-3 -3; 3 -3; 3 3; -3 3" loop="true" startWidth="1" endWidth="1"
      startColor="#ff0000" endColor="#ff0000"/>)");
  EXPECT_EQ(At({-3, 0}), kRedPixel);
  EXPECT_EQ(At({-3.35f, -3.35f}), kRedPixel);
  EXPECT_EQ(At({0, 0}), kBlackPixel);
}

TEST_F(RenderTest, RuleTilesFollowTheirNeighbours) {
  Content::AddFile("Test/Post.xml", "<Node/>");
  Content::AddFile("Test/Path.tile", R"(<RuleTile sprite="Test/box">
      <Rule other="NE SW" sprite="Test/lone" object="Test/Post"/>
      <Rule same="SW" other="NE" sprite="Test/end"/></RuleTile>)");
  const Ref<RuleTile> path = LoadAsset<RuleTile>("Test/Path");
  EXPECT_FALSE(LoadAsset<RuleTile>("Test/box"));
  const auto map = SpawnXml("<IsoGrid><TileMap/></IsoGrid>")->Find<TileMap>("TileMap");

  map->SetTile({16, 2, 0}, path);
  EXPECT_EQ(map->GetObject({16, 2, 0})->Position(), Vec3(7, 4.5f, 0));
  map->SetTile({15, 2, 0}, path);
  EXPECT_EQ(map->GetSprite({16, 2, 0})->name, "end");
  EXPECT_EQ(map->GetNode()->ChildCount(), 0);
  map->SetTile({15, 2, 0}, LoadAsset<TileAsset>("Test/box"));
  EXPECT_EQ(map->GetSprite({16, 2, 0})->name, "lone");
  map->SetTile({15, 2, 0}, nullptr);
  EXPECT_THAT(map->Cells(), testing::ElementsAre(Vec3i(16, 2, 0)));
  EXPECT_EQ(map->WorldToCell({-0.3f, 0.1f, 0}), Vec3i(-1, 0, 0));
}

TEST_F(RenderTest, ATileMapPaintsJustTheCellsInView) {
  const auto map = SpawnXml("<TileMap/>")->Get<TileMap>();
  const Ref<TileAsset> tile = LoadAsset<TileAsset>("Test/box");
  for (int x = -40; x < 40; ++x) {
    for (int y = -40; y < 40; ++y) map->SetTile({x, y, 0}, tile);
  }
  EXPECT_THAT(runtime.Picture().pixels, testing::Each(Pixel{255, 255, 255, 255}));
  EXPECT_LT(DrawScreen(100, 100).points.size(), 600u * 6);
}

// A row of the screen crosses chunks that hold tiles and chunks that hold none.
TEST_F(RenderTest, ATileMapPaintsEachFilledCellOnceBesideEmptyChunks) {
  const auto map = SpawnXml("<TileMap/>")->Get<TileMap>();
  const Ref<TileAsset> tile = LoadAsset<TileAsset>("Test/box");
  size_t filled = 0;
  for (int x = -24; x < 24; ++x) {
    for (int y = -24; y < 24; ++y) {
      if (((x >> 4) + (y >> 4)) % 2 != 0) continue;
      map->SetTile({x, y, 0}, tile);
      ++filled;
    }
  }
  camera->orthographicSize = 40;
  EXPECT_EQ(DrawScreen(100, 100).points.size(), filled * 6);
}

// A tiled sprite repeats at its own size across the draw size and cuts the last tile short.
TEST_F(RenderTest, ATiledSpriteRepeatsAndCutsItsLastTile) {
  Content::AddFile("Test/halves.svg", R"(<svg width="100" height="100">
      <rect width="50" height="100" fill="#ff0000"/>
      <rect x="50" width="50" height="100" fill="#0000ff"/></svg>)");
  const auto strip = SpawnXml(R"(<SpriteRenderer sprite="Test/halves" drawSize="2.5 1"
                                                  drawMode="Tiled"/>)")
                         ->Get<SpriteRenderer>();
  for (const auto& [x, pixel] : std::vector<std::pair<float, Pixel>>{{-1.05f, kRedPixel},
                                                                     {-0.45f, kBluePixel},
                                                                     {0.05f, kRedPixel},
                                                                     {0.55f, kBluePixel},
                                                                     {1.05f, kRedPixel},
                                                                     {1.45f, kBlackPixel}}) {
    EXPECT_EQ(At({x, 0}), pixel) << x;
  }
  strip->drawMode = SpriteDrawMode::Sliced;
  strip->SetDrawSize(Vec2(2.5f, 1));
  EXPECT_EQ(At({-0.45f, 0}), kRedPixel);
  EXPECT_EQ(At({0.55f, 0}), kBluePixel);
}

TEST_F(RenderTest, ParticlesAreBornLiveAndEnd) {
  const auto burst = SpawnXml(R"(<Particles burst="5" startDelay="0.2"/>)")->Get<Particles>();
  const auto stream = SpawnXml(R"(<Particles rate="10" loop="true"/>)")->Get<Particles>();
  EXPECT_EQ(burst->ParticleCount(), 0);
  runtime.StepFrames(5, 0.05f);
  EXPECT_EQ(burst->ParticleCount(), 5);
  runtime.StepFrames(20, 0.1f);
  EXPECT_FALSE(burst->IsAlive());
  EXPECT_EQ(stream->ParticleCount(), 10);

  stream->Pause();
  runtime.StepFrames(20, 0.1f);
  stream->Play();
  stream->SetEmitting(false);
  runtime.StepFrames(5, 0.1f);
  EXPECT_EQ(stream->ParticleCount(), 5);
  stream->Stop();
  runtime.StepFrames(6, 0.1f);
  EXPECT_FALSE(stream->IsAlive());
}

TEST_F(RenderTest, AttractedParticlesFlyToTheTargetFasterAndFasterAndDieThere) {
  // Ten that stand still at the middle are pulled 10 units after half a second: at 1 a second,
  // gaining 2 a second, they have covered 2, 6 and then 12 units after whole seconds.
  const auto burst =
      SpawnXml(R"(<Particles burst="10" speed="0 0" lifetime="60 60"/>)")->Get<Particles>();
  burst->Attract({10, 0}, 0.5f, 1, 2);
  runtime.StepFrames(5, 0.1f);
  EXPECT_EQ(burst->ParticleCount(), 10);
  runtime.StepFrames(20, 0.1f);
  EXPECT_EQ(burst->ParticleCount(), 10) << "two seconds of pull cover 6 units";
  runtime.StepFrames(10, 0.1f);
  EXPECT_EQ(burst->ParticleCount(), 0);
  EXPECT_TRUE(burst->IsAlive()) << "their lifetime is not over, but none is left in the air";

  // Those already at the target go on the first frame of the pull, and a stream stops there.
  const auto stream = SpawnXml(R"(<Particles rate="10" loop="true" speed="0 0" lifetime="60 60"/>)")
                          ->Get<Particles>();
  runtime.StepFrames(10, 0.1f);
  stream->Attract({0, 0}, 0, 1, 0);
  runtime.StepFrames(1, 0.1f);
  EXPECT_EQ(stream->ParticleCount(), 0);
  runtime.StepFrames(10, 0.1f);
  EXPECT_EQ(stream->ParticleCount(), 0) << "no more are born after the first arrival";

  // Starting afresh lets them go.
  stream->Stop();
  stream->Play();
  runtime.StepFrames(10, 0.1f);
  EXPECT_GE(stream->ParticleCount(), 9);
}

int CountOf(const Bitmap& picture, Pixel pixel) {
  return static_cast<int>(std::ranges::count_if(picture.pixels, [&](Pixel at) {
    return at.r == pixel.r && at.g == pixel.g && at.b == pixel.b && at.a == pixel.a;
  }));
}

// At 90 degrees, the view is as high as it is far: 20 units at 10 in front of the camera.
TEST_F(RenderTest, APerspectiveCameraShowsTheFarSmallerAndNothingOutsideItsPlanes) {
  camera->orthographic = false;
  camera->fieldOfView = 90;
  camera->farClipPlane = 100;
  const auto box = Box(kRed);
  const auto nearBy = [&](float z) {
    box->GetNode()->SetPosition({0, 0, z});
    return CountOf(runtime.Picture(), kRedPixel);
  };
  EXPECT_EQ(nearBy(0), 5 * 5);
  EXPECT_EQ(nearBy(-5), 10 * 10);
  EXPECT_EQ(nearBy(-9.9f), 0);
  EXPECT_EQ(nearBy(95), 0);
  EXPECT_NEAR(camera->ScreenToGround({75, 50}).x, 5, 1e-4);
  EXPECT_NEAR(camera->WorldToScreen({5, 0, 0}).x, 75, 1e-4);
}

// Tipped down 45 degrees from 10 up and 10 back, the camera looks at the origin: a box there is
// drawn facing it in the middle, the farther of two the higher and smaller, and a screen point's
// ray meets the ground where the box stands.
TEST_F(RenderTest, ATippedCameraLooksDownAtTheGroundAndDrawsWhatStandsThereFacingIt) {
  camera->orthographic = false;
  camera->fieldOfView = 90;
  camera->pitch = 45;
  camera->GetNode()->SetPosition({0, 10, -10});
  const auto box = Box(kRed);
  EXPECT_NEAR(camera->DistanceTo(Vec3(0)), 10 * std::sqrt(2.f), 1e-4);
  const Vec3 middle = camera->WorldToScreen(Vec3(0));
  EXPECT_NEAR(middle.x, 50, 1e-3);
  EXPECT_NEAR(middle.y, 50, 1e-3);
  EXPECT_EQ(At({0, 0}), kRedPixel);
  const int nearBox = CountOf(runtime.Picture(), kRedPixel);
  box->GetNode()->SetPosition({0, 0, 10});
  const Vec3 far = camera->WorldToScreen({0, 0, 10});
  EXPECT_GT(far.y, 60);
  EXPECT_LT(CountOf(runtime.Picture(), kRedPixel), nearBox);

  const auto [from, way] = camera->ScreenPointToRay({50, 50});
  EXPECT_NEAR(glm::length(way), 1, 1e-5);
  const Vec3 ground = from + way * (-from.y / way.y);
  EXPECT_NEAR(glm::length(ground), 0, 1e-3);
  const Vec3 back = camera->ScreenToWorld({Vec2(far), far.z});
  EXPECT_NEAR(glm::distance(back, Vec3(0, 0, 10)), 0, 1e-3);
  // Upright, as before.
  camera->pitch = 0;
  EXPECT_NEAR(camera->ScreenToGround({75, 50}).x, 0.5f * 20 * 0.5f, 1e-3);
}

// However a figure's placement changes, and whether or not anyone reads where it is, it is seen
// just when its box overlaps the view. Each change is made to a twin too, on a layer that the
// camera does not draw, and the twin's box, read afresh, says where the figure really is.
TEST_F(RenderTest, EveryKindOfPlacementChangeReachesTheIndex) {
  constexpr int kTwinLayer = 1;
  camera->cullingMask = LayerBit(kDefaultLayer);
  std::mt19937 random(34);
  const auto uniform = [&](float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(random);
  };
  const auto pick = [&](size_t count) {
    return static_cast<size_t>(std::uniform_int_distribution<size_t>(0, count - 1)(random));
  };
  struct Twins {
    Handle<Node> shown, twin;
  };
  std::vector<Twins> nodes;
  const auto add = [&](Handle<Node> shown, Handle<Node> twin) {
    for (const Handle<Node>& below : twin->GetAllInChildren<Node>(Include::Inactive)) {
      below->layer = kTwinLayer;
    }
    nodes.push_back({shown, twin});
  };
  for (int i = 0; i < 10; ++i) {
    const Twins parent = i % 3 != 0 ? nodes[pick(nodes.size())] : Twins{};
    if (i % 4 == 3) {
      add(Node::Create("Holder", parent.shown), Node::Create("Holder", parent.twin));
    } else {
      add(Box(kRed, parent.shown)->GetNode(), Box(kRed, parent.twin)->GetNode());
    }
  }
  const std::vector<std::string> kinds = {
      "local position", "world position", "scale",       "flip",
      "turn",           "unturn",         "parent",      "parent in place",
      "active",         "anchors",        "parent size", "parent pivot",
      "copy",           "read",           "stand"};
  std::vector<std::string> done;
  for (int step = 0; step < 3000; ++step) {
    const size_t at = pick(nodes.size());
    const Vec3 to(uniform(-9, 9), uniform(-9, 9), 0);
    const float factor = uniform(0.3f, 3);
    const size_t other = pick(nodes.size());
    const std::string& kind = kinds[pick(kinds.size())];
    const auto both = [&](auto change) {
      change(*nodes[at].shown, nodes[other].shown);
      change(*nodes[at].twin, nodes[other].twin);
    };
    const bool wouldLoop = nodes[other].shown->IsWithin(nodes[at].shown);
    if (kind == "local position") {
      both([&](Node& node, auto) { node.SetLocalPosition(to); });
    } else if (kind == "world position") {
      both([&](Node& node, auto) { node.SetPosition(to); });
    } else if (kind == "scale") {
      both([&](Node& node, auto) { node.SetLocalScale(factor); });
    } else if (kind == "flip") {
      both([&](Node& node, auto) { node.SetLocalScale({-factor, factor, 1}); });
    } else if (kind == "turn") {
      both([&](Node& node, auto) { node.SetLocalAngles({0, 0, factor * 30}); });
    } else if (kind == "unturn") {
      both([&](Node& node, auto) { node.SetLocalAngles({0, 0, 0}); });
    } else if (kind == "parent" || kind == "parent in place") {
      if (wouldLoop) continue;
      const Keep keep = kind == "parent" ? Keep::Local : Keep::World;
      both([&](Node& node, Handle<Node> parent) { node.SetParent(parent, keep); });
    } else if (kind == "active") {
      both([&](Node& node, auto) { node.SetActive(!node.ActiveSelf()); });
    } else if (kind == "anchors") {
      both([&](Node& node, auto) {
        node.SetAnchors({factor / 3, 0}, {factor / 3, 1});
        node.SetAnchoredPosition(Vec2(to));
      });
    } else if (kind == "parent size") {
      both([&](Node& node, auto) {
        if (node.RawParent()) node.Parent()->SetSizeDelta({factor * 4, factor});
      });
    } else if (kind == "parent pivot") {
      both([&](Node& node, auto) {
        if (node.RawParent()) node.Parent()->SetPivot({factor / 3, 1 - factor / 3});
      });
    } else if (kind == "read") {
      // Where the figure is, asked as a bubble over it would, which tells its next move again.
      EXPECT_EQ(Vec2(nodes[at].shown->Position()), Vec2(nodes[at].twin->Position()));
    } else if (kind == "copy") {
      if (nodes.size() > 30) continue;
      const Twins original = nodes[at];
      add(Instantiate(original.shown, nodes[other].shown->Parent()),
          Instantiate(original.twin, nodes[other].twin->Parent()));
    }
    done.push_back(kind + " " + nodes[at].shown->name);
    if (done.size() > 6) done.erase(done.begin());
    runtime.Step();
    for (size_t i = 0; i < nodes.size(); ++i) {
      const auto shown = nodes[i].shown->Get<SpriteRenderer>();
      if (!shown) continue;
      const auto twin = nodes[i].twin->Get<SpriteRenderer>();
      const bool inView =
          twin->GetNode()->ActiveInTree() && twin->WorldBounds().Overlaps(camera->ViewRect());
      ASSERT_EQ(shown->IsVisible(), inView)
          << "box " << i << " after " << testing::PrintToString(done) << " at step " << step;
    }
  }
}

}  // namespace
}  // namespace engine
