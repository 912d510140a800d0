#include "config/client_tables.h"

#include "engine/base/run_local.h"

namespace thornvale {
namespace {

struct Tables {
  LocalModelManager manager{std::filesystem::read_symlink("/proc/self/exe").parent_path() /
                            "packed"};
};

engine::RunLocal<Tables> tables;

}  // namespace

LocalModelManager& ClientTables() { return tables->manager; }

}  // namespace thornvale
