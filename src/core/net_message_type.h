#pragma once

#include <cstdint>

// The message ids of the socket's handshake: the client's, and the server's answer.
namespace thornvale::NetMessageType {

inline constexpr int16_t CG_PB_HANDSHAKE = 501;
inline constexpr int16_t GC_PB_HANDSHAKE = 502;

}  // namespace thornvale::NetMessageType
