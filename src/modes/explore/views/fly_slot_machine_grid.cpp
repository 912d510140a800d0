/*
 * Dresses a reward icon and flies it to a position in its parent's space. One Init takes a grid
 * row and sets frame, icon and glow by it; the other takes just an image, hides the frame and goes
 * straight to the resting size. Either must run before Move, which fades the frame image that they
 * look up. Sizes and times are read from values stored on the node, with fallbacks in the code,
 * and OnDestroy ends the glow and the animation.
 */
#include "modes/explore/views/fly_slot_machine_grid.h"

#include <stdexcept>

#include "core/game_app.h"
#include "core/serializable_data.h"
#include "engine/anim/tween.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/render/particles.h"
#include "engine/widgets/image.h"
#include "modes/explore/world/explore_bg.h"
#include "services/resources/resources_service.h"
#include "tables/Explore.h"
#include "util/node_extensions.h"
#include "util/sprite_loading.h"

namespace thornvale {
namespace {

constexpr const char* kQualityNames[] = {"white", "green", "blue", "purple", "orange", "red"};

// Turns a quality into the last part of the glow's path: 2 gives "blue". A quality outside 0 to 5
// gives its number, so 7 becomes "7" rather than reading past the table.
std::string QualityName(int quality) {
  return quality >= 0 && quality < 6 ? kQualityNames[quality] : std::to_string(quality);
}

}  // namespace

void FlySlotMachineGrid::FindParts() {
  // The icon doubles as the mark that the parts were already looked up, so both Init forms can
  // call this freely.
  if (_iconImg) return;
  _bgImg = Find<Image>("Root/Bg");
  _iconImg = Find<Image>("Root/Icon");
  _particleRoot = Find("Root/ParticleRoot");
}

// Gives the number stored on this node under `key`, or `fallback` when there is none.
float FlySlotMachineGrid::Tuning(const char* key, float fallback) const {
  return SerializableData::GetFloat(GetNode(), key, fallback);
}

void FlySlotMachineGrid::Init(Ref<Explore_Grid> gridData, const std::string& imageUrl) {
  FindParts();
  if (!gridData) throw std::invalid_argument("grid Data is null.");
  QualityEx::LoadExploreGridBgFromQuality(gridData->GridQuality, _bgImg);
  // An empty url means the row's own icon.
  LoadSprite(_iconImg, imageUrl.empty() ? gridData->Icon : imageUrl, true);
  CreateParticle(gridData->GridQuality);
}

void FlySlotMachineGrid::Init(const std::string& imageUrl) {
  FindParts();
  if (_bgImg) _bgImg->GetNode()->SetActive(false);
  LoadSprite(_iconImg, imageUrl, true);
  // Reads the same key and fallback as Move, so a bare icon has the width and height of one that
  // has finished its flight.
  const float rest = Tuning("SmallScale", 0.7f);
  GetNode()->SetLocalScale(Vec3{rest, rest, 0});
}

void FlySlotMachineGrid::CreateParticle(int quality) {
  _particle = LoadExploreGridRewardParticleFromQuality(quality, _particleRoot);
  _particle->SetLocalPosition({0, 0, 0});
  _particle->SetLocalAngles({0, 0, 0});
  // Inactive particle systems are included, so parts of the glow that are switched off in the
  // prefab are told to play too.
  for (const Handle<Particles>& glow : _particle->GetAllInChildren<Particles>(Include::Inactive))
    glow->Play();
  // The glow takes over the layer of this icon instead of keeping the one its prefab was saved
  // with.
  SetLayer(_particle, GetNode()->layer);
}

Handle<Node> FlySlotMachineGrid::LoadExploreGridRewardParticleFromQuality(
    int quality, const Handle<Node>& parent) {
  // Quality 3 loads "Prefab/Effect/uitx_tanxian_purple". A path that yields no asset throws, with
  // the path in the message.
  const std::string path = Format(EXPLORE_GRID_REWARD_PARTICLE_PATH, QualityName(quality));
  const auto asset = GameApp::Resolve<IResourcesService>()->LoadAsset<Node>(path);
  if (!asset) throw std::runtime_error("load explore grid particle error. path:" + path);
  return Instantiate(Handle<Node>(asset), parent);
}

// Pops up, settles, flies in while shrinking to rest, then its frame fades.
void FlySlotMachineGrid::Move(Vec2 position) {
  const float big = Tuning("TargetScale", 1.1f);
  const float bigTime = Tuning("BigTime", 0.5f);
  const float smallTime = Tuning("SmallTime", 0.5f);
  const float moveTime = Tuning("MoveTime", 1);
  const float rest = Tuning("SmallScale", 0.7f);
  const Handle<Node> node = GetNode();
  // With the fallback times, the icon grows until 0.5 s, is back to normal size at 1 s, flies
  // until 2 s and loses its frame by 2.5 s. The shrink is inserted at bigTime + smallTime, the
  // moment the flight starts, and lasts as long as it does; appended, it would begin after the
  // landing.
  _sequence = TweenSequence(node)
                  ->Append(TweenScale(node, Vec3{big, big, 1}, bigTime))
                  ->Append(TweenScale(node, Vec3{1, 1, 1}, smallTime))
                  ->Append(TweenLocalMove(node, {position.x, position.y, 0}, moveTime))
                  ->Insert(bigTime + smallTime, TweenScale(node, Vec3{rest, rest, 1}, moveTime))
                  ->Append(TweenFade(_bgImg, 0, 0.5f));
}

void FlySlotMachineGrid::OnDestroy() {
  // Both may be empty: a bare icon has no glow, and one that was not moved has no sequence.
  if (_particle) _particle->Destroy();
  if (_sequence) _sequence->Kill();
}

}  // namespace thornvale
