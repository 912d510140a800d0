#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace sandbox {

// How a resend is known from a new request.
struct RequestKey {
  int64_t uid;
  int sn;
  std::string msgNo;
};

// The players, in one SQLite file. Every operation throws when the database fails.
class Store {
 public:
  static constexpr char kInMemory[] = ":memory:";

  // Everything written while it lives is kept only if Commit is reached.
  class Transaction {
   public:
    explicit Transaction(Store& store);
    Transaction(const Transaction&) = delete;
    ~Transaction();
    void Commit();

   private:
    Store& _store;
    bool _committed = false;
  };

  explicit Store(const std::string& path);
  Store(const Store&) = delete;
  ~Store();

  int64_t AddPlayer();
  // A player to whom no account leads yet.
  std::optional<int64_t> FindUnclaimedPlayer();
  std::optional<int64_t> FindAccount(const std::string& account);
  // The account name of a platform's account: the platform's secret is part of it, as a digest, so
  // only the one who holds the secret finds the game account behind it.
  static std::string PlatformAccount(int platform, const std::string& id,
                                     const std::string& secret);
  void LinkAccount(const std::string& account, int64_t uid);

  // Only a digest of the token is kept. The empty token matches nothing.
  void SetToken(int64_t uid, const std::string& token);
  bool TokenMatches(int64_t uid, const std::string& token);
  bool HasPlayer(int64_t uid);
  // The players who hold a token, as those signed in on some device do.
  std::vector<int64_t> SignedInPlayers();

  std::optional<std::string> LoadPart(int64_t uid, const std::string& name);
  void SavePart(int64_t uid, const std::string& name, const std::string& value);
  void DeleteParts(int64_t uid);

  std::optional<std::string> FindOutcome(const RequestKey& key);
  void SaveOutcome(const RequestKey& key, const std::string& reply);

 private:
  void Execute(const char* sql);

  sqlite3* _database = nullptr;
};

}  // namespace sandbox
