/*
 * Shows two separate kinds of bubble over a character: its own lines, as tag entities counted
 * across all talkers, and the guide's text, as a spawned node that LateUpdate keeps in place. A
 * caller checks CanTalk, starts a line with Talk, may play the closing clip with SetTalkEnd, and
 * frees the bubble with RemoveTalkGo. Both kinds share talkingFlag, and removing either one clears
 * it.
 */
#include "characters/farm_elf_talker.h"

#include "buildings/tags/tag_shortcuts.h"
#include "characters/farm_elf_ai_common.h"
#include "characters/farm_elf_ai_controller.h"
#include "config/common_cfg.h"
#include "engine/anim/animator.h"
#include "engine/base/parse.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/render/camera.h"
#include "engine/widgets/text.h"
#include "services/entities/entity.h"
#include "services/entities/entity_service.h"
#include "services/resources/resources_service.h"
#include "tables/CharacterStatic.h"
#include "ui/ui_service.h"
#include "ui/view_tools.h"
#include "world/camera_controller.h"

namespace thornvale {
namespace {

constexpr Vec2 kBubbleLift{0, 150};

}  // namespace

void FarmElf_Talker::Start() {
  common = GetNode()->Get<FarmElfAI_Common>();
  // Until Start has run the limit is 0, so CanTalk answers false.
  Elf_Talk_Max_Num = CommonCfg::Instance().GetInt("Elf_Talk_Max_Num");
}

void FarmElf_Talker::Init(const Ref<CharacterStatic_Data>& config) {
  talks = engine::Split(config->Talk, '|', engine::EmptyParts::kSkip);
  // "3_8" gives the bounds 3 and 8, and so waits of 3 to 7 seconds.
  const std::vector<std::string> bounds = engine::Split(config->TalkInternal, '_');
  const std::optional<int> low = engine::TryParseInt(bounds.at(0));
  const std::optional<int> high = bounds.size() > 1 ? engine::TryParseInt(bounds[1]) : std::nullopt;
  if (!low || !high) throw std::runtime_error("Interval time min error,");
  IntervalTimeMin = *low;
  IntervalTimeMax = *high;
}

float FarmElf_Talker::GetRandomWaitingTime() const {
  return static_cast<float>(engine::Random::Range(IntervalTimeMin, IntervalTimeMax));
}

void FarmElf_Talker::GuideSpeakContent(const std::string& content, float showTimes) {
  if (content.empty()) return;
  // Must come before the flag is set, because it clears talkingFlag along with the old bubble and
  // its timer.
  RemoveGuideTalk();
  talkingFlag = true;
  const Handle<Node> layer = Injected<IUIService>()->GetLayerNode(ViewLayer::GuidePend);
  _guideTalkGo = Injected<IResourcesService>()->SpawnAsset(kBubble, layer);
  if (!_guideTalkGo) return;
  _guideTalkGo->SetLocalScale({1, 1, 1});
  if (const Handle<engine::Text> text = _guideTalkGo->FindDeep<engine::Text>("Text"))
    text->SetText(content);
  // Places the new bubble now instead of leaving it at its spawn position until the next
  // LateUpdate.
  LateUpdate();
  _guideTalkRoutine = StartRoutine(RemoveGuideTalkAfter(showTimes));
}

Task<> FarmElf_Talker::RemoveGuideTalkAfter(float seconds) {
  if (seconds > 0) co_await Delay(seconds);
  // Dropped first so that RemoveGuideTalk does not cancel the very routine it is being called
  // from.
  _guideTalkRoutine = {};
  RemoveGuideTalk();
}

void FarmElf_Talker::RemoveGuideTalk() {
  if (!_guideTalkRoutine.IsDone()) _guideTalkRoutine.Cancel();
  _guideTalkRoutine = {};
  if (_guideTalkGo) _guideTalkGo->Destroy();
  _guideTalkGo = {};
  talkingFlag = false;
}

// The bubble stays over its speaker as the camera moves.
void FarmElf_Talker::LateUpdate() {
  if (!_guideTalkGo) return;
  const Handle<CameraController> camera = CameraController::Instance();
  if (!camera || !camera->MainCamera()) return;
  // OFFSET is added in world space before the conversion, and kBubbleLift afterwards in interface
  // units, so the lift does not change with the zoom.
  const Vec3 over = ViewTools::WorldToUI(GetNode()->Position() + OFFSET);
  _guideTalkGo->SetLocalPosition(over + Vec3(kBubbleLift, 0));
}

void FarmElf_Talker::Dispose() {
  talks.clear();
  RemoveGuideTalk();
  RemoveTalkGo();
}

// A character drawn invisible says nothing either: its bubble would hang over an empty spot.
bool FarmElf_Talker::CanTalk() const {
  // talk_Num is shared by all talkers: with a limit of 3 and three lines showing, a fourth
  // character has to wait.
  return !talkingFlag && _talkEntityID == 0 && talk_Num < Elf_Talk_Max_Num &&
         GetNode()->ActiveInTree() && !IsHidden();
}

bool FarmElf_Talker::IsHidden() const {
  // Without common or its config the character counts as visible.
  return common && common->Config() &&
         FarmElfAIController::Instance().IsRoleHidden(common->Config()->ID);
}

bool FarmElf_Talker::Talk() {
  const std::string content = GetRandomTalkContent();
  if (content.empty()) return false;
  SpeakContent(content);
  return true;
}

// Any of the lines may be said, the last one too: a character with a single line would otherwise
// have nothing to say.
std::string FarmElf_Talker::GetRandomTalkContent() const {
  if (talks.empty()) return {};
  return talks.at(engine::Random::Range(0, static_cast<int>(talks.size())));
}

void FarmElf_Talker::SpeakContent(const std::string& content) {
  // Gives back the old bubble's place in talk_Num first, so replacing a line leaves the count as
  // it was.
  RemoveTalkGo();
  _talkEntityID = ShowTalkTag(GetNode(), kLineOffset, content);
  ++talk_Num;
}

void FarmElf_Talker::SetTalkEnd() {
  const Handle<Entity> bubble = Injected<IEntityService>()->GetEntity(_talkEntityID);
  const Handle<engine::Animator> clips =
      bubble ? bubble->GetNode()->GetInChildren<engine::Animator>() : nullptr;
  // Only starts the clip; the id and the place in the count are held until RemoveTalkGo.
  if (clips) clips->Play("TalkBgDeath");
}

void FarmElf_Talker::RemoveTalkGo() {
  // Makes repeated calls harmless to the count: Dispose followed by OnDestroy lowers talk_Num only
  // once for a bubble.
  if (_talkEntityID == 0) return;
  Injected<IEntityService>()->HideEntity(_talkEntityID);
  _talkEntityID = 0;
  talkingFlag = false;
  talk_Num = std::max(talk_Num - 1, 0);
}

void FarmElf_Talker::OnDestroy() {
  RemoveGuideTalk();
  // The count is static and outlives this object, so a bubble still showing must give its place
  // back here.
  RemoveTalkGo();
  baseObject::OnDestroy();
}

}  // namespace thornvale
