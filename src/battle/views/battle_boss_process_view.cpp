/*
 * Draws a chain of up to ten boss heads and, in a second popup, the details of one boss. On
 * opening, the payload becomes a list of bosses, and each of the ten positions is then rated by
 * StateOf and drawn by DrawHead on a head cloned from a hidden template. Positions count from 1,
 * which matches both the number at the end of the node names and the building's current level.
 * Heads stay on their holders between openings, so drawing sets every state again instead of
 * assuming a fresh head.
 */
#include "battle/views/battle_boss_process_view.h"

#include "battle/battle_boss_selected_data_module.h"
#include "battle/boss_cfg.h"
#include "buildings/building_battle_model.h"
#include "core/game.h"
#include "core/game_app.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "engine/widgets/image.h"
#include "tables/BallonDuplicate.h"
#include "tables/Boss.h"
#include "ui/view_kit.h"
#include "util/sprite_loading.h"
#include "util/widget_extensions.h"

namespace thornvale {
namespace {

constexpr char kHead[] = "HeadSample";
constexpr char kNoHead[] = "HeadSampleNone";
constexpr char kHatSprite[] = "icon_BOSS_0";

// Side lengths of the squares that DrawHead sets. A boss with a BossType below 1 takes kOrdinary,
// the others kBig.
struct HeadSizes {
  float portrait;
  float frame;
  float pass;
};
constexpr HeadSizes kOrdinary{140, 160, 72};
constexpr HeadSizes kBig{155, 180, 81};

void Square(const Handle<Node>& node, float side) {
  if (node) node->SetSize({side, side});
}

Ref<BattleBossSelectedDataModule> Team() {
  return GameApp::Resolve<BattleBossSelectedDataModule>();
}

}  // namespace

void BattleBossProcessView::InitUI() {
  OnClick("BtnClose", {this, [] { CloseView("BattleBossProcessView"); }});
  OnClick("CloseBG", {this, [] { CloseView("BattleBossProcessView"); }});
  SelfSetActive(Find(kHead), false);
  SelfSetActive(Find(kNoHead), false);
}

void BattleBossProcessView::onOpen(const Payload& arg) {
  _data = arg.As<BattleBossProcessData>();
  if (!_model) _model = Team();
  // Without a payload _data is null and the list stays empty. Every position then rates as None,
  // and both StateOf and DrawHead return before they would read _data.
  const auto bosses = _data ? Bosses() : std::vector<Ref<Boss_Boss>>{};
  // All ten positions are redrawn even for a short chain: with three bosses, 4 to 10 receive null
  // and show the empty head, which also wipes what a longer chain left there.
  for (int node = 1; node <= kMostHeads; ++node)
    RefreshNode(node, node <= std::ssize(bosses) ? bosses[node - 1] : nullptr);
}

std::vector<Ref<Boss_Boss>> BattleBossProcessView::Bosses() const {
  std::vector<std::string> ids;
  if (_data->tp == CConst::BattleBossType::Building) {
    if (_data->model) ids = _data->model->bossLevelList;
  } else if (const auto task = BallonDuplicate_Boss::Get(_data->curBossId)) {
    // For a balloon task curBossId is the key of a task row, not of a boss; the row lists the boss
    // ids, as in "11|12|13".
    ids = Split(task->Boss, '|', EmptyParts::kSkip);
  }
  std::vector<Ref<Boss_Boss>> bosses;
  for (const std::string& id : ids) {
    const auto parsed = TryParseInt(id);
    // An unreadable or unknown id keeps its place as null, so later bosses keep their numbers:
    // "11|x|13" leaves position 2 empty and 13 at position 3.
    bosses.push_back(parsed ? BossCfg::Instance().Get(*parsed) : nullptr);
  }
  return bosses;
}

void BattleBossProcessView::RefreshNode(int node, const Ref<Boss_Boss>& boss) {
  const std::string number = std::to_string(node);
  SelfSetActive(Find("LineTeam" + number), true);
  SelfSetActive(Find("HeadTime" + number), true);
  if (const Handle<Node> line = Find("Line" + number); line && line->ChildCount() > 0)
    SelfSetActive(line->Child(0), static_cast<bool>(boss));
  const Handle<Node> holder = Find("HeadNode" + number);
  if (!holder) return;
  SelfSetActive(holder, true);
  DrawHead(holder, boss, StateOf(node, boss));
}

// With a current level of 3, positions 1 and 2 are Pass, 3 is UnLock and 4 onwards Lock. Outside a
// building there is no level to compare with, so every boss is UnLock.
BattleBossProcessView::LockState BattleBossProcessView::StateOf(int node,
                                                                const Ref<Boss_Boss>& boss) const {
  if (!boss) return LockState::None;
  if (_data->tp != CConst::BattleBossType::Building || !_data->model) return LockState::UnLock;
  const int current = _data->model->GetCurrentLevel();
  if (node < current) return LockState::Pass;
  return node == current ? LockState::UnLock : LockState::Lock;
}

// The holder's head of that kind, made from its template the first time; the other kind hides.
Handle<Node> BattleBossProcessView::ShownHead(const Handle<Node>& holder, const char* kind) {
  // Compares the text, not the pointers, so a caller need not pass the very constant.
  const char* other = std::string_view(kind) == kHead ? kNoHead : kHead;
  SelfSetActive(holder->Find(other), false);
  Handle<Node> head = holder->Find(kind);
  if (!head) {
    head = Instantiate(Find(kind), holder);
    // The clone takes the template's exact name so that the search above finds it at the next
    // opening; otherwise each opening would add another head.
    head->name = kind;
    head->SetLocalPosition(Vec3(0));
    head->SetLocalScale(1);
  }
  // Needed for a new clone as well, since InitUI has hidden the template it is copied from.
  SelfSetActive(head, true);
  return head;
}

void BattleBossProcessView::DrawHead(const Handle<Node>& holder, const Ref<Boss_Boss>& boss,
                                     LockState state) {
  if (state == LockState::None) {
    ShownHead(holder, kNoHead);
    return;
  }
  const Handle<Node> head = ShownHead(holder, kHead);
  const Handle<Image> portrait = head->Find<Image>("HeadBG/HeadIcon");
  LoadSprite(portrait, _model->GetIcon4Boss(boss->ID));
  // Set in both directions, because a reused head may still be gray from a time when it was
  // locked.
  SetGray(portrait, state == LockState::Lock);
  const HeadSizes& sizes = boss->BossType < 1 ? kOrdinary : kBig;
  Square(portrait ? portrait->GetNode() : nullptr, sizes.portrait);
  Square(head->Find("HeadBG"), sizes.frame);
  Square(head->Find("HeadBlank"), sizes.frame);
  Square(head->Find("HeadBG/passNode/passIcon"), sizes.pass);
  SelfSetActive(head->Find("HeadBG/passNode"), state == LockState::Pass);
  SelfSetActive(head->Find("HeadBG/lock"), state == LockState::Lock);
  // The one to fight now carries the mark.
  SelfSetActive(head->Find("nowText"),
                state == LockState::UnLock && _data->tp == CConst::BattleBossType::Building);
  const Handle<Image> hat = head->Find<Image>("hat");
  SelfSetActive(hat ? hat->GetNode() : nullptr, boss->BossType > 0);
  // The type completes the sprite's name: type 2 loads "icon_BOSS_02". Type 0 has no hat, and its
  // node was hidden just above.
  if (boss->BossType > 0) LoadSprite(hat, kHatSprite + std::to_string(boss->BossType));
}

void BattleBossInfoTip::InitUI() {
  OnClick("BtnClose", {this, [this] { CloseView(); }});
  OnClick("CloseBG", {this, [this] { CloseView(); }});
}

void BattleBossInfoTip::onOpen(const Payload& arg) {
  const auto boss = BossCfg::Instance().Get(arg.GetOr<int>());
  // The tip is pooled: a boss it does not know shows no name at all rather than the last one's.
  SetContent(Find<Text>("MainTitle"), boss ? Game::Localize(boss->BossName) : "");
  SetContent(Find<Text>("TextContent"), boss ? Game::Localize(boss->Desc) : "");
  if (!boss) {
    Find<Image>("HeadIcon")->sprite = nullptr;
    return;
  }
  LoadSprite(Find<Image>("HeadIcon"), Team()->GetIcon4Boss(boss->ID));
}

}  // namespace thornvale
