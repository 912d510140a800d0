/*
 * Builds the store's argument from a Common_items row; without the row both id lists stay empty.
 */
#include "heroes/role_list_view_param.h"

#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "tables/Common.h"
#include "tables/GiftBag.h"

namespace thornvale {

RoleLisrViewParam::RoleLisrViewParam(int selecItemid, int commonItemId) : selecItemid(selecItemid) {
  const auto row = Common_items::Get(commonItemId);
  if (!row) return;
  skinIds = row->value;
  for (const std::string& id : Split(skinIds, '|', EmptyParts::kSkip)) {
    const auto package = GiftBag_Package::Get(TryParseInt(id).value_or(0));
    // An unknown package still adds "0|", which keeps the two lists in step: "7|9" with only 9
    // known, at purchase 31, gives "0|31|".
    purchaseIds += std::to_string(package ? package->purchase_id : 0) + "|";
  }
}

}  // namespace thornvale
