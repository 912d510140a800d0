/*
 * Fills a scroll list from the History table, each cell showing a row's description, its icon and
 * the player's number for its key.
 */
#include "player/views/history_view.h"

#include "core/game.h"
#include "engine/widgets/scroll_view.h"
#include "player/history_data_module.h"
#include "tables/History.h"
#include "ui/tip_service.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

constexpr char kItemPath[] = "Prefab/UI/Account/History/HistoryViewItem";

class HistoryViewItem : public BaseItem {
 public:
  void SetData(const Ref<History_Data>& row) {
    SetTips(Find<Text>("Describe"), row->Describe);
    LoadSprite(Find<Image>("Icon"), row->Icon);
    // Read once as the cell is filled; a tally that changes while the list is open shows at the
    // next refill.
    SetContent(Find<Text>("Number"), Injected<IHistoryDataModule>()->GetNumber(row->Key));
  }
};

}  // namespace

void HistoryView::InitUI() {
  // None of the four buttons shares anything; each only raises the same tip.
  for (const char* share : {"Fb", "Tw", "Wa", "Ins"}) {
    SetOnClickWithAudio(Find<Button>(share),
                        [] { Injected<ITipService>()->TL("share_not_unlock"); });
  }
}

void HistoryView::RefreshItems() {
  FillList<HistoryViewItem>(Find<ScrollView>("Root")->content, kItemPath, History_Data::All());
}

}  // namespace thornvale
