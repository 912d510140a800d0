#pragma once

#include <string>
#include <vector>

// What the labels of the open views show: a player reads texts, never the ids of the text tables,
// a placeholder left to fill, or nothing where the view's template has a text.
namespace thornvale::text_check {

// One line for each visible label of an open view that shows a text id, an unfilled "{0}", or
// nothing where its template had a text: "VIEW/PATH: what it shows".
std::vector<std::string> FaultyLabels();

}  // namespace thornvale::text_check
