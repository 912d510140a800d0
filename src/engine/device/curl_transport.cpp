/*
 * Runs HTTP exchanges on one shared curl multi handle. Start queues a transfer and returns; each
 * Poll drops the exchanges that are done, lets curl move bytes, notes the results it reports and
 * last hands head, data and end to the transfers. Bytes and results wait in the exchange until
 * that last step, so a transfer waiting for Poll makes no progress between two calls.
 */
#include "engine/device/curl_transport.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <list>
#include <optional>
#include <stdexcept>

namespace engine {
namespace {

// One transfer on the wire. curl's callbacks only collect; the game's callbacks run in Deliver,
// outside curl, where they may throw, abort or send.
class Exchange {
 public:
  Exchange(CURLM* multi, Ref<HttpTransfer> transfer, const std::filesystem::path& authority)
      : _multi(multi), _easy(curl_easy_init()), _transfer(std::move(transfer)) {
    if (!_easy) throw std::runtime_error("Cannot start an HTTP transfer");
    SetConnectionOptions(authority);
    SetRequestOptions();
    curl_multi_add_handle(_multi, _easy);
  }
  Exchange(const Exchange&) = delete;
  Exchange& operator=(const Exchange&) = delete;
  ~Exchange() {
    // The handle leaves the multi handle before it is freed, and the header list goes last because
    // curl uses it without a copy.
    curl_multi_remove_handle(_multi, _easy);
    curl_easy_cleanup(_easy);
    curl_slist_free_all(_headers);
  }

  bool Owns(const CURL* easy) const { return easy == _easy; }
  bool IsDone() const { return _transfer->IsDone(); }
  void SetResult(CURLcode result) { _result = result; }

  void Deliver() {
    // A response without a body, such as a 204, has its head handed over on success; a failure
    // before the first byte of body yields no head at all.
    if (_transfer->Status() == 0 && (!_received.empty() || _result == CURLE_OK)) DeliverHead();
    if (!_received.empty()) _transfer->ReceiveData(std::exchange(_received, {}));
    // While the transfer is on the wire _result is empty and neither branch runs; the second asks
    // whether there is a result, not whether it is nonzero.
    if (_result == CURLE_OK) {
      _transfer->End(HttpState::Finished);
    } else if (_result) {
      // The limit on the whole exchange is kept by Http, so curl can only time out connecting.
      _transfer->End(
          _result == CURLE_OPERATION_TIMEDOUT ? HttpState::ConnectionTimedOut : HttpState::Error,
          _error[0] ? _error.data() : curl_easy_strerror(*_result));
    }
  }

