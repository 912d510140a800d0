/*
 * Turns messages into length-prefixed frames and a received stream back into messages. The reader
 * gathers bytes however they were split, and gives out a frame only once the whole of it is there.
 * Until then Next leaves the bytes untouched, so it can be called again after more are appended.
 */
#include "net/socket_frames.h"

#include <limits>
#include <stdexcept>

namespace thornvale {
namespace {

constexpr int kLengthSize = 2;
constexpr int kIdSize = 2;
constexpr int kBodyLengthSize = 4;
constexpr int kHeaderSize = kLengthSize + kIdSize + kBodyLengthSize;

// Highest byte first: 258 in two bytes becomes 1, 2. Of a negative id only the low 16 bits are
// written.
void Put(std::vector<uint8_t>& bytes, uint32_t value, int size) {
  while (size-- > 0) bytes.push_back(static_cast<uint8_t>(value >> (8 * size)));
}

uint32_t Take(const std::vector<uint8_t>& bytes, int offset, int size) {
  uint32_t value = 0;
  for (int i = 0; i < size; ++i) value = value << 8 | bytes.at(offset + i);
  return value;
}

}  // namespace

std::vector<uint8_t> WriteSocketFrame(int16_t messageId,
                                      const std::optional<std::vector<uint8_t>>& body) {
  const size_t length = body ? kHeaderSize + body->size() : kLengthSize + kIdSize;
  // The length counts the header too, so a body may have at most 32767 - 8 = 32759 bytes.
  if (length > std::numeric_limits<int16_t>::max()) {
    throw std::length_error("the message is too long for a socket frame");
  }
  std::vector<uint8_t> frame;
  Put(frame, length, kLengthSize);
  Put(frame, messageId, kIdSize);
  if (body) {
    Put(frame, body->size(), kBodyLengthSize);
    frame.insert(frame.end(), body->begin(), body->end());
  }
  return frame;
}

void SocketFrameReader::Append(std::span<const uint8_t> bytes) {
  _received.insert(_received.end(), bytes.begin(), bytes.end());
}

std::optional<SocketFrame> SocketFrameReader::Next() {
  if (std::ssize(_received) < kLengthSize) return std::nullopt;
  // Read as signed, a length of 0x8000 or more turns negative and is refused below.
  const int length = static_cast<int16_t>(Take(_received, 0, kLengthSize));
  if (length < kHeaderSize) throw std::runtime_error("a socket frame is shorter than its header");
  if (std::ssize(_received) < length) return std::nullopt;

  // In 64 bits a huge unsigned length stays positive and cannot slip under the check.
  const int64_t bodyLength = Take(_received, kLengthSize + kIdSize, kBodyLengthSize);
  if (bodyLength > length - kHeaderSize) {
    throw std::runtime_error("a socket frame is shorter than its body");
  }
  const auto body = _received.begin() + kHeaderSize;
  SocketFrame frame{static_cast<int16_t>(Take(_received, kLengthSize, kIdSize)),
                    {body, body + bodyLength}};
  // Only after the body is copied out, as erasing invalidates its iterators.
  _received.erase(_received.begin(), _received.begin() + length);
  return frame;
}

}  // namespace thornvale
