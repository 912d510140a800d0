#pragma once

#include <filesystem>
#include <memory>
#include <unordered_map>

#include "config/rows/local_model.h"

namespace thornvale {

// A set of config tables, each read when it is first asked for. The client has one
// (ClientTables); the sandbox and tools make their own.
class LocalModelManager {
 public:
  explicit LocalModelManager(std::unique_ptr<TableSource> source);
  // Reads from the folder that holds ExcelData/ and ExcelData_common/.
  explicit LocalModelManager(const std::filesystem::path& folder);
  ~LocalModelManager();

  template <class T>
  LocalModel<T>& Model() {
    return static_cast<LocalModel<T>&>(
        FindOrLoad(&T::data_file, [](TableSource& source) -> std::unique_ptr<TableLoader> {
          return std::unique_ptr<TableLoader>(new LocalModel<T>(source));
        }));
  }

  // Null if no row has the key.
  template <class T>
  Ref<T> Get(KeyOf<T> key) {
    return Model<T>().GetElementById(key);
  }

  template <class T>
  const std::vector<Ref<T>>& All() {
    return Model<T>().GetAllElements();
  }

 private:
  using Factory = std::unique_ptr<TableLoader> (*)(TableSource&);

  TableLoader& FindOrLoad(const void* identity, Factory create);

  std::unique_ptr<TableSource> _source;
  std::unordered_map<const void*, std::unique_ptr<TableLoader>> _tables;
};

}  // namespace thornvale
