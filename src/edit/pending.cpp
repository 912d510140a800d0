#include "edit/dialog_edit.h"

namespace thornvale {

// The catalogue's cells are not written yet: the catalogue lists nothing.
void dialog_edit::AddCatalogueCell(const Ref<Ground_tile>&, Handle<Node>) {}

}  // namespace thornvale
