/*
 * Copies log messages to a file and to a label on the screen. OutDebug only queues inside the log
 * call and leaves the file to WritePending, while ConsoleToScreen keeps the latest lines and
 * gathers them even before its label exists. Both sit on one node that is kept across scenes.
 */
#include "devtools/debug_console.h"

#include <algorithm>
#include <fstream>

#include "core/file_manager.h"
#include "core/game.h"
#include "engine/scene/node.h"
#include "ui/ui_service.h"
#include "ui/view_layer.h"

namespace thornvale {

namespace fs = std::filesystem;
using engine::LogKind;
using engine::LogListeners;

void DebugConsole::Start() {
  const Handle<Node> node = Node::Create("[Debug Console]");
  node->KeepAcrossScenes();
  node->Add<OutDebug>()->outpath = FilePathDef::m_outDebugPath();
  node->Add<ConsoleToScreen>();
}

void OutDebug::Start() {
  // Errors do not stop the start: an old file that cannot be removed is simply added to.
  std::error_code ignored;
  fs::remove(outpath, ignored);
  fs::create_directories(outpath.parent_path(), ignored);
  LogListeners().Add({this, &OutDebug::HandleLog});
}

void OutDebug::OnDestroy() { LogListeners().RemoveAll(this); }

// Called from inside the log: it must never log itself.
void OutDebug::HandleLog(LogKind, std::string_view logString) {
  // With the file unwritable, the oldest messages give way, so the queue stays bounded.
  if (mWriteTxt.size() >= kMostPending) mWriteTxt.pop_front();
  mWriteTxt.emplace_back(logString);
}

void OutDebug::WritePending() {
  while (!mWriteTxt.empty()) {
    std::ofstream file(outpath, std::ios::app | std::ios::binary);
    file << mWriteTxt.front() << '\n';
    // Closing flushes, so a failed write shows before the message leaves the queue.
    file.close();
    if (!file) return;  // Tried again in the next frame.
    mWriteTxt.pop_front();
  }
}

void ConsoleToScreen::OnEnable() { LogListeners().Add({this, &ConsoleToScreen::Log}); }

void ConsoleToScreen::OnDisable() { LogListeners().Remove({this, &ConsoleToScreen::Log}); }

void ConsoleToScreen::Log(LogKind, std::string_view logString) {
  size_t start = 0;
  while (true) {
    const size_t end = logString.find('\n', start);
    AddLine(logString.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  // Runs after the split, so maxLines counts pieces, not messages.
  if (_lines.size() > maxLines) _lines.erase(_lines.begin(), _lines.end() - maxLines);
  _logStr.clear();
  for (const std::string& line : _lines) {
    if (!_logStr.empty()) _logStr += '\n';
    _logStr += line;
  }
  ShowText();
}

// A long line becomes pieces of maxLineLength characters, the last holding the rest.
void ConsoleToScreen::AddLine(std::string_view line) {
  // Runs at least once, so an empty line is kept. If maxLineLength were 100, a line of 250 would
  // give 100, 100 and 50.
  do {
    _lines.emplace_back(line.substr(0, maxLineLength));
    line.remove_prefix(std::min(line.size(), maxLineLength));
  } while (!line.empty());
}

// The label waits for the view layers, which come after the launch's first steps.
void ConsoleToScreen::Update() {
  if (_label) return;
  const Ref<IUIService> ui = Game::UI();
  const Handle<Node> top = ui ? ui->GetLayerNode(ViewLayer::Blocker) : Handle<Node>();
  if (!top) return;
  const Handle<Node> node = Node::CreateRect("ConsoleToScreen", top);
  constexpr float kWidth = 1200, kHeight = 800;
  // A box of 800 by 370, set 10 from the left and top of a 1200 by 800 space: its bottom lies at 1
  // - 380 / 800 = 0.525.
  node->SetAnchors({10 / kWidth, 1 - (10 + 370) / kHeight},
                   {(10 + 800) / kWidth, 1 - 10 / kHeight});
  node->SetSizeDelta({0, 0});
  _label = node->Add<engine::Text>();
  _label->align = {0, 1};
  _label->shrink = false;
  _label->truncate = true;
  _label->richText = false;
  // The font size counts in the reference space too.
  const float scale = top->Size().y / kHeight;
  // On a layer 1600 high the scale is 2, so a size of 10 is set as 20.
  _label->SetFontSize(static_cast<float>(std::max(10, fontSize)) * scale);
  // Shows what was logged before the label existed.
  ShowText();
}

void ConsoleToScreen::ShowText() {
  if (_label) _label->SetText(_logStr);
}

}  // namespace thornvale
