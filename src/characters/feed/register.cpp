/*
 * Registers the feeding popup, its food grid and cells, the food button and the elf's tap handler
 * with the registry that the caller passes in.
 */
#include "characters/feed/click_behaviour_show_view.h"
#include "characters/feed/farm_elf_click.h"
#include "characters/feed/views/elf_feed_grid.h"
#include "characters/feed/views/elf_feed_view.h"
#include "core/class_registry.h"

namespace thornvale {

void RegisterElfFeeding(ClassRegistry& registry) {
  registry.Add<ElfFeedView>();
  registry.Add<ElfFeedGrid>();
  registry.Add<ElfFeedScrollerView>();
  registry.Add<ClickBehaviourShowView>();
  registry.Add<FarmElf_Click>();
}

}  // namespace thornvale
