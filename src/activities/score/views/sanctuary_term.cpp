/*
 * Draws one way to earn score into a task cell: a picture chosen by the term's kind and a
 * localized text filled with its cost and gain numbers.
 */
#include "activities/score/views/sanctuary_term.h"

#include "core/game.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "tables/ElvesSanctuary.h"
#include "ui/common/asset_icons.h"

namespace thornvale {
namespace {

constexpr char kBuildTaskIcon[] = "Atlas/AccountTaskIcon%AccountTaskIcon.task_icon_jianzao";
constexpr char kPlantTaskIcon[] = "Atlas/AccountTaskIcon%AccountTaskIcon.task_icon_zhongzhi";
// The kinds of way to earn score.
constexpr int kSpendCurrency = 1;
constexpr int kBuild = 2;
constexpr int kPlant = 3;
constexpr int kGetItem = 4;

}  // namespace

void ShowSanctuaryTerm(Handle<engine::Image> icon, Handle<engine::Text> text,
                       const ElvesSanctuary_Term& term) {
  switch (term.GetType) {
    // CostId is read by kind: here it is cast to a CurrencyType, while kGetItem passes it on
    // uncast to pick another LoadSprite overload.
    case kSpendCurrency:
      LoadSprite(icon, static_cast<CurrencyType>(term.CostId));
      break;
    case kBuild:
      LoadSprite(icon, kBuildTaskIcon);
      break;
    case kPlant:
      LoadSprite(icon, kPlantTaskIcon);
      break;
    case kGetItem:
      LoadSprite(icon, term.CostId);
      break;
    // An unlisted kind leaves the cell's picture as it was, and the text below is still set.
    default:
      break;
  }
  text->SetText(Game::Localize(term.Title, term.CostNum, term.GetNum));
}

}  // namespace thornvale
