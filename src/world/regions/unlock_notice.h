#pragma once

namespace thornvale {

// Opens the notice of what the locked building `cid` will bring and the level that it needs, when
// the notice table has a row for it. False, and nothing opens, when it has none: the caller then
// says so in its own way.
bool OpenUnlockNotice(int level, int cid);

}  // namespace thornvale
