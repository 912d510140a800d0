/*
 * Steps through a configured list of item ids, keeping the position in the player's storage so
 * that it outlasts a session. The board asks for the current id when it picks its next item, and
 * NextStep moves on. Apart from that, an event sets the cell the guide points to.
 */
#include "modes/merge/merge_game_guider.h"

#include "config/common_cfg.h"
#include "core/game.h"
#include "core/storage_service.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "services/guide/guide_service.h"

namespace thornvale {
namespace {

constexpr int kFinished = -1;

std::vector<std::string> GuideItems() {
  return Split(CommonCfg::Instance().Get("MERGE_GAME_GUIDE_ITEM"), '|');
}

}  // namespace

MergeGameGuider::MergeGameGuider() {
  Game::Event().subscribeEvent(LocalMessageType::CC_MERGE_GAME_GUIDE_PLACE, this);
}

// A player with nothing stored reads 0 and so starts at the first item.
int MergeGameGuider::StoredIndex() const { return Game::Storage()->UserLoad<int>(Local_Key, 0); }

bool MergeGameGuider::IsGuide() const { return StoredIndex() != kFinished; }

int MergeGameGuider::GetGuideIndex() const { return IsGuide() ? StoredIndex() : kFinished; }

int MergeGameGuider::GetGuideItem() const {
  const std::vector<std::string> items = GuideItems();
  const int index = GetGuideIndex();
  // The 0 also stands for an entry that isn't a number.
  if (index < 0 || index >= static_cast<int>(items.size())) return 0;
  return TryParseInt(items[index]).value_or(0);
}

// A setting shortened after a step was stored ends the sequence.
void MergeGameGuider::NextStep() {
  if (!IsGuide()) return;
  const int next = StoredIndex() + 1;
  const int count = static_cast<int>(GuideItems().size());
  // With three items, step 1 stores 2 and step 2 stores -1, which ends the guide.
  Game::Storage()->UserSave(Local_Key, next < count ? next : kFinished);
}

bool MergeGameGuider::InCommonGuide() const { return Game::Guide()->HasGoingGuide(); }

// "3|4" gives the cell (3, 4, 0), while "3" and "3|4|5" give none.
std::optional<Vec3i> MergeGameGuider::ParsePlace(std::string_view text) {
  const std::vector<std::string> parts = Split(text, '|');
  if (parts.size() != 2) return std::nullopt;
  const auto x = TryParseInt(parts[0]);
  const auto y = TryParseInt(parts[1]);
  if (!x || !y) return std::nullopt;
  return Vec3i(*x, *y, 0);
}

void MergeGameGuider::handleEvent(const EventObject& event) {
  if (event.Type() != LocalMessageType::CC_MERGE_GAME_GUIDE_PLACE) return;
  // Text that doesn't parse leaves the earlier cell in place.
  if (const auto cell = ParsePlace(event.m_eventData.GetOr<std::string>())) cacheCellPos = *cell;
}

}  // namespace thornvale
