/*
 * Draws one leaderboard row and lets the player visit the island of whoever holds it. Awake finds
 * the widgets once, and SetData may then run many times on the same item as the list recycles its
 * cells. The user id and name of the last row are kept for jumpClick, which checks the block list
 * before it changes the game state.
 */
#include "orders/ranking/views/ship_rank_item.h"

#include "core/client_state.h"
#include "core/game.h"
#include "core/game_app.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "launch/farm_state_param.h"
#include "orders/ranking/ship_rank_module.h"
#include "services/sound/sound_service_extension.h"
#include "social/other_build_farm_data_module.h"
#include "social/other_build_farm_state_param.h"
#include "social/other_farm_jump_button.h"
#include "ui/common/tips/tip_control_extension.h"
#include "ui/common/tips/toast_tip.h"
#include "util/node_extensions.h"
#include "util/text_extensions.h"
#include "util/widget_extensions.h"

namespace thornvale {
namespace {

constexpr const char* kScoreTitle = "score_title";
constexpr const char* kScoreDescription = "score_describe";
constexpr const char* kBlocked = "visit_prompt_block";

}  // namespace

// Switches state at once without asking about blocking; jumpClick makes that check before calling.
void VisitPlayerIsland(int64_t userId) {
  PlayNormalUIBtnSound();
  FarmStateParam param = FarmStateParam::Create(false, true);
  param.CustomData = OtherBuildFarmStateParam{
      .IsNpc = false, .NpcId = 0, .OtherUserUid = userId, .NpcType = 0, .FromMyMap = false};
  GameApp::Instance()->activeState(ClientState::STATE_OTHERUSER_BUILDFARM, param);
}

void ShipRankItem::Awake() {
  BaseItem::Awake();
  // Must come before the tip, which is attached to the _scorePos found here.
  FindWidgets();
  TipControlExtension::TipTitleAndDesc(_scorePos, TipDirection::Left, kScoreTitle,
                                       kScoreDescription, TipTrigger::Pressed, 0);
  if (JumpBtn) SetOnClick(JumpBtn, {this, [this] { _routines.Start(jumpClick()); }});
}

void ShipRankItem::FindWidgets() {
  _mineImg = Find<Image>("Choose");
  _selfImg = Find<Image>("RankItem");
  _rankIcon = Find<Image>("RankItem/Rank");
  _levelTxt = Find<Text>("RankItem/LevelAName/Level/LevelTxt");
  _nameTxt = Find<Text>("RankItem/LevelAName/NameTxt");
  _rankTxt = Find<Text>("RankItem/Rank/RankTxt");
  _upObj = Find("RankItem/State/Up");
  _downObj = Find("RankItem/State/Down");
  _noneObj = Find("RankItem/State/None");
  _upTxt = Find<Text>("RankItem/State/Up/Txt");
  _downTxt = Find<Text>("RankItem/State/Down/Txt");
  _scoreTxt = Find<Text>("RankItem/IntegralTxt");
  _scorePos = Find("RankItem/Integral");
}

void ShipRankItem::SetData(const Ref<ShipRankModule>& row, bool isMine) {
  if (!row) {
    GetNode()->SetActive(false);
    return;
  }
  ShowVisit(*row);
  SetActive(_mineImg, isMine);
  // ShipRankEnScroll::Update reads this through IsMine to notice that the cell it remembers as the
  // player's row has since been filled with another.
  _isMine = isMine;
  _userID = row->_userid();
  _name = row->_name();
  SetContent(_rankTxt, row->_rank());
  SetContent(_nameTxt, row->_name());
  // Placeholders carry user id 0; hiding the level's parent keeps their level of -1 off the
  // screen.
  const bool player = row->_userid() != 0;
  if (_levelTxt) SelfSetActive(_levelTxt->GetNode()->Parent(), player);
  if (player && _levelTxt) SetContent(_levelTxt, row->_level());
  SetContent(_scoreTxt, Format("x{0}", row->_totalSource()));
  SetState(row->_rank(), row->_lastRank());
}

// A placeholder has no level, and so no visit.
void ShipRankItem::ShowVisit(const ShipRankModule& row) {
  if (!JumpBtn) return;
  // Level 0 still counts as a player who can be visited.
  JumpBtn->GetNode()->SetActive(row._level() >= 0);
  if (const auto visit = JumpBtn->GetNode()->Get<OtherFarmJumpButton>())
    visit->SetUID(0, row._userid(), row._name(), row._level());
}

// A smaller number is a better place: from 7 to 4 shows Up with +3, from 4 to 7 shows Down with
// -3. An unchanged or unknown last place shows None.
void ShipRankItem::SetState(int rank, int lastRank) {
  // A recycled item may still show the mark of its former row.
  for (const auto& mark : {_upObj, _downObj, _noneObj}) SelfSetActive(mark, false);
  const bool known = lastRank != ShipRankModule::kNoRank;
  if (known && rank < lastRank) {
    SelfSetActive(_upObj, true);
    SetContent(_upTxt, Format("+{0}", lastRank - rank));
  } else if (known && rank > lastRank) {
    SelfSetActive(_downObj, true);
    SetContent(_downTxt, Format("-{0}", rank - lastRank));
  } else {
    SelfSetActive(_noneObj, true);
  }
}

Task<> ShipRankItem::jumpClick() {
  // Copied before the wait, because SetData may give this item another player's row before the
  // answer comes; the visit must go to the player who was clicked.
  const int64_t userId = _userID;
  const std::string name = _name;
  if (co_await Injected<IOtherBuildFarmDataModule>()->CheckInBlack(userId)) {
    ToastTip::CreateTip(Game::Localize(kBlocked, name, name));
    co_return;
  }
  VisitPlayerIsland(userId);
}

}  // namespace thornvale
