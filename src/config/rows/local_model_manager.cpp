/*
 * Creates and loads each table on first request, then returns that same object. Tables are held by
 * pointer, so references to them stay valid as the map grows.
 */
#include "config/rows/local_model_manager.h"

#include "config/rows/table_source.h"

namespace thornvale {

LocalModelManager::LocalModelManager(std::unique_ptr<TableSource> source)
    : _source(std::move(source)) {}

LocalModelManager::LocalModelManager(const std::filesystem::path& folder)
    : LocalModelManager(std::make_unique<FolderTableSource>(folder)) {}

LocalModelManager::~LocalModelManager() = default;

TableLoader& LocalModelManager::FindOrLoad(const void* identity, Factory create) {
  // The identity is the address of the row class's data_file, so no name is compared.
  if (const auto known = _tables.find(identity); known != _tables.end()) return *known->second;
  std::unique_ptr<TableLoader> table = create(*_source);
  table->initialise();
  return *_tables.emplace(identity, std::move(table)).first->second;
}

}  // namespace thornvale
