// The handlers that change what is seen of the fighters during a skill: here, their shouts.
#include "battle/boss/boss_battle_player_controller.h"
#include "battle/skills/skill_animation.h"
#include "battle/skills/skill_event_support.h"
#include "battle/skills/skill_time_line.h"
#include "battle/skills/skill_time_line_event_config.h"
#include "battle/skills/skill_time_line_event_handler.h"
#include "characters/mc_avatar.h"
#include "core/game_app.h"
#include "engine/base/random.h"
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

ENGINE_ENUM(talkType, front = 0, middle = 1, back = 2);

// "SpeechBubbleEvent": now and then, a fighter's shout in a bubble over it for a while.
class SpeechBubbleEventHandler : public SkillTimeLineEventHandler {
 public:
  std::vector<std::string> getAssetsUsed(const SkillTimeLineEvent& event) const override {
    return ParamTexts(event, {0});
  }
  void executeEvent(Handle<McAvatar> source, const Avatars& targets,
                    const SkillTimeLineEvent& event, Handle<SkillAnimation>) override {
    if (Random::Range(0, kMostChance + 1) > getParamAsInteager(event, 1)) return;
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
  table.emplace_back("SpeechBubbleEvent", std::make_unique<SpeechBubbleEventHandler>());
}

}  // namespace thornvale
