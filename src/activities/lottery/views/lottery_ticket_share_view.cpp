/*
 * Fills the share card from the table row of the current board's group, taking the board from the
 * lottery module at each opening. It sends no request and changes nothing in the module.
 */
#include "activities/lottery/views/lottery_ticket_share_view.h"

#include "activities/lottery/lottery_ticket_data.h"
#include "core/time_util.h"
#include "protos/lottery_ticket.h"
#include "tables/LotteryTicket.h"
#include "ui/view_kit.h"

namespace thornvale {

void LotteryTicketShareView::InitUI() {
  OnClick("closeBtn", {this, [] { CloseView("LotteryTicketShareView"); }});
}

void LotteryTicketShareView::onOpen(const Payload&) {
  // Items of an earlier opening go before a new background is added.
  ClearItem();
  opentime = TimeUtil::GetServerSeconds();
  const auto bean = Injected<ILotteryTicketDataImpl>()->GetTicketBean(0);
  const auto row = bean ? LotteryTicket_Data::Get(bean->groupId) : nullptr;
  // Without a board or its table row the card opens with no background added and its title
  // untouched.
  if (!row) return;
  AddItem(std::string(kPrefabPath) + row->shareBg, GetDict("shareBgRoot"));
  Find<Text>("tileText")->SetText(Game::Localize(row->shareTileKey));
}

void LotteryTicketShareView::subscribeEvents(EventSystem&) {
  BindEvent(LocalMessageType::ACTIVITY_BattlePass_REMOVE,
            {this, [](const EventObject&) { CloseView("LotteryTicketShareView"); }});
}

}  // namespace thornvale
