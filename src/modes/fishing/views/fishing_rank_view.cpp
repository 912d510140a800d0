/*
 * Shows the players ranked by the size of one fish, from a reply that is already at hand when the
 * popup opens. The view sets the title and passes the reply to the list component, which keeps the
 * rows and finds the player's own among them. The recycling list then asks for cells by index, and
 * each request also moves or hides the pinned copy of the player's row. The rows and the fish id
 * must be stored before the list is shown, since both kinds of row are filled from them.
 */
#include "modes/fishing/views/fishing_rank_view.h"

#include <algorithm>
#include <string>

#include "activities/ranking/views/rank_row_parts.h"
#include "engine/widgets/recycling_list.h"
#include "modes/fishing/views/fishing_result_views.h"
#include "player/user_data_module.h"
#include "protos/player_records.h"
#include "protos/ranking.h"
#include "tables/Fishing.h"
#include "ui/view_kit.h"
#include "util/text_extensions.h"

namespace thornvale {
namespace {

int64_t OwnId() { return Injected<IUserDataModule>()->UiD; }

}  // namespace

// Fills list cells and the pinned row alike. A cell may have shown another player before, so the
// own-row sign is set both ways and not just switched on.
void FishingRankItem::SetData(const Ref<protos::PersonBean>& person, int fishId) {
  SelfSetActive(Find("SelfSign"), person->userId == OwnId());
  RankRow::ShowHead(Find<Image>("mask/headIcon"), Find<Image>("headBg"), person->userHeadPhoto,
                    person->userHeadFrame);
  SetContent(Find<Text>("lvText"), std::to_string(person->level));
  SetContent(Find<Text>("nameText"), person->userName);
  SetContent(Find<Text>("index"), std::to_string(person->ranking));
  SetContent(Find<Text>("lengthText"), Game::Localize("Fishing_whole_reward_length") + ": " +
                                           FishSizeText(fishId, person->totalNumber));
}

void FishingRankItem::Dispose() {
  for (const char* image : {"BG", "rankIcon", "mask/headIcon", "headBg"}) {
    if (const auto found = Find<Image>(image)) found->sprite = nullptr;
  }
}

void FishingRankItemEnScroll::Awake() {
  baseObject::Awake();
  scroller = Get<RecyclingList>();
}

void FishingRankItemEnScroll::StartShow(const Ref<protos::GetGroupPerson_S>& reply) {
  datas = reply->person;
  fishid = reply->instanceId;
  scroller->Scroll()->StartPast({});
  SetSelfData();
  scroller->Show(static_cast<int>(datas.size()), {this, &FishingRankItemEnScroll::GetCellView});
}

// Without a row of the player's the pinned row keeps what it showed.
void FishingRankItemEnScroll::SetSelfData() {
  // The index is the place in the list, counted from 0, and not the rank the server sent.
  // RefreshSelf compares it with cell indices.
  const auto own =
      std::ranges::find_if(datas, [](const auto& person) { return person->userId == OwnId(); });
  if (own == datas.end()) return;
  selfIndex = static_cast<int>(own - datas.begin());
  if (selfitem) selfitem->GetOrAdd<FishingRankItem>()->SetData(*own, fishid);
}

void FishingRankItemEnScroll::GetCellView(Handle<Node> cell, int dataIndex) {
  cell->GetOrAdd<FishingRankItem>()->SetData(datas.at(dataIndex), fishid);
  RefreshSelf(dataIndex);
}

// With the player's row at index 12, a request for cell 18 or later pins the copy at topPos and
// one for cell 6 or earlier at downPos. Cell 12 itself hides the copy, and the others from 7 to 17
// leave it as it was.
void FishingRankItemEnScroll::RefreshSelf(int dataIndex) {
  if (!selfitem || selfIndex < 0) return;
  if (dataIndex == selfIndex) {
    selfitem->SetActive(false);
  } else if (dataIndex > selfIndex + kPinDistance) {
    selfitem->SetActive(true);
    selfitem->SetPosition(topPos->Position());
  } else if (dataIndex < selfIndex - kPinDistance) {
    selfitem->SetActive(true);
    selfitem->SetPosition(downPos->Position());
  } else {
    return;
  }
  // Pinned at the top, the row stands over no row of the list.
  const bool atTop = selfitem->ActiveSelf() && dataIndex > selfIndex;
  scroller->Scroll()->StartPast(atTop ? selfitem : Handle<Node>{});
}

void FishingRankView::InitUI() {
  OnClick("closeBtn", {this, [this] { CloseView(); }});
}

void FishingRankView::onOpen(const Payload& arg) {
  const auto reply = arg.GetOr<Ref<protos::GetGroupPerson_S>>({});
  // Without a reply there is nothing to rank, so the view closes at once. A fish missing from the
  // table costs only the title.
  if (!reply) return CloseView();
  const auto fish = Fishing_Fish::Get(reply->instanceId);
  SetContent(Find<Text>("titleText"), fish ? Game::Localize(fish->rank) : "");
  Find<FishingRankItemEnScroll>("Scroll")->StartShow(reply);
}

}  // namespace thornvale
