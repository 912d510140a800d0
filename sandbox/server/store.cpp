/*
 * Keeps players, account links, saved parts and recent replies in four SQLite tables behind one
 * connection. Nearly every Store method builds a temporary Query, which prepares and binds in its
 * constructor, is stepped by Run or a reader built on it, and finalizes its statement when the
 * expression ends. A failed prepare or step throws. Each write commits by itself unless a
 * Transaction is open on the same Store.
 */
#include "sandbox/server/store.h"

#include <openssl/sha.h>
#include <sqlite3.h>

#include <fmt/format.h>
#include <stdexcept>
#include "sandbox/server/saved_form.h"

namespace sandbox {
namespace {

constexpr int64_t kFirstUid = 1000001;
// Counted over all players together, not for each one.
constexpr int64_t kOutcomesKept = 5000;
constexpr int kBusyTimeoutMs = 5000;

// Runs at every open, hence IF NOT EXISTS. The UNIQUE key on outcomes makes a second reply to the
// same request an error rather than a silent replacement.
constexpr char kSchema[] = R"(
  PRAGMA journal_mode = WAL;
  PRAGMA synchronous = FULL;
  CREATE TABLE IF NOT EXISTS players (uid INTEGER PRIMARY KEY, token_digest BLOB);
  CREATE TABLE IF NOT EXISTS accounts (account TEXT PRIMARY KEY, uid INTEGER NOT NULL);
  CREATE TABLE IF NOT EXISTS parts (
    uid INTEGER NOT NULL, name TEXT NOT NULL, value TEXT NOT NULL, PRIMARY KEY (uid, name));
  CREATE TABLE IF NOT EXISTS outcomes (
    id INTEGER PRIMARY KEY, uid INTEGER NOT NULL, sn INTEGER NOT NULL, msg_no TEXT NOT NULL,
    reply BLOB NOT NULL, UNIQUE (uid, sn, msg_no));
)";

// Must come straight after the failed call, since the message is that of the connection's latest
// one.
[[noreturn]] void Fail(sqlite3* database) {
  throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(database));
}

// Chooses the blob overload of Bind. SQLite never holds a blob equal to a text, so digests must be
// bound this way both when stored and when compared.
struct Blob {
  std::string bytes;
};

// One statement with its parameters bound.
class Query {
 public:
  template <class... Values>
  Query(sqlite3* database, const char* sql, const Values&... values) : _database(database) {
    // When this throws, the destructor does not run; nothing leaks, because SQLite leaves the
    // statement null on failure.
    if (sqlite3_prepare_v2(database, sql, -1, &_statement, nullptr) != SQLITE_OK) Fail(database);
    // The comma fold runs left to right, so the first value gets index 1, as SQLite counts
    // parameters.
    [[maybe_unused]] int index = 0;
    (Bind(++index, values), ...);
  }
  Query(const Query&) = delete;
  ~Query() { sqlite3_finalize(_statement); }

  // True when there is a row.
  bool Run() {
    const int result = sqlite3_step(_statement);
    if (result != SQLITE_ROW && result != SQLITE_DONE) Fail(_database);
    return result == SQLITE_ROW;
  }

  std::optional<int64_t> Number() {
    if (!Run()) return std::nullopt;
    return sqlite3_column_int64(_statement, 0);
  }

  std::vector<int64_t> Numbers() {
    std::vector<int64_t> numbers;
    while (Run()) numbers.push_back(sqlite3_column_int64(_statement, 0));
    return numbers;
  }

  std::optional<std::string> Text() {
    if (!Run()) return std::nullopt;
    // SQLite gives a null pointer for a zero-length value, so a row with an empty value yields an
    // empty string, while nullopt means no row.
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(_statement, 0));
    return bytes ? std::string(bytes, sqlite3_column_bytes(_statement, 0)) : std::string();
  }

 private:
  void Bind(int index, int64_t value) { sqlite3_bind_int64(_statement, index, value); }
  void Bind(int index, const std::string& text) {
    // SQLite takes its own copy, and the explicit length keeps any zero bytes inside the text.
    sqlite3_bind_text64(_statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  }
  void Bind(int index, const Blob& blob) {
    sqlite3_bind_blob64(_statement, index, blob.bytes.data(), blob.bytes.size(), SQLITE_TRANSIENT);
  }

  sqlite3* _database;
  sqlite3_stmt* _statement = nullptr;
};

Blob Digest(const std::string& token) {
  Blob digest{std::string(SHA256_DIGEST_LENGTH, '\0')};
  SHA256(reinterpret_cast<const unsigned char*>(token.data()), token.size(),
         reinterpret_cast<unsigned char*>(digest.bytes.data()));
  return digest;
}

}  // namespace

