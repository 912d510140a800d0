#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace thornvale {

// The push channel's framing: total length (16 bits), message id (16), body length (32) and body,
// all big-endian.
struct SocketFrame {
  int16_t messageId = 0;
  std::vector<uint8_t> body;
};

// Without a body the frame ends after the id. Throws when the body does not fit in a frame.
std::vector<uint8_t> WriteSocketFrame(int16_t messageId,
                                      const std::optional<std::vector<uint8_t>>& body);

// Cuts a stream of bytes into frames.
class SocketFrameReader {
 public:
  void Append(std::span<const uint8_t> bytes);
  // The next whole frame. Throws when its lengths contradict each other, as the stream is then
  // lost.
  std::optional<SocketFrame> Next();

 private:
  std::vector<uint8_t> _received;
};

}  // namespace thornvale
