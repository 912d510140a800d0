/*
 * Holds one of three load states, starting as unloaded. A setter may move it from any state to any
 * other, and exactly one query is true at a time.
 */
#pragma once

namespace thornvale {

// How far something has loaded.
class LoadMark {
 public:
  bool IsUnloaded() const { return loadMark == UNLOADED; }
  bool IsLoading() const { return loadMark == LOADING; }
  bool IsLoaded() const { return loadMark == LOADED; }
  void SetUnloaded() { loadMark = UNLOADED; }
  void SetLoading() { loadMark = LOADING; }
  void SetLoaded() { loadMark = LOADED; }

 private:
  enum { UNLOADED, LOADING, LOADED } loadMark = UNLOADED;
};

}  // namespace thornvale
