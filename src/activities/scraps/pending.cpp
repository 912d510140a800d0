#include "activities/scraps/scraps_data.h"
#include "core/class_registry.h"

namespace thornvale {
namespace {

struct PendingScrapsDataImpl : RefCounted, IScrapsDataImpl {
  Ref<ScrapsPaperData> GetPaperData(int) const override { return nullptr; }
  bool IsOpen(int) const override { return false; }
  bool IsDouble(int) const override { return false; }
};

}  // namespace

void RegisterPendingScraps(ClassRegistry& registry) {
  registry.AddNeutral<PendingScrapsDataImpl, IScrapsDataImpl>();
}

}  // namespace thornvale
