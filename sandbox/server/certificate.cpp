/*
 * Keeps a self-signed certificate for the loopback address and its private key as two PEM files in
 * a folder. Certificate::In is the way in: it reuses the pair there while IsUsable accepts it, and
 * otherwise has Create write a new one over it. An unreadable pair is thus no error, while a
 * failed step in making one throws. The smart pointer aliases free the OpenSSL objects on each way
 * out.
 */
#include "sandbox/server/certificate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <ctime>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace sandbox {
namespace {

namespace fs = std::filesystem;

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Signed = std::unique_ptr<X509, decltype(&X509_free)>;
using File = std::unique_ptr<BIO, decltype(&BIO_free)>;

constexpr long kDay = 24 * 60 * 60;
constexpr long kLifetime = 3650 * kDay;

void Require(bool succeeded, const char* step) {
  if (!succeeded) throw std::runtime_error(std::string("certificate: cannot ") + step);
}

// A file that does not open gives a null pointer, which each caller must check.
File Open(const fs::path& path, const char* mode) {
  return {BIO_new_file(path.c_str(), mode), BIO_free};
}

bool IsUsable(const Certificate& pair) {
  const File certificateFile = Open(pair.certificateFile, "r");
  const File keyFile = Open(pair.keyFile, "r");
  if (!certificateFile || !keyFile) return false;
  const Signed certificate(PEM_read_bio_X509(certificateFile.get(), nullptr, nullptr, nullptr),
                           X509_free);
  const Key key(PEM_read_bio_PrivateKey(keyFile.get(), nullptr, nullptr, nullptr), EVP_PKEY_free);
  // A pair in its last 30 days counts as used up, so it is replaced before it expires.
  // X509_cmp_time gives 0 on an error, which the comparison also turns down.
  std::time_t nextMonth = std::time(nullptr) + 30 * kDay;
  return certificate && key && X509_check_private_key(certificate.get(), key.get()) == 1 &&
         X509_cmp_time(X509_get0_notAfter(certificate.get()), &nextMonth) > 0;
}

void AddExtension(X509* certificate, int kind, const char* value) {
  X509V3_CTX context;
  X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
  X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, kind, value);
  Require(extension != nullptr, "add an extension");
  // X509_add_ext stores a copy, so the extension made here must still be freed.
  X509_add_ext(certificate, extension, -1);
  X509_EXTENSION_free(extension);
}

Signed SignForLoopback(EVP_PKEY* key) {
  Signed certificate(X509_new(), X509_free);
  X509_set_version(certificate.get(), X509_VERSION_3);
  ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), std::time(nullptr));
  // Valid from a day ago, so that a client whose clock runs somewhat behind accepts it.
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -kDay);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), kLifetime);
  X509_set_pubkey(certificate.get(), key);
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("Thornvale sandbox"), -1, -1,
                             0);
  // Copies the name, so it must follow the entry added above. Issuer and subject are equal because
  // the certificate signs itself.
  X509_set_issuer_name(certificate.get(), name);
  AddExtension(certificate.get(), NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
  AddExtension(certificate.get(), NID_basic_constraints, "critical,CA:FALSE");
  // Signing comes last, since the signature covers all the fields set before it.
  Require(X509_sign(certificate.get(), key, EVP_sha256()) > 0, "sign");
  return certificate;
}

void Create(const Certificate& pair) {
  const Key key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  Require(key != nullptr, "make a key");
  const Signed certificate = SignForLoopback(key.get());

  // The file is made empty and limited to its owner before the key goes in. Opening it again for
  // writing keeps those permissions.
  std::ofstream(pair.keyFile).close();
  fs::permissions(pair.keyFile, fs::perms::owner_read | fs::perms::owner_write);
  const File keyFile = Open(pair.keyFile, "w");
  Require(keyFile && PEM_write_bio_PrivateKey(keyFile.get(), key.get(), nullptr, nullptr, 0,
                                              nullptr, nullptr) == 1,
          "write the key");
  const File certificateFile = Open(pair.certificateFile, "w");
  Require(certificateFile && PEM_write_bio_X509(certificateFile.get(), certificate.get()) == 1,
          "write the certificate");
}

}  // namespace

Certificate Certificate::In(const fs::path& folder) {
  fs::create_directories(folder);
  // Absolute paths still hold if the working directory changes later.
  const Certificate pair{fs::absolute(folder / "certificate.pem"),
                         fs::absolute(folder / "key.pem")};
  if (!IsUsable(pair)) Create(pair);
  return pair;
}

}  // namespace sandbox
