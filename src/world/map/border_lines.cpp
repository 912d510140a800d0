/*
 * Draws pulsing outlines around parts of the map, in three ways: a sprite that fades by itself,
 * the lock panel's border lent a shared material, and line renderers around groups of cells. The
 * last two breathe through one endless tween on a material's alpha, so their state is shared and
 * not kept per renderer. Whoever ends or restarts an outline must kill that tween first, and each
 * kind removes itself after its show time.
 */
#include "world/map/border_lines.h"

#include "core/constants/c_path.h"
#include "core/serializable_data.h"
#include "engine/anim/tween.h"
#include "engine/base/run_local.h"
#include "engine/render/tile_map.h"
#include "services/resources/resources_manager.h"
#include "world/world.h"

namespace thornvale {
namespace {

constexpr char kBreathingMaterial[] = "Material/TileBreathing";
constexpr Color kBreathingColor{0.3f, 1, 0.4f, 1};
constexpr int kAboveTheMap = 30000;
constexpr int kAboveTheBorder = 30010;
constexpr float kDefaultShowTimes = 3;
constexpr float kDefaultBreathingTimes = 0.5f;
constexpr float kLongestLines = 10;

// How long outlines stay and how long one breath takes, in seconds.
struct Timings {
  float showTimes = 0;
  float breathingTimes = 0;

