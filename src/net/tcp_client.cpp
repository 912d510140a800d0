/*
 * Runs a non-blocking TCP connection from a regular call of update, which finishes connecting,
 * sends what is queued, reads what has come and dispatches it as events. sendMessage only queues
 * bytes; they leave in a later update. Errors of the socket or the stream end in disconnect, and
 * update then tells the listeners.
 */
#include "net/tcp_client.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <system_error>

#include "core/event_system.h"
#include "core/log.h"
#include "net/network_utils.h"

namespace thornvale {
namespace {

constexpr size_t kBufferSize = 2048;
// So that a peer that never stops cannot hold up the frame.
constexpr int kReadsPerFrame = 64;

bool WouldBlock() { return errno == EAGAIN || errno == EINTR; }

// A socket that is going anyway: what fails in letting it go is only worth a line.
void LogIfFailed(int result, std::string_view step) {
  if (result != 0) Log::Warning("TcpClient " + std::string(step) + ": " + std::strerror(errno));
}

}  // namespace

void TcpClient::connect(const std::string& ip, int port) {
  if (m_socket >= 0) return;
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port)};
  if (inet_pton(AF_INET, DnsUtils::Resolve(ip, AddressFamily::IPv4).c_str(), &address.sin_addr) !=
      1) {
    return;
  }
  m_socket = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (m_socket < 0) return Fail("opening a socket");
  // Half a frame left from the last connection would misalign this one. It is dropped here and not
  // in disconnect, so that frames received before a close can still be dispatched.
  _frames = {};
  _connecting = true;
  // A failure at once is only remembered; the listeners hear of it from the next update, not from
  // inside this call.
  _refusedAtOnce =
      ::connect(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 &&
      errno != EINPROGRESS;
}

void TcpClient::disconnect() {
  if (m_socket < 0) return;
  LogIfFailed(shutdown(m_socket, SHUT_RDWR), "shutdown");
  LogIfFailed(close(std::exchange(m_socket, -1)), "close");
  _connecting = false;
  // Unsent bytes may begin in the middle of a frame, which the next connection must not start
  // with.
  m_sendBuffers.clear();
}

void TcpClient::sendMessage(int16_t messageId, Ref<protos::Message> probuffObj) {
  // An id in _outgoing needs a message, and any other id must come without one; a mismatch is
  // dropped silently.
  if (!isConnected() || _outgoing.contains(messageId) != static_cast<bool>(probuffObj)) return;
  const Bytes frame = WriteSocketFrame(
      messageId, probuffObj ? std::optional(protos::Serialize(*probuffObj)) : std::nullopt);
  m_sendBuffers.insert(m_sendBuffers.end(), frame.begin(), frame.end());
}

void TcpClient::removeListener(const TcpClientListener* listener) {
  std::erase_if(m_listeners, [&](const Listener& entry) { return entry.listener == listener; });
}

void TcpClient::update() {
  if (_connecting) FinishConnecting();
  if (isConnected()) Flush();
  if (isConnected()) Receive();
  DispatchReceived();
  // The flag is set only by a finished connection, so a failed attempt is not also told as a
  // disconnection, and a lost one is told once.
  if (!isConnected() && std::exchange(m_preConnected, false)) {
    Notify(&TcpClientListener::onDisconnected);
  }
}

void TcpClient::FinishConnecting() {
  pollfd ready{.fd = m_socket, .events = POLLOUT};
  // A timeout of 0 asks without waiting. The socket turns writable on success and failure alike;
  // SO_ERROR tells them apart.
  if (!_refusedAtOnce && poll(&ready, 1, 0) <= 0) return;
  int error = 0;
  socklen_t size = sizeof(error);
  if (_refusedAtOnce || getsockopt(m_socket, SOL_SOCKET, SO_ERROR, &error, &size) != 0 ||
      error != 0) {
    // Closed first, since connect does nothing while a socket is held and a listener may want to
    // retry.
    disconnect();
    return Notify(&TcpClientListener::onConnectedFailed);
  }
  _connecting = false;
  m_preConnected = true;
  Notify(&TcpClientListener::onConnectedSuccess);
}

void TcpClient::Flush() {
  if (m_sendBuffers.empty()) return;
  // Without MSG_NOSIGNAL, writing to a connection closed by the peer would raise SIGPIPE and by
  // default end the process.
  const ssize_t sent = send(m_socket, m_sendBuffers.data(), m_sendBuffers.size(), MSG_NOSIGNAL);
  if (sent >= 0) {
    // The kernel may take only a part: of 5000 bytes with 2000 sent, 3000 wait for the next
    // update.
    m_sendBuffers.erase(m_sendBuffers.begin(), m_sendBuffers.begin() + sent);
  } else if (!WouldBlock()) {
    Fail("sending");
  }
}

void TcpClient::Receive() {
  for (int i = 0; i < kReadsPerFrame; ++i) {
    uint8_t buffer[kBufferSize];
    const ssize_t count = recv(m_socket, buffer, sizeof(buffer), 0);
    // Zero bytes mean that the peer has closed its side.
    if (count == 0) return disconnect();
    if (count < 0) return WouldBlock() ? void() : Fail("receiving");
    _frames.Append({buffer, static_cast<size_t>(count)});
  }
}

void TcpClient::DispatchReceived() {
  while (const auto message = NextMessage()) {
    EventSystem::Instance().Dispatch(message->first, message->second);
  }
}

std::optional<std::pair<int, Ref<protos::Message>>> TcpClient::NextMessage() {
  try {
    const std::optional<SocketFrame> frame = _frames.Next();
    if (!frame) return std::nullopt;
    Ref<protos::Message> message;
    const auto type = _incoming.find(frame->messageId);
    // An id without a registered type, or an empty body, is still dispatched, with a null message.
    if (type != _incoming.end() && !frame->body.empty()) {
      message = type->second->create();
      protos::ParseInto(*message, frame->body);
    }
    return std::pair(frame->messageId, message);
  } catch (const std::exception& error) {
    Log::FirebaseException(error);
    // Nothing marks where the next frame starts, so the rest of the stream is given up.
    _frames = {};
    disconnect();
    return std::nullopt;
  }
}

void TcpClient::Fail(const char* what) {
  // The error is built before disconnect, whose calls may overwrite errno.
  Log::FirebaseException(std::system_error(errno, std::generic_category(), what));
  disconnect();
}

void TcpClient::Notify(void (TcpClientListener::*what)()) {
  // A copy, so that a listener may add or remove listeners while being told.
  for (const Listener& entry : std::vector(m_listeners)) {
    if (entry.owner.IsAlive()) (entry.listener->*what)();
  }
}

}  // namespace thornvale
