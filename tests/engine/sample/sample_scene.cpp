/*
 * Builds the sample scene that the tests look at and tap: a small isometric farm with a panel of
 * widgets over it. ShowSampleScene makes the sample content reachable, spawns the scene, plants
 * the farm, fills the list of goods and wires the Sell button, then returns the node of the
 * widgets, not the scene's root. The node names looked up here must match those in the content.
 */
#include "tests/engine/sample/sample_scene.h"

#include <array>

#include "engine/assets/content.h"
#include "engine/assets/template.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tile_map.h"
#include "engine/widgets/button.h"
#include "engine/widgets/hooks.h"
#include "engine/widgets/image.h"
#include "engine/widgets/recycling_list.h"
#include "engine/widgets/text.h"

namespace engine {
namespace {

// The farm node must itself carry the IsoGrid. Cells with a smaller x + y are drawn in front: the
// cow at {1, 3} gets 96, the house at {3, 3} gets 94.
void Plant(Handle<Node> farm, const std::string& name, Vec3i cell) {
  const Handle<Node> node = Node::Create(name, farm);
  node->SetPosition(farm->Get<IsoGrid>()->CellCenterToWorld(cell));
  const Handle<SpriteRenderer> renderer = node->Add<SpriteRenderer>();
  renderer->SetSprite(LoadAsset<Sprite>("Sample/" + name));
  renderer->sortingOrder = 100 - cell.x - cell.y;
}

void LayOutFarm(Handle<Node> farm) {
  // The nearer ones come first, so only their sorting orders can put them in front.
  Plant(farm, "cow", {1, 3, 0});
  Plant(farm, "house", {3, 3, 0});
  Plant(farm, "tree", {3, 5, 0});
  Plant(farm, "tree", {5, 3, 0});
  const Handle<TileMap> ground = farm->Find<TileMap>("Ground");
  for (int x = 0; x < 12; ++x) {
    for (int y = 0; y < 7; ++y) {
      // Three columns by two rows, so six cells get soil and wheat and the rest of the 12 x 7 get
      // grass.
      const bool isField = x >= 1 && x <= 3 && y <= 1;
      ground->SetTile({x, y, 0}, LoadAsset<TileAsset>(isField ? "Sample/soil" : "Sample/grass"));
      if (isField) Plant(farm, "wheat", {x, y, 0});
    }
  }
}

void FillGood(Handle<Node> cell, int index) {
  constexpr std::array kGoods = {"🌾", "🥕", "🌽", "🍅", "🥚", "🥛", "🍞", "🧀", "🍯", "🍓", "🧶"};
  cell->Find<Image>("Icon")->sprite = LoadAsset<Sprite>(kGoods[index % kGoods.size()]);
  // The product is taken modulo 120 before 1 is added, so counts run from 1 to 120: index 4 gives
  // 148 % 120 + 1 = 29.
  cell->Find<Text>("Count")->SetText("x" + std::to_string(1 + index * 37 % 120));
}

}  // namespace

Handle<Node> ShowSampleScene() {
  // The game's own content is content/FEATURE/ in the source tree.
  const auto project = Content::DefaultRoots().front().parent_path().parent_path();
  // Must come before Spawn, which looks up "Sample/Scene" by name.
  Content::AddRoot(project / "tests/engine/sample/content");
  WidgetHooks::Current().localize = [] { return std::string("Warehouse"); };

  const Handle<Node> scene = Spawn("Sample/Scene");
  LayOutFarm(scene->Find("Farm"));
  const Handle<Node> widgets = scene->Find("Canvas/Widgets");
  widgets->FindDeep<RecyclingList>("Items")->Show(200, &FillGood);
  const Handle<Text> sold = widgets->FindDeep<Text>("Sold");
  // The text itself is the counter, so it must start as a number; std::stoi throws on anything
  // else.
  widgets->FindDeep<Button>("Sell")->onClick.Add(
      {sold, [sold] { sold->SetText(std::to_string(std::stoi(sold->GetText()) + 1)); }});
  return widgets;
}

}  // namespace engine
