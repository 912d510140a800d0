#include "devtools/views/skill_time_lines_editor_view.h"

#include "battle/skills/skill_animation.h"
#include "battle/skills/skill_time_line.h"
#include "battle/skills/skill_time_lines_editor.h"
#include "characters/mc_avatar.h"
#include "engine/base/clock.h"
#include "engine/widgets/debug_gui.h"
#include "services/resources/resources_service.h"

namespace thornvale {
namespace {

constexpr char kRoles[] = "Prefab/Role/";
constexpr char kSkills[] = "Prefab/Skill/";
// In the stage's units, a fighter's height being about two.
constexpr Vec2 kBrambleAt{-3.2f, -1.2f};
constexpr Vec2 kSorrelAt{-4.6f, -2.6f};
constexpr Vec2 kCaterpillarAt{3.6f, -1.8f};

}  // namespace

void SkillTimeLinesEditorView::onOpen(const Payload&) {
  _timeScaleBefore = Clock::TimeScale();
  const Handle<McAvatar> bramble = PlaceFighter("bramble", kBrambleAt);
  const Handle<McAvatar> sorrel = PlaceFighter("sorrel", kSorrelAt);
  const Handle<McAvatar> caterpillar = PlaceFighter("caterpillar", kCaterpillarAt);
  const Avatars heroes{bramble, sorrel};
  const Avatars monsters{caterpillar};
  const Handle<Node> overlay = Find("Overlay");
  _editor = overlay->Add<SkillTimeLinesEditor>();
  _editor->gui = overlay->Get<engine::DebugGui>();
  _editor->skillAnimationList = {Cast("Attack_2300101", bramble, heroes, monsters),
                                 Cast("Attack_2300201", sorrel, heroes, monsters),
                                 Cast("Attack_2400101", caterpillar, monsters, heroes)};
}

void SkillTimeLinesEditorView::onClose() {
  for (const Handle<Node>& child : Find("Stage")->Children()) child->Destroy();
  if (_editor) _editor->Destroy();
  Clock::SetTimeScale(_timeScaleBefore);
  BasePopup::onClose();
}

// On a spot of its own, so that the fighter takes the spot as the place it goes back to.
Handle<McAvatar> SkillTimeLinesEditorView::PlaceFighter(const char* role, Vec2 at) {
  const Handle<Node> spot = Node::Create(std::string("Spot_") + role, Find("Stage"));
  spot->SetLocalPosition({at.x, at.y, 0});
  const Handle<Node> node =
      Injected<IResourcesService>()->SpawnAsset(std::string(kRoles) + role, spot);
  return node ? node->Get<McAvatar>() : Handle<McAvatar>();
}

// Played by hand: no fighters of a battle stand behind the avatars, so the end of the cast
// leaves it where it is for the editor to replay.
Handle<SkillAnimation> SkillTimeLinesEditorView::Cast(const char* skill, Handle<McAvatar> caster,
                                                      Avatars mine, Avatars others) {
  if (!caster) return {};
  const Handle<Node> node = Node::Create(std::string("[") + skill + "]", Find("Stage"));
  const Handle<Node> timeline =
      Injected<IResourcesService>()->SpawnAsset(std::string(kSkills) + skill, node);
  const Handle<SkillAnimation> player = node->Add<SkillAnimation>();
  player->setSource(caster);
  player->setTarget(others);
  player->myAvatars = std::move(mine);
  player->OtherAvatars = std::move(others);
  player->setSkillTimeLine(timeline ? timeline->Get<SkillTimeLine>() : nullptr);
  player->m_autoPlay = true;
  return player;
}

}  // namespace thornvale
