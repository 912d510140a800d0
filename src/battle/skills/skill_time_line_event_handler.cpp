/*
 * Gives skill event handlers a common way to read an event's text parameters as numbers, flags,
 * vectors, colours, curves and scene nodes. Each reader goes through getParam, so an index beyond
 * the list reads as an empty text. Floats and vectors fall back to zero on text they cannot read,
 * whereas a malformed colour throws.
 */
#include "battle/skills/skill_time_line_event_handler.h"

#include "battle/boss/boss_battle_player_controller.h"
#include "battle/boss/game_battle_boss_data_info.h"
#include "battle/game_battle_controllor.h"
#include "battle/skills/skill_animation.h"
#include "battle/skills/skill_event_support.h"
#include "battle/skills/skill_time_line.h"
#include "characters/mc_avatar.h"
#include "core/game_app.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "engine/render/camera.h"
#include "services/resources/resources_service.h"
#include "ui/tween/curve_holders.h"

namespace thornvale {
namespace {

// Plain decimals only: a comma is never a decimal point nor a thousands mark here.
float PlainFloat(std::string_view text) {
  // "1,5" gives 0, neither 1.5 nor 15.
  if (text.find(',') != std::string_view::npos) return 0;
  return TryParseFloat(text).value_or(0);
}

std::vector<Handle<Node>> NodesOf(const std::vector<Handle<BossBattlePlayerController>>& fighters) {
  std::vector<Handle<Node>> nodes;
  for (const auto& fighter : fighters) {
    // Empty handles are left out, so the nodes can be fewer than the fighters and their indices
    // need not match.
    if (fighter) nodes.push_back(fighter->GetNode());
  }
  return nodes;
}

std::vector<Handle<Node>> NodesOf(const Avatars& avatars) {
  std::vector<Handle<Node>> nodes;
  for (const auto& avatar : avatars) {
    if (avatar) nodes.push_back(avatar->GetNode());
  }
  return nodes;
}

// Only a member's own name, in its own case.
std::optional<GetGameObjByType> ExactMember(const std::string& text) {
  // "source" matches, but "Source" or " source" does not.
  for (const GetGameObjByType kind : EnumValues<GetGameObjByType>()) {
    if (EnumName(kind) == text) return kind;
  }
  return std::nullopt;
}

}  // namespace

std::vector<std::string> SkillTimeLineEventHandler::getAssetsUsed(
    const SkillTimeLineEvent& event) const {
  std::vector<std::string> texts;
  // An index the event has no entry for adds an empty text, so callers can meet empty asset names.
  for (const int index : _assetParams) texts.push_back(event.getParam(index));
  return texts;
}

void SkillTimeLineEventHandler::executeClear(const SkillTimeLineEvent&) {}

const std::string& SkillTimeLineEventHandler::getParamAsString(const SkillTimeLineEvent& event,
                                                               int index) {
  return event.getParam(index);
}

float SkillTimeLineEventHandler::getParamAsFloat(const SkillTimeLineEvent& event, int index) {
  return PlainFloat(event.getParam(index));
}

int SkillTimeLineEventHandler::getParamAsInteager(const SkillTimeLineEvent& event, int index) {
  return ParseInt(event.getParam(index));
}

bool SkillTimeLineEventHandler::getParamAsBoolean(const SkillTimeLineEvent& event, int index) {
  // " True " counts as true; "1", "yes" and an empty text are false.
  return EqualsIgnoreCase(Trim(event.getParam(index)), "true");
}

Vec3 SkillTimeLineEventHandler::getVector3ParamAsString(const SkillTimeLineEvent& event,
                                                        int index) {
  const std::string& text = event.getParam(index);
  Vec3 vector{0, 0, 0};
  if (text.empty()) return vector;
  const std::vector<std::string> parts = Split(text, ',');
  // Missing parts stay 0 and parts after the third are ignored: "1,2" gives (1, 2, 0).
  for (size_t i = 0; i < 3 && i < parts.size(); ++i) vector[i] = PlainFloat(parts[i]);
  return vector;
}

Color SkillTimeLineEventHandler::getParamAsColor(const SkillTimeLineEvent& event, int index) {
  const std::string& text = event.getParam(index);
  // Without a text the colour is opaque white, which leaves a colour multiplied by it unchanged.
  if (text.empty()) return Color{1, 1, 1, 1};
  const std::vector<std::string> parts = Split(text, ',');
  if (parts.size() != 4) throw std::invalid_argument("a colour needs four numbers: " + text);
  return Color{ParseFloat(parts[0]), ParseFloat(parts[1]), ParseFloat(parts[2]),
               ParseFloat(parts[3])};
}

// Resolves a word to the nodes an event should act on. The result can be empty, for an unknown
// word or when what it names is not there, so callers must cope with no nodes.
std::vector<Handle<Node>> SkillTimeLineEventHandler::getParamAsGameobjByType(
    const SkillTimeLineEvent& event, int index, Handle<McAvatar> source, const Avatars& targets,
    Handle<SkillAnimation> skillAnimation) {
  const std::optional<GetGameObjByType> kind = ExactMember(event.getParam(index));
  if (!kind) return {};
  const auto data = skill_events::BossData();
  // The camps come from the boss data only once it has a report; otherwise they come from the
  // skill animation, or are empty without one.
  const bool inBossBattle = data && data->report;
  switch (*kind) {
    case GetGameObjByType::source:
      if (source) return {source->GetNode()};
      return {};
    case GetGameObjByType::target:
      return NodesOf(targets);
    case GetGameObjByType::samecamp:
      if (inBossBattle) return NodesOf(data->MygameObjects);
      return skillAnimation ? NodesOf(skillAnimation->myAvatars) : std::vector<Handle<Node>>{};
    case GetGameObjByType::enemycamp:
      if (inBossBattle) return NodesOf(data->OthergameObjects);
      return skillAnimation ? NodesOf(skillAnimation->OtherAvatars) : std::vector<Handle<Node>>{};
    case GetGameObjByType::camera: {
      const auto camera = Camera::Main();
      // Takes the node two levels above the main camera, and nothing if either level is missing.
      const Handle<Node> parent = camera ? camera->GetNode()->Parent() : nullptr;
      const Handle<Node> rig = parent ? parent->Parent() : nullptr;
      if (rig) return {rig};
      return {};
    }
  }
  return {};
}

std::optional<Curve> SkillTimeLineEventHandler::getAnimCurveByAssetpath(const std::string& path) {
  if (path.empty()) return std::nullopt;
  const auto curve = Injected<IResourcesService>()->SpawnAsset<BattleMoveAnimCure>(path);
  if (!curve) return std::nullopt;
  // The curve is copied out first, because the spawned node that holds it is destroyed right
  // after.
  const Curve ease = curve->animationCurve;
  curve->GetNode()->DestroyNow();
  return ease;
}

}  // namespace thornvale
