#pragma once

#include <string>

#include "core/game.h"
#include "sdk/sdk_service.h"
#include "tables/AssetsUtil.h"
#include "ui/view_records.h"

namespace thornvale {

// Sends AE_Open_View or AE_Close_View for a view.
template <class Record>
void ReportView(const std::string& key) {
  Record record;
  record.view_key = key;
  if (const auto row = AssetsUtil_Ui::Get(key)) {
    record.view_name = row->Describe;
    record.view_layer = row->ViewLayer;
  }
  Game::Sdk()->AnalyticsTrigger(record);
}

}  // namespace thornvale