 private:
  void SetConnectionOptions(const std::filesystem::path& authority) {
    const HttpRequest& request = _transfer->Request();
    curl_easy_setopt(_easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(_easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
    // Seconds become whole milliseconds, 2.5 to 2500; at 0 curl uses its own default limit.
    curl_easy_setopt(_easy, CURLOPT_CONNECTTIMEOUT_MS,
                     static_cast<long>(request.connectTimeout * 1000));
    curl_easy_setopt(_easy, CURLOPT_ERRORBUFFER, _error.data());
    curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &Exchange::Collect);
    curl_easy_setopt(_easy, CURLOPT_WRITEDATA, this);
    // Only a GET follows redirects; another method gets the redirect itself as its response. A
    // request that began on https may not be sent on to http.
    if (request.method == "GET") {
      curl_easy_setopt(_easy, CURLOPT_FOLLOWLOCATION, 1L);
      curl_easy_setopt(_easy, CURLOPT_MAXREDIRS, 8L);
      curl_easy_setopt(_easy, CURLOPT_REDIR_PROTOCOLS_STR,
                       request.url.starts_with("http:") ? "http,https" : "https");
    }
    if (!authority.empty()) {
      curl_easy_setopt(_easy, CURLOPT_CAINFO, authority.c_str());
      curl_easy_setopt(_easy, CURLOPT_CAPATH, nullptr);
    }
  }

  void SetRequestOptions() {
    const HttpRequest& request = _transfer->Request();
    if (request.method == "HEAD") {
      curl_easy_setopt(_easy, CURLOPT_NOBODY, 1L);
    } else if (request.method != "GET") {
      // curl does not copy the body, so _transfer has to keep it alive. The explicit size lets it
      // contain zero bytes. These options alone would send a POST, so the custom name below puts
      // the real method, such as PUT, in its place.
      curl_easy_setopt(_easy, CURLOPT_POSTFIELDSIZE_LARGE,
                       static_cast<curl_off_t>(request.body.size()));
      curl_easy_setopt(_easy, CURLOPT_POSTFIELDS, request.body.data());
      curl_easy_setopt(_easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }
    _headers = curl_slist_append(_headers, "Expect:");  // Saves a round trip on large posts.
    for (const auto& [name, value] : request.headers) {
      _headers = curl_slist_append(_headers, (name + ": " + value).c_str());
    }
    curl_easy_setopt(_easy, CURLOPT_HTTPHEADER, _headers);
  }

  void DeliverHead() {
    long status = 0;
    curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
    HttpHeaders headers;
    curl_header* header = nullptr;
    // The -1 picks the last response, so after a redirect the headers of earlier answers are left
    // out.
    while ((header = curl_easy_nextheader(_easy, CURLH_HEADER, -1, header))) {
      headers.emplace_back(header->name, header->value);
    }
    _transfer->ReceiveHead(static_cast<int>(status), std::move(headers));
  }

  static size_t Collect(char* data, size_t size, size_t count, void* self) {
    static_cast<Exchange*>(self)->_received.append(data, size * count);
    return size * count;
  }

  CURLM* _multi;
  CURL* _easy;
  Ref<HttpTransfer> _transfer;
  curl_slist* _headers = nullptr;
  std::string _received;
  std::optional<CURLcode> _result;
  std::array<char, CURL_ERROR_SIZE> _error{};
};

class CurlTransport : public HttpTransport {
 public:
  explicit CurlTransport(std::filesystem::path authority) : _authority(std::move(authority)) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    _multi = curl_multi_init();
  }
  CurlTransport(const CurlTransport&) = delete;
  CurlTransport& operator=(const CurlTransport&) = delete;
  ~CurlTransport() override {
    // Each exchange takes its handle off _multi when destroyed, so they must go while _multi still
    // exists.
    _exchanges.clear();
    curl_multi_cleanup(_multi);
    curl_global_cleanup();
  }

  void Start(Ref<HttpTransfer> transfer) override {
    _exchanges.emplace_back(_multi, std::move(transfer), _authority);
  }

  void Poll() override {
    _exchanges.remove_if([](const Exchange& exchange) { return exchange.IsDone(); });
    if (_exchanges.empty()) return;
    Pump();
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(_multi, &left)) {
      for (Exchange& exchange : _exchanges) {
        if (exchange.Owns(message->easy_handle)) exchange.SetResult(message->data.result);
      }
    }
    // A callback may Start another transfer here: the list grows at its end without upsetting the
    // loop, and the new exchange has nothing to deliver yet.
    for (Exchange& exchange : _exchanges) exchange.Deliver();
  }

 private:
  // One round moves little data, so go on while the sockets have more, within a frame's budget.
  void Pump() {
    constexpr int kMostRounds = 32;
    int running = 0;
    // Starts at 1 so that the first round runs. After it, a wait of zero milliseconds only asks
    // how many sockets are ready, and the loop ends early when none is.
    int ready = 1;
    for (int round = 0; round < kMostRounds && ready > 0; ++round) {
      curl_multi_perform(_multi, &running);
      if (curl_multi_wait(_multi, nullptr, 0, 0, &ready) != CURLM_OK) return;
    }
  }

  std::filesystem::path _authority;
  CURLM* _multi = nullptr;
  // A list, since curl holds pointers to each exchange and its error buffer: adding or removing
  // one leaves the others where they are.
  std::list<Exchange> _exchanges;
};

}  // namespace

std::shared_ptr<HttpTransport> MakeCurlTransport(std::filesystem::path authority) {
  return std::make_shared<CurlTransport>(std::move(authority));
}

}  // namespace engine
