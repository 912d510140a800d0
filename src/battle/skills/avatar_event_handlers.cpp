// The handlers that change what is seen of the fighters during a skill: who stays in view, an
// enlarged model for a while, one fighter posed alone, a summoned fighter, shouts, head icons and
// the appearance of a pet.
#include "battle/boss/boss_battle_player_controller.h"
#include "battle/boss/game_battle_boss_data_info.h"
#include "battle/common/peo_hp.h"
#include "battle/common/player_controller.h"
#include "battle/game_battle_controllor.h"
#include "battle/skills/skill_animation.h"
#include "battle/skills/skill_animation_controller.h"
#include "battle/skills/skill_event_support.h"
#include "battle/skills/skill_time_line.h"
#include "battle/skills/skill_time_line_event_config.h"
#include "battle/skills/skill_time_line_event_handler.h"
#include "characters/mc_avatar.h"
#include "core/event_system.h"
#include "core/game_app.h"
#include "core/local_message_type.h"
#include "engine/base/random.h"
#include "engine/render/renderer.h"
#include "engine/scene/delayed_calls.h"
#include "engine/widgets/canvas.h"
#include "guide/talk_bg_script.h"
#include "heroes/player_data.h"
#include "services/resources/resources_service.h"
#include "tables/Character.h"
#include "ui/view_module_manager.h"

namespace thornvale {
namespace {

using namespace skill_events;

constexpr char kTalkTemplate[] = "Prefab/Battle/TalkBg";
constexpr char kNoShout[] = "xxx";
constexpr int kMostChance = 100;
constexpr int kShownLayer = 9;
constexpr int kHiddenLayer = 18;
constexpr char kScaleAvatar[] = "ScaleAvatar";
// Where the figures that a skill shows and those it puts back are drawn: render queues stand for
// sorting here, the shown over the others, all over the battle's background.
constexpr int kInFront = 0;
constexpr int kBehind = -20;

ENGINE_ENUM(SourceTargetShowRule, ShowSource = 0, ShowTarget = 1, ShowSourceTarget = 2,
            ShowAll = 3);

Avatars AvatarsOf(const std::vector<Handle<BossBattlePlayerController>>& fighters) {
  Avatars avatars;
  for (const auto& fighter : fighters) {
    if (fighter) avatars.push_back(fighter->m_mcAvatar);
  }
  return avatars;
}

Handle<Node> SpawnUnder(const std::string& path, const Handle<Node>& parent) {
  return Injected<IResourcesService>()->SpawnAsset(path, parent);
}

Handle<Node> UICanvasNode() {
  const auto canvas = ViewModuleManager::Instance().m_UICanvas();
  return canvas ? canvas->GetNode() : nullptr;
}

// "ShowOrHidenAvatarEvent": who stays in front while the skill plays, and who steps back behind
// the others with its bar hidden, or out of the main camera's sight.
class ShowOrHidenAvatarEventHandler : public SkillTimeLineEventHandler {
 public:
  void executeEvent(Handle<McAvatar> source, const Avatars& targets,
                    const SkillTimeLineEvent& event,
                    Handle<SkillAnimation> skillAnimation) override {
    const auto data = BossData();
    const Avatars allMy = data ? AvatarsOf(data->MygameObjects)
                               : (skillAnimation ? skillAnimation->myAvatars : Avatars{});
    const Avatars allTarget = data ? AvatarsOf(data->OthergameObjects)
                                   : (skillAnimation ? skillAnimation->OtherAvatars : Avatars{});
    const auto rule = getParamAsEnum(event, 0, SourceTargetShowRule::ShowSource);
    const bool ishiden = getParamAsBoolean(event, 1);
    for (const Avatars* side : {&allMy, &allTarget}) {
      for (const auto& avatar : *side) {
        if (!avatar) continue;
        if (Shown(rule, avatar, source, targets)) {
          Show(avatar);
        } else {
          PutBack(avatar, ishiden);
        }
      }
    }
  }

