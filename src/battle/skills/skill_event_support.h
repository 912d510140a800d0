#pragma once

#include <string>
#include <vector>

#include "battle/battle_fighter.h"
#include "core/prelude.h"
#include "engine/base/named_enum.h"
#include "engine/scene/node.h"

namespace engine {
class Tween;
}

namespace thornvale {

class GameBattleBoss_DataInfo;
class McAvatar;

// What a skill's shake moves, by its name; another text moves nothing.
ENGINE_ENUM(shakeType, source = 0, target = 1, camera = 2);

// What the skill events' handlers do alike to the fighters they act on.
namespace skill_events {

// The boss battle under way, if any.
Ref<GameBattleBoss_DataInfo> BossData();
// Every fighter of the battle under way still there: the heroes, then the other side (of a wave
// battle, the wave being fought).
BattleFighters AllFighters();
// The world place of the avatar's point of that name, or of the avatar without one.
Vec3 PointOr(const Handle<McAvatar>& avatar, const std::string& point);
// The fighter of the avatar; none for a figure that only shows.
Handle<BattleFighter> FighterOf(const Handle<McAvatar>& avatar);
// The way the figure faces, along the ground: a mirrored figure faces right.
Vec3 Forward(const Handle<McAvatar>& avatar);
// Plays the state unless the avatar's own rules keep the one it is in.
void PlayState(const Handle<McAvatar>& avatar, const std::string& state);
// An effect shown from the pool, and one that goes back to it after that many seconds.
Handle<Node> ShowEffect(const std::string& path);
Handle<Node> ShowTimedEffect(const std::string& path, float seconds);
// Puts the effect at the avatar's point of that name, placed at its origin, unturned.
void BindTo(const Handle<Node>& effect, const Handle<McAvatar>& avatar, const std::string& point);
// Lets the effect's entity go with the caster's, when both are entities; false when it could not.
bool AttachToCaster(const Handle<Node>& effect, const Handle<McAvatar>& source);
// Eases the tween by the curve template at the path, when there is one.
void EaseBy(const Ref<engine::Tween>& tween, const std::string& curvePath);

}  // namespace skill_events
}  // namespace thornvale