  void Read() {
    const Handle<Node> tuning =
        ResourcesManager::PackOrPreafbLoader(CurvePath::WorldTileSurroundLineCure2);
    showTimes = SerializableData::GetFloat(tuning, "showTimes", kDefaultShowTimes);
    breathingTimes = SerializableData::GetFloat(tuning, "breathingTimes", kDefaultBreathingTimes);
  }
};

RunLocal<Timings> s_borderLine;
RunLocal<Timings> s_borderLine2;
// The panel shown last, so that the next one can close it first; one tween serves whichever panel
// is up.
RunLocal<Handle<BorderLine2>> s_lastClickPanel;
RunLocal<Ref<Tween>> s_panelTweener;

struct SurroundLines {
  Timings timings;
  Handle<WorldTileSurroundLineCure> curve;
  Ref<Material> material;
  Ref<Tween> colorTweener;
  Ref<Tween> deleteTweener;
  Handle<Node> root;
};
RunLocal<SurroundLines> s_lines;

bool IsPlaying(const Ref<Tween>& tween) { return tween && tween->IsPlaying(); }

void Kill(Ref<Tween>& tween) {
  if (tween) tween->Kill();
  tween = nullptr;
}

Ref<Material> BreathingMaterial() {
  return ResourcesManager::PackOrPreafbLoader<Material>(kBreathingMaterial);
}

// Back and forth between the material's alpha and `to`, without end.
Ref<Tween> Breathe(const Ref<Material>& material, float to, float seconds) {
  // The tween starts from the alpha the material has now, so callers reset the tint first. From 1
  // to 0.5 in 0.5 seconds, a full breath down and back takes one second.
  return TweenValue(material->look.tint.a, to, seconds,
                    {material, [material](float alpha) { material->look.tint.a = alpha; }})
      ->SetLoops(-1, LoopType::Yoyo);
}

void DestroyLines() {
  if (s_lines->root) s_lines->root->DestroyChildren();
}

}  // namespace

void BorderLine::Init() { s_borderLine->Read(); }

void BorderLine::Start() {
  // Scheduled before the picture is looked for, so the node goes even when there is nothing to
  // draw.
  GetNode()->Destroy(s_borderLine->showTimes);
  const Handle<Node> picture = GetNode()->ChildCount() > 0 ? GetNode()->Child(0) : nullptr;
  rendener = picture ? picture->Get<SpriteRenderer>() : nullptr;
  if (!rendener) return;
  rendener->sortingOrder = kAboveTheMap;
  nextAlphaFlag = false;
  nextAlpha = 0.5f;
  Breathe();
}

void BorderLine::Breathe() {
  TweenColor(rendener, rendener->color.WithAlpha(nextAlpha), s_borderLine->breathingTimes)
      ->OnComplete({this, [this] {
                      // Picks the next target by turns: the first fade goes to 0.5, then the flag
                      // sends it to 1, then to 0.5 again. Each fade starts the next, so the chain
                      // has no end of its own.
                      nextAlpha = nextAlphaFlag ? 0.5f : 1;
                      nextAlphaFlag = !nextAlphaFlag;
                      Breathe();
                    }});
}

void BorderLine::OnDestroy() {
  // Ends the chain of fades, whose target goes with this node.
  if (rendener) KillTweens(rendener);
}

void BorderLine2::Init() { s_borderLine2->Read(); }

void BorderLine2::PlayFadeAnim() {
  // The last panel is closed before the new one is set up. Otherwise Init would record the
  // breathing material as a renderer's own, and Close would put that back.
  if (const Handle<BorderLine2> last = std::exchange(*s_lastClickPanel, nullptr)) last->Close();
  const Handle<World> world = World::Current();
  const Handle<TileMap> border = world ? world->GetLockPanelNode() : nullptr;
  if (!border || border->TileCount() == 0) return;
  std::vector<Handle<Renderer>> renderers{border};
  for (const auto& sprite : border->GetNode()->GetAllInChildren<SpriteRenderer>()) {
    renderers.push_back(sprite);
  }
  const Handle<BorderLine2> panel = border->GetNode()->GetOrAdd<BorderLine2>();
  *s_lastClickPanel = panel;
  panel->Init(std::move(renderers));
}

void BorderLine2::Init(std::vector<Handle<Renderer>> renderers) {
  spriteRenderers = std::move(renderers);
  curTimes = 0;
  _material = BreathingMaterial();
  // The last tween left the alpha wherever it was killed; this starts the breath from full alpha
  // again.
  _material->look.tint = kBreathingColor;
  _previous.clear();
  for (const Handle<Renderer>& renderer : spriteRenderers) {
    // Saved in the order of spriteRenderers, as Close matches the two lists by index.
    _previous.push_back(renderer->material);
    renderer->sortingOrder = kAboveTheMap;
    renderer->material = _material;
  }
  nextAlpha = 0.5f;
  Breathing();
}

void BorderLine2::Breathing() {
  // The renderers share the material, so one running tween moves them all and a second would fight
  // over its alpha.
  if (IsPlaying(*s_panelTweener)) return;
  *s_panelTweener = Breathe(_material, nextAlpha, s_borderLine2->breathingTimes);
}

void BorderLine2::Update() {
  curTimes += Clock::DeltaTime();
  if (curTimes >= s_borderLine2->showTimes) Close();
}

// The border's tiles go, and what it shows later looks as it did.
void BorderLine2::Close() {
  Kill(*s_panelTweener);
  // Renderers destroyed in the meantime are skipped. The saved list is emptied afterwards, so
  // closing again puts no material back.
  for (size_t i = 0; i < _previous.size() && i < spriteRenderers.size(); ++i) {
    if (spriteRenderers[i]) spriteRenderers[i]->material = _previous[i];
  }
  _previous.clear();
  if (const Handle<World> world = World::Current()) world->ClearBorderLine();
}

void WorldTileSurroundLine::CreateLine(const std::vector<WorldUtil::CellSet>& groups) {
  SurroundLines& lines = *s_lines;
  // The style is loaded once and kept; if it was not found, the next call tries again.
  if (!lines.curve) {
    const Handle<Node> style =
        ResourcesManager::PackOrPreafbLoader(CurvePath::WorldTileSurroundLineCure);
    lines.curve = style ? style->Get<WorldTileSurroundLineCure>() : nullptr;
    lines.timings.Read();
  }
  DestroyLines();
  if (!lines.material) lines.material = BreathingMaterial();
  // The removal timer of the earlier outlines must go, or it would take the new ones away too
  // soon.
  Kill(lines.deleteTweener);
  Kill(lines.colorTweener);
  // Set after the old tween is killed, so nothing moves the alpha between here and the new breath.
  lines.material->look.tint = kBreathingColor;
  for (const WorldUtil::CellSet& group : groups) {
    std::vector<Vec3> positions;
    for (const Vec3i corner : WorldUtil::SurroundSort2(group)) {
      positions.push_back(WorldUtil::CellPos2WorldPosNotOffset(corner));
    }
    // The root is made for the first group and then reused; DestroyLines empties it but leaves it
    // standing.
    if (!lines.root) {
      lines.root = Node::Create("[SurroundLineNode]");
      lines.root->KeepAcrossScenes();
    }
    Node::Create("[SurroundLine]", lines.root)->Add<WorldTileSurroundLine>()->Init(positions);
  }
  Breathing2();
  const float showTimes = lines.curve ? lines.curve->showTimes : kLongestLines;
  // A negative show time, or a missing style, falls back to 10 seconds, so no outline stays for
  // good: -1 gives 10, while 4 stays 4.
  lines.deleteTweener =
      DelayedCall(showTimes < 0 ? kLongestLines : showTimes, {kNoOwner, [] { DestroyLines(); }});
}

void WorldTileSurroundLine::Breathing2() {
  SurroundLines& lines = *s_lines;
  if (IsPlaying(lines.colorTweener) || !lines.material) return;
  lines.colorTweener = Breathe(lines.material, 0.5f, lines.timings.breathingTimes);
}

void WorldTileSurroundLine::Init(const std::vector<Vec3>& positions) {
  mLine = GetNode()->Add<LineRenderer>();
  mLine->points = positions;
  mLine->sortingOrder = kAboveTheBorder;
  const Handle<WorldTileSurroundLineCure>& curve = s_lines->curve;
  // Without a style the line keeps its points and order, and the renderer's own width, colours and
  // material.
  if (!curve) return;
  mLine->startWidth = mLine->endWidth = curve->width;
  mLine->startColor = curve->_Color1;
  mLine->endColor = curve->_Color2;
  mLine->material = curve->_Material;
}

}  // namespace thornvale