  static bool Shown(SourceTargetShowRule rule, const Handle<McAvatar>& avatar,
                    const Handle<McAvatar>& source, const Avatars& targets) {
    const bool target = std::ranges::find(targets, avatar) != targets.end();
    switch (rule) {
      case SourceTargetShowRule::ShowSource:
        return avatar == source;
      case SourceTargetShowRule::ShowTarget:
        return target;
      case SourceTargetShowRule::ShowSourceTarget:
        return avatar == source || target;
      case SourceTargetShowRule::ShowAll:
        return true;
    }
    return true;
  }

  static void Show(const Handle<McAvatar>& avatar) {
    const Handle<Node> node = avatar->GetNode();
    node->GetOrAdd<SortGroup>()->sortingOrder = kInFront;
    ShowBar(avatar, true);
    SkillTools::setLayer(node, kShownLayer, true);
  }

  static void PutBack(const Handle<McAvatar>& avatar, bool ishiden) {
    const Handle<Node> node = avatar->GetNode();
    node->GetOrAdd<SortGroup>()->sortingOrder = kBehind;
    ShowBar(avatar, false);
    SkillTools::setLayer(node, ishiden ? kHiddenLayer : kShownLayer, true);
  }

  static void ShowBar(const Handle<McAvatar>& avatar, bool shown) {
    if (!FighterOf(avatar)) return;
    if (const auto bar = avatar->GetNode()->Get<PeoHP>()) bar->SetDisplay(shown);
  }
};

// "ChangeAvatarPrefabEvent": each target that has an enlarged model shows it for a while.
class ChangeAvatarPrefabEventHandler : public SkillTimeLineEventHandler {
 public:
  ChangeAvatarPrefabEventHandler() : SkillTimeLineEventHandler({0}) {}
  void executeEvent(Handle<McAvatar>, const Avatars& targets, const SkillTimeLineEvent& event,
                    Handle<SkillAnimation>) override {
    for (const auto& target : targets) {
      if (target && Enlarge(target, true))
        Invoke(*target, {target.get(), [target] { Enlarge(target, false); }},
               getParamAsFloat(event, 0), true);
    }
  }