// IMMEDIATE takes the write lock at the start, so waiting for another writer happens here and not
// midway. SQLite does not nest BEGIN, so a second Transaction on the same Store throws.
Store::Transaction::Transaction(Store& store) : _store(store) { _store.Execute("BEGIN IMMEDIATE"); }

Store::Transaction::~Transaction() {
  // Calls SQLite directly and ignores the result, because Execute could throw out of a destructor.
  if (!_committed) sqlite3_exec(_store._database, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Store::Transaction::Commit() {
  _store.Execute("COMMIT");
  // Reached only when COMMIT succeeded; after a failure the destructor still rolls back.
  _committed = true;
}

Store::Store(const std::string& path) {
  try {
    if (sqlite3_open(path.c_str(), &_database) != SQLITE_OK) Fail(_database);
    sqlite3_busy_timeout(_database, kBusyTimeoutMs);
    Execute(kSchema);
  } catch (...) {
    // A failed open still leaves a handle to close, and the destructor does not run for a
    // constructor that throws.
    sqlite3_close(_database);
    throw;
  }
}

Store::~Store() { sqlite3_close(_database); }

void Store::Execute(const char* sql) {
  if (sqlite3_exec(_database, sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail(_database);
}

// With no players the maximum is null and the uid is 1000001; the next is 1000002. The uid is the
// table's rowid, so the last insert's rowid is the new uid.
int64_t Store::AddPlayer() {
  Query(_database, "INSERT INTO players (uid) SELECT coalesce(max(uid) + 1, ?) FROM players",
        kFirstUid)
      .Run();
  return sqlite3_last_insert_rowid(_database);
}

std::optional<int64_t> Store::FindUnclaimedPlayer() {
  return Query(_database, "SELECT uid FROM players WHERE uid NOT IN (SELECT uid FROM accounts)")
      .Number();
}

std::optional<int64_t> Store::FindAccount(const std::string& account) {
  return Query(_database, "SELECT uid FROM accounts WHERE account = ?", account).Number();
}

std::string Store::PlatformAccount(int platform, const std::string& id, const std::string& secret) {
  const std::string digest = Digest(secret).bytes;
  return fmt::format("{}:{}:{}", platform, id,
                     saved_form::ToHex(protos::Bytes(digest.begin(), digest.end())));
}

// Linking an account again moves it to the new uid. Several accounts may lead to one player.
void Store::LinkAccount(const std::string& account, int64_t uid) {
  Query(_database, "INSERT OR REPLACE INTO accounts VALUES (?, ?)", account, uid).Run();
}

// An unknown uid matches no row, and nothing is reported.
void Store::SetToken(int64_t uid, const std::string& token) {
  Query(_database, "UPDATE players SET token_digest = ? WHERE uid = ?", Digest(token), uid).Run();
}

bool Store::TokenMatches(int64_t uid, const std::string& token) {
  return !token.empty() &&
         Query(_database, "SELECT 1 FROM players WHERE uid = ? AND token_digest = ?", uid,
               Digest(token))
             .Run();
}

bool Store::HasPlayer(int64_t uid) {
  return Query(_database, "SELECT 1 FROM players WHERE uid = ?", uid).Run();
}

std::vector<int64_t> Store::SignedInPlayers() {
  return Query(_database,
               "SELECT uid FROM players WHERE token_digest IS NOT NULL AND token_digest != ?",
               Digest(""))
      .Numbers();
}

std::optional<std::string> Store::LoadPart(int64_t uid, const std::string& name) {
  return Query(_database, "SELECT value FROM parts WHERE uid = ? AND name = ?", uid, name).Text();
}

void Store::SavePart(int64_t uid, const std::string& name, const std::string& value) {
  Query(_database, "INSERT OR REPLACE INTO parts VALUES (?, ?, ?)", uid, name, value).Run();
}

void Store::DeleteParts(int64_t uid) {
  Query(_database, "DELETE FROM parts WHERE uid = ?", uid).Run();
}

std::optional<std::string> Store::FindOutcome(const RequestKey& key) {
  return Query(_database, "SELECT reply FROM outcomes WHERE uid = ? AND sn = ? AND msg_no = ?",
               key.uid, key.sn, key.msgNo)
      .Text();
}

void Store::SaveOutcome(const RequestKey& key, const std::string& reply) {
  Query(_database, "INSERT INTO outcomes (uid, sn, msg_no, reply) VALUES (?, ?, ?, ?)", key.uid,
        key.sn, key.msgNo, Blob{reply})
      .Run();
  // Ids rise by one: after id 5003 the bound is 3, so ids 4 to 5003 stay, which is 5000 replies. A
  // resend of an older request finds no outcome.
  const int64_t oldest = sqlite3_last_insert_rowid(_database) - kOutcomesKept;
  Query(_database, "DELETE FROM outcomes WHERE id <= ?", oldest).Run();
}

}  // namespace sandbox
