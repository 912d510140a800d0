/*
 * Fills a popup with the texts of one building's table row and, when its close button is pressed,
 * starts the dialog that the row names.
 */
#include "buildings/skins/views/building_book_view.h"

#include <stdexcept>

#include "engine/base/parse.h"
#include "guide/work_flow_service.h"
#include "tables/BuildingLock.h"
#include "ui/view_kit.h"

namespace thornvale {

constexpr char kView[] = "BuildingBookView";

void BuildingBookView::OpenBook(int cid) {
  // A building without a row opens nothing, so callers need not check first.
  if (const auto row = BuildingLock_book::Get(cid)) OpenView(kView, row);
}

void BuildingBookView::InitUI() { OnClick("closeButton", {this, &BuildingBookView::OnClose}); }

void BuildingBookView::onOpen(const Payload& arg) {
  if (!arg.Is<Ref<BuildingLock_book>>())
    throw std::invalid_argument("BuildingBookView needs its row");
  // Kept beyond this call because OnClose reads dialogId from it.
  mBuildingLock_book = arg.Get<Ref<BuildingLock_book>>();
  SetContent(Find<Text>("TileText"), Game::Localize(mBuildingLock_book->bookTile));
  SetContent(Find<Text>("ContentText1"), Game::Localize(mBuildingLock_book->bookContent1));
  SetContent(Find<Text>("ContentText2"), Game::Localize(mBuildingLock_book->bookContent2));
}

// Only the close button goes on to the building's story.
void BuildingBookView::OnClose() {
  Game::UI()->CloseView(kView);
  // dialogId is text: if it does not parse, or is zero or less, no dialog follows.
  const auto dialog = TryParseInt(mBuildingLock_book->dialogId);
  if (dialog && *dialog > 0) Injected<IWorkFlowService>()->ForkDialog(*dialog, [] {});
}

}  // namespace thornvale
