#pragma once

// The reply states and HTTP statuses that the client reacts to. Any other state is shown to the
// player through the table ErrorCode_Data.
namespace thornvale::ErrorCode {

inline constexpr int SUCCESS = 0;
inline constexpr int SUCCESS_200 = 200;
// The request was given up, or its reply could not be read.
inline constexpr int kRequestFailed = -100;
inline constexpr int kVersionRefusedState = 7;
inline constexpr int kVersionRefusedStatus = 1011;

constexpr bool IsTokenRefusal(int status) {
  return (status >= 601 && status <= 605) || (status >= 701 && status <= 704);
}

// The server failed the request. It had kept nothing of that send, but a send before it may have
// been kept, and a resend is answered by that one's outcome.
constexpr bool IsServerTrouble(int status) { return status >= 500 && status <= 599; }

// States that reach the caller but are not shown.
constexpr bool IsSilent(int state) { return state == 2008 || state == 2502; }

}  // namespace thornvale::ErrorCode
