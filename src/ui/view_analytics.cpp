/*
 * Builds a view's analytics record from its key and table row, then hands it to the SDK service.
 */
#include "ui/view_analytics.h"

#include "core/game.h"
#include "services/platform/sdk_service.h"
#include "tables/AssetsUtil.h"

namespace thornvale {

template <class Record>
void ReportView(const std::string& key) {
  Record record;
  record.view_key = key;
  // A key without a row is still reported, with only view_key set.
  if (const auto row = AssetsUtil_Ui::Get(key)) {
    record.view_name = row->Describe;
    record.view_layer = row->ViewLayer;
  }
  Game::Sdk()->AnalyticsTrigger(record);
}

template void ReportView<AE_Open_View>(const std::string& key);
template void ReportView<AE_Close_View>(const std::string& key);

}  // namespace thornvale