  static bool Enlarge(const Handle<McAvatar>& avatar, bool enlarged) {
    const Handle<Node> node = avatar->GetNode();
    const Handle<Node> big = node->Find(kScaleAvatar);
    if (!big || node->ChildCount() == 0) return false;
    node->Child(0)->SetActive(!enlarged);
    big->SetActive(enlarged);
    return true;
  }
};

// "DisplayOneSourceEvent": one hero posed alone for a while, the others out of sight.
class DisplayOneSourceEventHandler : public SkillTimeLineEventHandler {
 public:
  void executeEvent(Handle<McAvatar> source, const Avatars&, const SkillTimeLineEvent& event,
                    Handle<SkillAnimation>) override {
    const auto data = BossData();
    const Avatars heroes = data ? AvatarsOf(data->MygameObjects) : Avatars{};
    const Handle<McAvatar> posed = data ? (heroes.empty() ? nullptr : heroes.front()) : source;
    if (!posed) return;
    const Handle<Node> node = posed->GetNode();
    const Vec3 originalPos = node->Position();
    const Vec3 originalRot = node->Angles();
    const Vec3 originalScale = node->LocalScale();
    const Avatars hidden(heroes.size() > 1 ? heroes.begin() + 1 : heroes.end(), heroes.end());
    for (const auto& other : hidden) other->GetNode()->SetActive(false);
    node->SetActive(true);
    node->SetPosition(
        {getParamAsFloat(event, 1), getParamAsFloat(event, 2), getParamAsFloat(event, 3)});
    node->SetAngles(
        {getParamAsFloat(event, 4), getParamAsFloat(event, 5), getParamAsFloat(event, 6)});
    node->SetLocalScale(
        {getParamAsFloat(event, 7), getParamAsFloat(event, 8), getParamAsFloat(event, 9)});
    // On the posed figure's own calls, which wait even while the others are switched off.
    Invoke(*posed,
           {posed.get(),
            [node, originalPos, originalRot, originalScale, hidden] {
              node->SetPosition(originalPos);
              node->SetAngles(originalRot);
              node->SetLocalScale(originalScale);
              for (const auto& other : hidden) {
                if (other) other->GetNode()->SetActive(true);
              }
            }},
           getParamAsFloat(event, 0), true);
  }
};

// "SummonEvent": a fighter of that row joins the caster's side, in front of it.
class SummonEventHandler : public SkillTimeLineEventHandler {
 public:
  SummonEventHandler() : SkillTimeLineEventHandler({0}) {}
  void executeEvent(Handle<McAvatar> source, const Avatars&, const SkillTimeLineEvent& event,
                    Handle<SkillAnimation>) override {
    if (!source) return;
    const int row = getParamAsInteager(event, 0);
    const auto fighter = FighterOf(source);
    const std::string camp = fighter ? fighter->m_camp : "SAMECAMP";
    const Vec3 at = source->GetNode()->Position() + Forward(source) * getParamAsFloat(event, 1);
    // A wave battle's caster calls up a fighter of the wave battles.
    if (HandleCast<PlayerController>(fighter)) {
      if (const auto summoned = PlayerController::Instantiate(row, at, camp))
        summoned->GetNode()->SetParent(source->GetNode()->Parent(), Keep::World);
      return;
    }
    BossBattlePlayerController::Instantiate(row, at, camp, source->GetNode()->Parent());
  }
};

// "HeadIconEvent": a head on the interface for a while.
class HeadIconEventHandler : public SkillTimeLineEventHandler {
 public:
  HeadIconEventHandler() : SkillTimeLineEventHandler({1}) {}
  void executeEvent(Handle<McAvatar>, const Avatars&, const SkillTimeLineEvent& event,
                    Handle<SkillAnimation>) override {
    const Handle<Node> icon = SpawnUnder(getParamAsString(event, 1), UICanvasNode());
    if (!icon) return;
    icon->SetLocalScale(1);
    // No height beyond its anchors', so a strip anchored at both edges reaches from one to the
    // other; its width stays as it is.
    icon->SetSizeDelta({icon->SizeDelta().x, 0});
    const float width = icon->Size().x;
    icon->SetAnchoredPosition({width / 2, 0});
    icon->Destroy(getParamAsFloat(event, 0));
  }
};

// "PetAppearAnimationEvent": the caster plays its appearance.
class PetAppearAnimationEventHandler : public SkillTimeLineEventHandler {
 public:
  void executeEvent(Handle<McAvatar> source, const Avatars&, const SkillTimeLineEvent& event,
                    Handle<SkillAnimation>) override {
    PlayState(source, getParamAsString(event, 0));
  }
};

// "PetAppearEffectEvent": the effect of a pet's appearance, in the caster's hand or where the
// pet comes, kept with the skill.
class PetAppearEffectEventHandler : public SkillTimeLineEventHandler {
 public:
  PetAppearEffectEventHandler() : SkillTimeLineEventHandler({0}) {}
  void executeEvent(Handle<McAvatar> source, const Avatars&, const SkillTimeLineEvent& event,
                    Handle<SkillAnimation> skillAnimation) override {
    const Handle<Node> effect = ShowEffect(getParamAsString(event, 0));
    if (!effect) return;
    SkillTools::setLayer(effect, effect->layer, true);
    if (getParamAsBoolean(event, 1)) {
      BindTo(effect, source, getParamAsString(event, 2));
      effect->SetLocalScale(1);
      return;
    }
    effect->SetPosition(skillAnimation ? skillAnimation->petAppearPoint : Vec3(0));
    effect->SetAngles(Vec3(0));
    SkillAnimationController::Instance().saveSkillEffectGameObject(skillAnimation, effect);
  }
};

ENGINE_ENUM(talkType, front = 0, middle = 1, back = 2);

// "SpeechBubbleEvent": now and then, a fighter's shout in a bubble over it for a while.
class SpeechBubbleEventHandler : public SkillTimeLineEventHandler {
 public:
  SpeechBubbleEventHandler() : SkillTimeLineEventHandler({0}) {}
  void executeEvent(Handle<McAvatar> source, const Avatars& targets,
                    const SkillTimeLineEvent& event, Handle<SkillAnimation>) override {
    if (Random::Range(0, kMostChance + 1) > getParamAsInteager(event, 1)) return;
    // What plays on behind the result of a skip says nothing more.
    if (FightSkipped()) return;
    const bool casterSpeaks = getParamAsBoolean(event, 2);
    const Handle<McAvatar> speaker =
        casterSpeaks ? source : (targets.empty() ? nullptr : targets.front());
    if (!speaker) return;
    const std::string shout = ShoutOf(speaker, casterSpeaks, getParamAsString(event, 4));
    // A fighter with nothing to shout there stays quiet.
    if (shout.empty()) return;
    const auto canvas = ViewModuleManager::Instance().m_UICanvas();
    const Handle<Node> bubble = Injected<IResourcesService>()->SpawnAsset(
        kTalkTemplate, canvas ? canvas->GetNode() : nullptr);
    if (!bubble) return;
    bubble->SetLocalScale(1);
    const float showTime = getParamAsFloat(event, 0);
    bubble->GetOrAdd<TalkBgScript>()->SetData(showTime, speaker, getParamAsString(event, 3), shout);
    // The bubble goes once it has been read, and does not pile up over the fight.
    bubble->Destroy(showTime);
    LeaveWithTheFight(bubble);
  }

