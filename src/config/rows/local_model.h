#pragma once

#include <map>
#include <optional>
#include <unordered_map>
#include <utility>

#include "config/rows/local_bean.h"
#include "config/rows/row_reader.h"

namespace thornvale {

class TableSource;

// The part of a table that does not depend on its row class: choosing and reading its files, the
// key index, and reading again when the player's A/B version has changed.
class TableLoader {
 public:
  TableLoader(TableSource& source, std::string_view name);
  virtual ~TableLoader();

  // Reads the main file and then the common one. Errors are logged; rows read before one stay.
  void initialise();

 protected:
  // Of several rows with one key, the last indexed is found.
  void Index(int32_t key, size_t position);
  void Index(std::string_view key, size_t position);
  std::optional<size_t> Find(int32_t key);
  std::optional<size_t> Find(std::string_view key);
  void PrepareToList();

 private:
  virtual void ClearRows() = 0;
  virtual void ReadRow(RowReader& reader) = 0;

  bool ReloadIfOutdated();
  void ReadFromFile(const std::string& path);

  TableSource& _source;
  std::string_view _name;
  int _abVersion = 0;
  std::unordered_map<int32_t, size_t> _byNumber;
  std::map<std::string, size_t, std::less<>> _byText;
};

template <class T>
using KeyOf = decltype(std::declval<T>().GetBeanKey());

// The table whose row class is T.
template <class T>
class LocalModel final : public TableLoader {
 public:
  explicit LocalModel(TableSource& source) : TableLoader(source, T::data_file) {}

  // Null if no row has the key.
  Ref<T> GetElementById(KeyOf<T> key) {
    const std::optional<size_t> position = Find(key);
    return position ? _beans[*position] : Ref<T>();
  }

  // The table's own list, in load order: a reload refills it.
  const std::vector<Ref<T>>& GetAllElements() {
    PrepareToList();
    return _beans;
  }

 private:
  void ClearRows() override { _beans.clear(); }

  void ReadRow(RowReader& reader) override {
    auto row = engine::MakeRef<T>();
    row->Fields(reader);
    Index(row->GetBeanKey(), _beans.size());
    _beans.push_back(std::move(row));
  }

  std::vector<Ref<T>> _beans;
};

}  // namespace thornvale
