#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "net/messages/codec.h"
#include "net/net_callbacks.h"
#include "net/socket_frames.h"

namespace thornvale {

// Implemented by a counted or a scene-owned class.
class TcpClientListener {
 public:
  virtual ~TcpClientListener() = default;
  virtual void onConnectedFailed() = 0;
  virtual void onConnectedSuccess() = 0;
  virtual void onDisconnected() = 0;
};

// A push channel over TCP. Each incoming message becomes an event under its id, with the decoded
// message as data. The socket never blocks: all its work happens in `update`.
class TcpClient : public Singleton<TcpClient> {
 public:
  TcpClient() = default;
  TcpClient(const TcpClient&) = delete;
  ~TcpClient() { disconnect(); }

  void connect(const std::string& ip, int port);
  bool isConnected() const { return m_socket >= 0 && !_connecting; }
  void disconnect();
  void EndConnected() { disconnect(); }

  // An id that is registered needs a message, and any other must have none.
  void sendMessage(int16_t messageId, Ref<protos::Message> probuffObj = nullptr);
  template <class T>
  void registerCGMessage(int16_t messageId) {
    _outgoing.insert(messageId);
  }
  template <class T>
  void registerGCMessage(int16_t messageId) {
    _incoming.emplace(messageId, &T::kType);
  }

  template <class T>
  void addListener(T* listener) {
    m_listeners.push_back({Owner(listener), listener});
  }
  void removeListener(const TcpClientListener* listener);
  void removeAllListeners() { m_listeners.clear(); }

  // Once a frame.
  void update();

 private:
  struct Listener {
    Owner owner;
    TcpClientListener* listener;  // Valid while the owner lives.
  };

  void FinishConnecting();
  void Flush();
  void Receive();
  void DispatchReceived();
  std::optional<std::pair<int, Ref<protos::Message>>> NextMessage();
  void Fail(const char* what);
  void Notify(void (TcpClientListener::*what)());

  int m_socket = -1;
  bool _connecting = false;
  bool _refusedAtOnce = false;
  bool m_preConnected = false;
  std::vector<Listener> m_listeners;
  Bytes m_sendBuffers;
  SocketFrameReader _frames;
  std::set<int16_t> _outgoing;
  std::map<int16_t, const protos::MessageType*> _incoming;
};

}  // namespace thornvale