  static bool FightSkipped() {
    const auto data = BossData();
    return data && data->skipFlag;
  }

  // A skip, or leaving the battle, takes the fight's bubbles with it at once.
  static void LeaveWithTheFight(const Handle<Node>& bubble) {
    for (const LocalMessageType end :
         {LocalMessageType::OnBossBattleSkip, LocalMessageType::OnBossBattleEnd})
      EventSystem::Instance().Listen(end, {bubble.get(), [bubble] { bubble->Destroy(); }});
  }

  static std::string ShoutOf(const Handle<McAvatar>& speaker, bool attacks,
                             const std::string& position) {
    const auto fighter = FighterOf(speaker);
    const auto where = ParseEnum<talkType>(position);
    if (!fighter || !where) return kNoShout;
    const auto row = Character_PropertyData::Get(fighter->Cid);
    if (!row) return kNoShout;
    switch (*where) {
      case talkType::front:
        return attacks ? row->Shouting_A_F : row->Shouting_D_F;
      case talkType::middle:
        return attacks ? row->Shouting_A_I : row->Shouting_D_I;
      case talkType::back:
        return attacks ? row->Shouting_A_E : row->Shouting_D_E;
    }
    return kNoShout;
  }
};

}  // namespace

void AddAvatarEventHandlers(SkillTimeLineEventConfig::Table& table) {
  table.emplace_back("ChangeAvatarPrefabEvent", std::make_unique<ChangeAvatarPrefabEventHandler>());
  table.emplace_back("PetAppearAnimationEvent", std::make_unique<PetAppearAnimationEventHandler>());
  table.emplace_back("PetAppearEffectEvent", std::make_unique<PetAppearEffectEventHandler>());
  table.emplace_back("ShowOrHidenAvatarEvent", std::make_unique<ShowOrHidenAvatarEventHandler>());
  table.emplace_back("SummonEvent", std::make_unique<SummonEventHandler>());
  table.emplace_back("SpeechBubbleEvent", std::make_unique<SpeechBubbleEventHandler>());
  table.emplace_back("HeadIconEvent", std::make_unique<HeadIconEventHandler>());
  table.emplace_back("DisplayOneSourceEvent", std::make_unique<DisplayOneSourceEventHandler>());
}

}  // namespace thornvale
