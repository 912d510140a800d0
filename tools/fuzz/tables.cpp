// Reads the input as the files of a table with a number key and of one with a text key.

#include <cstdlib>

#include "config/rows/local_model_manager.h"
#include "config/rows/table_source.h"
#include "engine/base/log.h"
#include "tables/AssetsUtil.h"

namespace {

using namespace thornvale;

// Has one column of each of four types, so a single input can reach the parsing of them all. The
// int32_t returned by GetBeanKey makes this the table with the number key.
struct EveryColumnType final : LocalBean {
  static constexpr std::string_view data_file = "EveryColumnType";
  int32_t id = 0;
  std::string text;
  int64_t big = 0;
  float ratio = 0;

  int32_t GetBeanKey() const { return id; }
  void Fields(auto& visit) {
    visit("id", id);
    visit("text", text);
    visit("big", big);
    visit("ratio", ratio);
  }
};

// Gives the same bytes whatever table is asked for, so each input is tried as both tables. It
// keeps a view, not a copy: the input must outlive the source.
class InputSource : public TableSource {
 public:
  explicit InputSource(std::span<const uint8_t> input) : _input(input) {}

  std::optional<int> AbVersion() override { return 0; }
  std::vector<uint8_t> Load(const std::string&) override { return {_input.begin(), _input.end()}; }

 private:
  std::span<const uint8_t> _input;
};

// Every row that All lists must be found by its own key. Only presence is checked, so rows sharing
// a key pass if Get finds one of them.
template <class Row>
void FindEveryRow(LocalModelManager& tables) {
  for (const auto& row : tables.All<Row>()) {
    if (!tables.Get<Row>(row->GetBeanKey())) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::SetConsoleLogLevel(engine::LogKind::kException);
  LocalModelManager tables(std::make_unique<InputSource>(std::span(data, size)));
  FindEveryRow<EveryColumnType>(tables);
  FindEveryRow<AssetsUtil_Ui>(tables);
  return 0;
}
