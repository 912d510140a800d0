#pragma once

#include <string>

#include "ui/view_records.h"

namespace thornvale {

// Sends AE_Open_View or AE_Close_View for a view.
template <class Record>
void ReportView(const std::string& key);

extern template void ReportView<AE_Open_View>(const std::string& key);
extern template void ReportView<AE_Close_View>(const std::string& key);

}  // namespace thornvale
