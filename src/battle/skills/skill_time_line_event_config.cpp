/*
 * Keeps two tables about skill events, both built on first use and constant afterwards: the
 * handlers that carry events out, and the descriptions of their parameters. Playing a timeline
 * needs only the handler lookup, which answers null for an unknown name, while the authoring calls
 * read the descriptions and throw for one. The two are joined by nothing but the event's name,
 * spelled alike in both. A new event therefore needs a handler from one of the Add functions, a
 * place in kRegistrationOrder and an entry in ParamDescriptions.
 */
#include "battle/skills/skill_time_line_event_config.h"

#include "battle/skills/skill_time_line.h"
#include "battle/skills/skill_time_line_event_handler.h"

#include <algorithm>
#include <stdexcept>

namespace thornvale {
namespace {

// The order in which authoring tools list the events.
constexpr std::string_view kRegistrationOrder[] = {"NormalAttackEffEvent",
                                                   "BulletEvent",
                                                   "SourceAttackAnimationEvent",
                                                   "TargeHitAnimationEvent",
                                                   "AttackEffectEvent",
                                                   "HitEffectEvent",
                                                   "ShakeScreenEvent",
                                                   "BlackScreenEvent",
                                                   "CreateCommonBGEvent",
                                                   "CreateFeatureCameraEvent",
                                                   "MainCameraSizeEvent",
                                                   "MainCameraFeatureEvent",
                                                   "DestoryFeatureCameraEvent",
                                                   "DarkenExpectSourceEvent",
                                                   "TargetHpChangedEvent",
                                                   "TargetHpChangedBuildEvent",
                                                   "ChangeSpeedEvent",
                                                   "EffectEvent",
                                                   "ChangeAvatarPrefabEvent",
                                                   "ChangeAnimatorSpeedEvent",
                                                   "ContinueAnimatorSpeedEvent",
                                                   "BuildSkillEvent",
                                                   "PetAppearAnimationEvent",
                                                   "PetAppearEffectEvent",
                                                   "ShowOrHidenAvatarEvent",
                                                   "SummonEvent",
                                                   "CreateBackFeatureCameraEvent",
                                                   "DestoryBackFeatureCameraEvent",
                                                   "BuffEffectEvent",
                                                   "BloodReturnEvent",
                                                   "MultipleTargetHpChangedEvent",
                                                   "SpeechBubbleEvent",
                                                   "MoveAttackEvent",
                                                   "BossBattleNextAttackEvent",
                                                   "AttackBackMoveEvent",
                                                   "AttackFrontMoveEvent",
                                                   "EatEvent",
                                                   "ScaleEvent",
                                                   "JumpEvent",
                                                   "HeadIconEvent",
                                                   "BossCameraParentAnimationEvent",
                                                   "SceneEffectEvent",
                                                   "GroupSkillAnimEvent",
                                                   "AOESourceEffectEvent",
                                                   "DisplayOneSourceEvent",
                                                   "PanScaleEvent",
                                                   "RotationEvent",
                                                   "CameraPosEvent",
                                                   "PlayAudioEvent",
                                                   "CameraPosRevertEvent",
                                                   "RoleMoveToTagertPointEvent",
                                                   "CreateAnimationBGEvent"};

// Turns a name into its sort key, its position in kRegistrationOrder: "NormalAttackEffEvent" gives
// 0, "BulletEvent" 1 and "SourceAttackAnimationEvent" 2. The match is exact, including case and
// the unusual spellings, so a name must be written there just as its handler is registered.
size_t RegistrationIndex(std::string_view name) {
  const auto found = std::ranges::find(kRegistrationOrder, name);
  // A handler whose name was left out of the list stops the table from being built, instead of
  // landing at an arbitrary place. The opposite goes unnoticed: a listed name without a handler is
  // simply absent from the table.
  if (found == std::end(kRegistrationOrder))
    throw std::logic_error("skill event " + std::string(name) + " has no place in the list");
  return found - std::begin(kRegistrationOrder);
}

// Builds the handler table at the first call and returns the same one from then on. The language
// runs the initializer once even if several threads arrive together; if it throws, the table
// counts as not built and the next call tries again. Since the table is const and owns its
// handlers, the pointers handed out by getHandlerByEventName stay valid until the program's
// statics are destroyed.
const SkillTimeLineEventConfig::Table& Handlers() {
  static const SkillTimeLineEventConfig::Table table = [] {
    SkillTimeLineEventConfig::Table made;
    // The families may be added in any order, because the sort below settles the final one. None
    // of these functions may look up a handler through this class while it runs: that would enter
    // the initialization of the same static again, which is undefined behaviour.
    AddMovementEventHandlers(made);
    AddHitPointEventHandlers(made);
    AddSceneEventHandlers(made);
    AddFeatureCameraEventHandlers(made);
    AddAvatarEventHandlers(made);
    // Sorts by position in kRegistrationOrder, not by the alphabet. The key is searched for anew
    // at each comparison, which is affordable because it happens only while the table is built.
    // The sort is not stable, so two handlers under one name would end up in no fixed order, and
    // the lookup would find just the first of them.
    std::ranges::sort(made, {}, [](const auto& entry) { return RegistrationIndex(entry.first); });
    return made;
  }();
  return table;
}

using Descriptions = std::vector<std::pair<std::string, std::vector<std::string>>>;

// The descriptions that do not fit on one line of the table below.
constexpr char kHpNumberKind[] =
    "\"Battle_NumAnimationType\", enumeration `Battle_NumAnimationType` (default "
    "`BattleHpNum_Physic`)";
// Describes the same enumeration and default as kHpNumberKind, but in words rather than by the
// parameter's name. It stands for parameter 0 of "MultipleTargetHpChangedEvent".
constexpr char kHpNumberAnimation[] =
    "animation type of the hit-point number, enumeration `Battle_NumAnimationType` (default "
    "`BattleHpNum_Physic`)";
// One parameter holds the whole list. Its commas do no harm, as a timeline's parameters are parted
// only by '|'. A full list could be "0_60,0.1_40": 60 percent at once and 40 percent a tenth of a
// second later, 100 together.
constexpr char kDamageShares[] =
    "damage times and shares: comma separated pairs of a time in seconds and a share joined by an "
    "underscore, the shares adding up to 100, as in \"0_10,0.1_10\", text";
// Stands for parameter 7, the last of "MultipleTargetHpChangedEvent", after the switch for the
// total animation at 5 and its delay at 6.
constexpr char kTotalAnimation[] =
    "type of the total animation, enumeration `Battle_NumAnimationType` (default "
    "`BattleHpNum_Physic`)";

// What each parameter of each event means, for those who author timelines.
// "ChangeSkillBGColorEvent" has its descriptions but no handler.
const Descriptions& ParamDescriptions() {
  // The position of a text is the index of its parameter, and the number of texts is the number of
  // parameters a new event gets. An entry that is "not read" must therefore stay, or the ones
  // after it would move down by one. Literals without a comma between them join into one text:
  // "TargeHitAnimationEvent" shows three literals but has two parameters. Dropping a comma by
  // mistake would merge two descriptions and shorten every new event of that name. An empty list,
  // as for "ContinueAnimatorSpeedEvent", marks a known event without parameters.
  static const Descriptions table = {
      {"NormalAttackEffEvent",
       {"name of the attack animation to play, text",
        "show the blade trail after this many seconds, float",
        "hide the blade trail after this many seconds, float"}},
      {"BulletEvent",
       {"bullet speed, float",
        "whether the bullet flies on a parabola (an angle between -35 and 35 degrees in x), bool",
        "height of the parabola, float",
        "path of the bullet template, text",
        "bind point of the caster where the bullet starts, text",
        "on reaching the target play the hit animation and lose hit points, bool",
        "play the hit animation and lose hit points after this many seconds, float",
        "name of the hit animation, text",
        "play the hit effect after this many seconds, float",
        "path of the hit effect, text",
        "whether the hit effect is bound to every target, bool",
        "bind point of the target for the hit effect, text",
        "\"ParabolaAngle\", float",
        kHpNumberKind,
        "whether to shake the screen, bool",
        "shake duration, float",
        "shake amplitude in x, float",
        "shake amplitude in y, float",
        "shake amplitude in z, float",
        "shake speed (vibrato), integer",
        "shake curve, curve path",
        "shake type, text",
        "whether to play a sound, bool",
        "sound path, text"}},
      {"SourceAttackAnimationEvent", {"animation name, text"}},
      {"TargeHitAnimationEvent",
       {"animation name, text",
        "style of the hit-point loss, enumeration `Battle_NumAnimationType` (default "
        "`BattleHpNum_Physic`)"}},
      {"AttackEffectEvent",
       {"path of the attack effect, text", "bind point of the attack effect, text",
        "whether the effect belongs to the close-up camera only, bool",
        "destroy the effect after this many seconds, float"}},
      {"HitEffectEvent",
       {"path of the hit effect file, text", "whether every target gets the hit effect, bool",
        "bind point of the hit effect, text"}},
      {"ShakeScreenEvent",
       {"shake duration, float", "shake amplitude in x, y and z, float",
        "shake amplitude in x, y and z, float", "shake amplitude in x, y and z, float",
        "shake speed (vibrato), integer", "shake curve, curve path",
        "shake type, text (\"source\", \"target\" or \"camera\")"}},
      {"BlackScreenEvent", {"\"Duation\", float"}},
      {"CreateCommonBGEvent",
       {"path of the added effect (a template under the common background folder), path",
        "duration, float", "\"BGRendererOrder\", enumeration `BGRendererOrder` (default `None`)",
        "whether to fade in (\"isFadeIn\"), bool", "\"fadeInTime\", float",
        "whether to fade out (\"isFadeOut\"), bool", "\"fadeOutDelayTime\", float",
        "\"fadeOutTime\", float", "whether to change colour (\"isFadeColor\"), bool",
        "\"fadeColorDelayTime\", float", "\"fromColor\", colour", "\"toColor\", colour",
        "\"fadeColorTime\", float"}},
      {"CreateAnimationBGEvent",
       {"path of the added animation (a template under the common background folder), path",
        "duration, float",
        "\"animationType\", enumeration `BGAnimationType` (default `FlashWhiteFadeOut`)",
        "\"animationSpeed\", float"}},
      {"CreateFeatureCameraEvent",
       {"\"RolePath\", path", "\"animName\", text", "\"deleteTime\", float", "\"isCreateBG\", bool",
        "\"FeatureBGPath\", path"}},
      {"MainCameraSizeEvent", {"size value, float", "time of the change, float"}},
      {"DestoryFeatureCameraEvent", {"move time; not read"}},
      {"MainCameraFeatureEvent", {"\"isHideAllExceptSource\", bool", "\"isHideTarget\", bool"}},
      {"CreateBackFeatureCameraEvent",
       {"\"Time\", float", "\"DistanceSourceX\", float", "\"DistanceSourceY\", float",
        "\"DistanceSourceZ\", float", "\"IsColored\", bool", "\"ShowTargetStartTime\", float",
        "\"ChangeCameraSizeStartTime\", float", "\"CameraSize\", float",
        "\"cameraRotationx\", float", "\"cameraRotationy\", float", "\"cameraRotationz\", float",
        "\"showSkillBGTime\", float", "\"cameraSizeDuration\", float"}},
      {"DestoryBackFeatureCameraEvent", {"\"MoveTime\", float"}},
      {"DarkenExpectSourceEvent", {"\"Duation\", float", "\"IsColored\", bool"}},
      {"TargetHpChangedEvent", {kHpNumberKind}},
      {"MultipleTargetHpChangedEvent",
       {kHpNumberAnimation, kDamageShares,
        "style of the hit-point loss, enumeration `FlyHpTextEffect` (default `NONE`)",
        "whether to play an animation when hit, bool", "name of the animation to play, text",
        "whether to play the total animation, bool", "delay before the total animation, float",
        kTotalAnimation}},
      {"TargetHpChangedBuildEvent", {}},
      {"BossBattleNextAttackEvent", {}},
      {"ChangeSpeedEvent", {"speed rate to change to (1 by default), float"}},
      {"EffectEvent",
       {"\"AssetPath\", path", "\"AttachPoint\", text", "\"IsSource\", bool", "\"PointY\", float",
        "\"Distance\", float"}},
      {"ChangeAvatarPrefabEvent",
       {"\"PrefabAssetPath\", read by the handler as a float (a delay in seconds) and reported as "
        "an asset"}},
      {"ChangeAnimatorSpeedEvent", {"\"SourceAnimatorSpeed\", float"}},
      {"ContinueAnimatorSpeedEvent", {}},
      {"BuildSkillEvent", {"\"AssetPath\", path", "\"IsWhole\", bool"}},
      {"PetAppearAnimationEvent", {"\"AnimationName\", text"}},
      {"PetAppearEffectEvent",
       {"\"AssetPath\", path", "\"IsBindingPoint\", bool", "\"AttachPoint\", text"}},
      {"ShowOrHidenAvatarEvent",
       {"\"IsSource\", enumeration `SourceTargetShowRule` (`ShowSource`, `ShowTarget`, "
        "`ShowSourceTarget`, `ShowAll`; default `ShowSource`)",
        "\"IsHidenOrAlpha\", bool"}},
      {"SummonEvent",
       {"\"avatarId\", integer (also reported as an asset)", "\"forward_distance\", float"}},
      {"ChangeSkillBGColorEvent",
       {"\"changeColorTime\"", "\"DarkColorStr\"", "\"MediumColorStr\"", "\"LightColorStr\""}},
      {"BuffEffectEvent",
       {"\"AssetPath\", path", "\"AttachPoint\", text", "\"BuffIndex\", integer"}},
      {"BloodReturnEvent", {"\"AssetPath\", path", "\"AttachPoint\", text"}},
      {"SpeechBubbleEvent",
       {"\"ShowTime\", float (also reported as an asset)", "\"RandomToShow\", integer",
        "\"IsSource\", bool", "\"BindPosName\", text", "\"ShoutingType\", text"}},
      {"MoveAttackEvent",
       {"\"AnimationName\", text", "\"ForwardTime\", float", "\"AttackTime\", float",
        "\"BackTime\", float"}},
      {"AttackBackMoveEvent",
       {"animation name, text", "time to go back, float", "speed curve, curve path",
        "whether to turn around, bool", "time of the first turn, float",
        "time of the second turn, float"}},
      {"AttackFrontMoveEvent",
       {"animation name, text", "time to go forward, float",
        "distance between the target point and the boss, float", "speed curve, curve path",
        "delay before moving, float"}},
      {"EatEvent",
       {"\"EatTime\", float (also reported as an asset)", "\"BindPosName\", text",
        "\"RotationX\", float", "\"eatRotationAnimCurve\", curve path",
        "\"eatMoveAnimCurve\", curve path", "\"waiteTime\", float", "\"toTime\", float",
        "\"toRotationAnimCurve\", curve path", "\"toMoveAnimCurve\", curve path"}},
      {"ScaleEvent",
       {"whether it applies to the targets, bool", "time of the change, float",
        "the x, y and z values (described as angles), float",
        "the x, y and z values (described as angles), float",
        "the x, y and z values (described as angles), float", "speed curve, curve path",
        "duration, float", "time to recover, float", "recovery curve, curve path"}},
      {"RotationEvent",
       {"whether it applies to the targets, bool", "time of the change, float",
        "the x, y and z values (described as angles), float",
        "the x, y and z values (described as angles), float",
        "the x, y and z values (described as angles), float", "speed curve, curve path",
        "duration, float", "time to recover, float", "recovery curve, curve path"}},
      {"JumpEvent",
       {"\"MoveTime\", float", "\"MoveDirect\", text", "\"MoveDistance\", float",
        "\"MoveAnimCurve\", curve path", "\"IsSourceMove\", bool",
        "\"TargetBackRowJumpInterval\", float"}},
      {"HeadIconEvent",
       {"\"ShowTime\", float", "\"IsSourceShow\", read as the path of the head icon template",
        "\"BindPosName\", not read", "\"HeadIcon\", not read"}},
      {"BossCameraParentAnimationEvent", {"\"animName\", text"}},
      {"SceneEffectEvent",
       {"path of the effect, path", "x coordinate, float", "y coordinate, float",
        "z coordinate, float"}},
      {"GroupSkillAnimEvent", {"\"AnimationName\", text"}},
      {"AOESourceEffectEvent",
       {"\"AssetPath\", path", "\"AttachPoint\", text", "\"PlayTime\", float"}},
      {"DisplayOneSourceEvent",
       {"\"Duration\", float", "\"posX\"", "\"posY\"", "\"posZ\"", "\"rotationX\"", "\"rotationY\"",
        "\"rotationZ\"", "\"scaleX\"", "\"scaleY\"", "\"scaleZ\"; all float"}},
      {"PanScaleEvent",
       {"\"Duation\", float", "\"ScaleX\", float", "\"ScaleY\", float", "\"ScaleZ\", float",
        "\"ScaleAnimCurve\", curve path", "\"Duration\", float", "\"RecoverTime\", float",
        "\"RecoverAnimCurve\", curve path"}},
      {"CameraPosEvent",
       {"\"isMoveToSource\", bool", "\"Duation\", float", "\"PosX\", float", "\"PosY\", float",
        "\"PosZ\", float", "\"MoveAnimCurve\", curve path"}},
      {"PlayAudioEvent", {"\"AudioPath\", text"}},
      {"CameraPosRevertEvent", {"\"revertAnimCurve\", curve path", "\"revertTime\", float"}},
      {"RoleMoveToTagertPointEvent",
       {"the target point (\"TargetPoint\"), vector", "duration of the move, float",
        "which objects move, group", "tween curve, curve path", "size to zoom to, float",
        "\"delayTimeStartResetStart\", float", "time to return to the start position, float"}},
  };
  return table;
}

// Finds the descriptions by exact name, going through the table from the top. The result refers
// into the static table, so callers may hand out references to its texts without copying. That
// works because the loop binds each entry by reference; binding by value would leave the result
// dangling.
const std::vector<std::string>& DescriptionsOf(const std::string& name) {
  for (const auto& [eventName, descriptions] : ParamDescriptions()) {
    if (eventName == name) return descriptions;
  }
  // An empty list cannot stand for an unknown name, since it already means an event that takes no
  // parameters.
  throw std::invalid_argument("no skill event is named " + name);
}

}  // namespace

// Builds an event ready to be filled in with setParam, which needs the entries to exist already.
// For "AttackEffectEvent" it has four empty texts, indices 0 to 3, and a time of 0. The event
// belongs to the caller and is on no timeline until addEvent is called. An unknown name throws
// from the count, before anything is returned.
SkillTimeLineEvent SkillTimeLineEventConfig::createSkillTimeLineEventByName(
    const std::string& name) {
  SkillTimeLineEvent event;
  event.setName(name);
  event.setNumParams(getNumSkillTimeEventParamsByName(name));
  return event;
}

// Counts the descriptions, not what a handler reads: "HeadIconEvent" gives 4 although two of its
// parameters are marked as not read, and "TargetHpChangedBuildEvent" gives 0. A name without an
// entry throws std::invalid_argument.
int SkillTimeLineEventConfig::getNumSkillTimeEventParamsByName(const std::string& name) {
  return static_cast<int>(DescriptionsOf(name).size());
}

const std::string& SkillTimeLineEventConfig::getSkillTimeEventParamDesc(const std::string& name,
                                                                        int index) {
  // The valid range is 0 to the count less one, so 0 to 23 for "BulletEvent". Anything else throws
  // std::out_of_range, a negative index too, because it turns into a huge unsigned one.
  return DescriptionsOf(name).at(index);
}

// Compares names exactly, one after another. The table keeps ownership, so the caller must not
// delete the handler. "ChangeSkillBGColorEvent" gives null here although the authoring calls know
// it, so having descriptions does not mean that an event can be played. The very first call also
// builds the table, and can throw std::logic_error for a handler without a place in the list,
// whatever name was asked for.
SkillTimeLineEventHandler* SkillTimeLineEventConfig::getHandlerByEventName(std::string_view name) {
  for (const auto& [eventName, handler] : Handlers()) {
    if (eventName == name) return handler.get();
  }
  return nullptr;
}

// Lists the names that have a handler, in the order of kRegistrationOrder, as copies the caller
// may change. Every name in that list also has an entry in ParamDescriptions, so each one returned
// here can be passed on to createSkillTimeLineEventByName. Keep it so when adding an event, or
// creating it by name would throw.
std::vector<std::string> SkillTimeLineEventConfig::getAllSkillTimeEventNames() {
  std::vector<std::string> names;
  for (const auto& entry : Handlers()) names.push_back(entry.first);
  return names;
}

}  // namespace thornvale
