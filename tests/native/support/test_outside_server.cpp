/*
 * Serves HTTPS on a loopback port to clients that environment variables send there. The
 * constructor makes a key and a certificate, listens, swaps the environment and only then starts
 * the thread, which needs all but the environment. The thread takes one connection at a time,
 * answers its CONNECT in plain text, goes on with TLS over the same connection and looks the
 * answer up under the mutex that the test's calls share. The destructor stops the thread before it
 * puts the environment back.
 */
#include "support/test_outside_server.h"

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <stdlib.h>

#include "base/error.h"
#include "base/text.h"
#include "io/files.h"
#include "platform/folders.h"
#include "platform/socket.h"
#include "support/test_http_server.h"

namespace orvel {
namespace {

constexpr size_t MAX_HEAD_BYTES = 64 * 1024;
constexpr std::array PROXY_VARIABLES = {"https_proxy", "HTTPS_PROXY", "all_proxy",    "ALL_PROXY",
                                        "no_proxy",    "NO_PROXY",    "SSL_CERT_FILE"};

// For OpenSSL calls that report failure with a null pointer. The handle passes through, so a call
// can be wrapped where it is used.
template <typename Handle>
Handle* checked(Handle* handle, std::string_view what) {
  if (handle == nullptr) throw Error("Could not {}: {}", what, ERR_error_string(ERR_get_error(), nullptr));
  return handle;
}

// For OpenSSL calls that report success with a positive number; 0 and negative results both throw.
void require(int outcome, std::string_view what) {
  if (outcome <= 0) throw Error("Could not {}: {}", what, ERR_error_string(ERR_get_error(), nullptr));
}

void add_extension(X509* cert, int nid, const std::string& value) {
  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  // The certificate is both issuer and subject here, since it signs itself.
  X509V3_set_ctx(&context, cert, cert, nullptr, nullptr, 0);
  X509_EXTENSION* extension = checked(X509V3_EXT_conf_nid(nullptr, &context, nid, value.c_str()), "make an extension");
  // The certificate takes a copy, so the extension must still be freed.
  X509_add_ext(cert, extension, -1);
  X509_EXTENSION_free(extension);
}

// Self-signed, so that the certificate is its own authority in `SSL_CERT_FILE`.
X509* certificate_for(const std::string& host, EVP_PKEY* key) {
  X509* cert = checked(X509_new(), "make a certificate");
  // X.509 counts its versions from 0, so 2 means version 3, the one that allows extensions.
  X509_set_version(cert, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
  // Valid from an hour ago until a day ahead.
  X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
  X509_set_pubkey(cert, key);
  X509_NAME* name = X509_get_subject_name(cert);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(host.c_str()), -1, -1, 0);
  X509_set_issuer_name(cert, name);
  add_extension(cert, NID_basic_constraints, "critical,CA:TRUE");
  add_extension(cert, NID_subject_alt_name, "DNS:" + host);
  // Signing comes last, because the signature covers the names, dates and extensions set above.
  require(X509_sign(cert, key, EVP_sha256()), "sign the certificate");
  return cert;
}

std::string pem_of(X509* cert) {
  BIO* memory = checked(BIO_new(BIO_s_mem()), "make a buffer");
  PEM_write_bio_X509(memory, cert);
  char* bytes = nullptr;
  // `bytes` points into the buffer's own memory, so the text is copied out before the buffer is
  // freed.
  const auto size = BIO_get_mem_data(memory, &bytes);
  std::string pem(bytes, static_cast<size_t>(size));
  BIO_free(memory);
  return pem;
}

// Up to and including the blank line, a byte at a time, so that nothing after the head is taken.
template <typename Read>
std::string read_head(const Read& read_byte) {
  std::string head;
  char byte = 0;
  while (!head.ends_with("\r\n\r\n") && head.size() < MAX_HEAD_BYTES && read_byte(byte))
    head += byte;
  return head;
}

void write_all(SSL* ssl, std::string_view bytes) {
  while (!bytes.empty()) {
    const int written = SSL_write(ssl, bytes.data(), static_cast<int>(bytes.size()));
    // A client that has hung up ends the writing quietly; the test sees the outcome on its own
    // side.
    if (written <= 0) return;
    bytes.remove_prefix(static_cast<size_t>(written));
  }
}

}  // namespace

struct TestOutsideServer::Tls {
  SSL_CTX* context = nullptr;
  BIO* acceptor = nullptr;
  std::string port;

  // Both calls accept null, so this also clears up after a constructor that threw halfway.
  ~Tls() {
    BIO_free_all(acceptor);
    SSL_CTX_free(context);
  }
};

TestOutsideServer::TestOutsideServer(std::string host) : host_(std::move(host)), tls_(std::make_unique<Tls>()) {
  EVP_PKEY* key = checked(EVP_EC_gen("P-256"), "make a key");
  X509* cert = certificate_for(host_, key);
  tls_->context = checked(SSL_CTX_new(TLS_server_method()), "make a TLS context");
  require(SSL_CTX_use_certificate(tls_->context, cert), "use the certificate");
  require(SSL_CTX_use_PrivateKey(tls_->context, key), "use the key");
  put_file(folder_ / "trusted.pem", pem_of(cert));
  // The context holds its own references to the certificate and the key, so these two can go.
  X509_free(cert);
  EVP_PKEY_free(key);

  tls_->acceptor = checked(BIO_new_accept("127.0.0.1:0"), "listen");
  // The first call only binds and listens; the later ones, in `serve`, wait for a client. Port 0
  // lets the system choose, so the real port is read afterwards.
  require(static_cast<int>(BIO_do_accept(tls_->acceptor)), "listen");
  tls_->port = BIO_get_accept_port(tls_->acceptor);

  // Cleared before the new values are set, so that a `no_proxy` or `ALL_PROXY` of the machine
  // cannot lead requests past this server.
  for (const auto* name : PROXY_VARIABLES) {
    saved_environment_[name] = environment_variable(name);
    unsetenv(name);
  }
  setenv("https_proxy", fmt::format("http://127.0.0.1:{}", tls_->port).c_str(), 1);
  setenv("SSL_CERT_FILE", (folder_ / "trusted.pem").c_str(), 1);
  server_ = std::jthread([this] { serve(); });
}

TestOutsideServer::~TestOutsideServer() {
  // Set before the connection below, so that the accept it wakes finds the flag and the loop ends.
  stopping_ = true;
  // Wakes the accept that the server waits in.
  attempt([&] { Socket::connect_tcp("127.0.0.1", *parse_number<uint16_t>(tls_->port), Deadline()); });
  server_.join();
  for (const auto& [name, value] : saved_environment_) {
    if (value) {
      setenv(name.c_str(), value->c_str(), 1);
    } else {
      unsetenv(name.c_str());
    }
  }
}

void TestOutsideServer::answer(const std::string& target, std::string bytes) {
  const std::scoped_lock lock(mutex_);
  answers_[target] = std::move(bytes);
}

std::string TestOutsideServer::url(std::string_view target) const {
  return fmt::format("https://{}{}", host_, target);
}

std::vector<std::string> TestOutsideServer::targets() const {
  const std::scoped_lock lock(mutex_);
  return targets_;
}

// One request for each connection, which then closes: the proxy's "CONNECT", the handshake, the request, the answer.
void TestOutsideServer::serve() {
  while (BIO_do_accept(tls_->acceptor) > 0 && !stopping_) {
    // Takes the connection off the acceptor, which can then wait for another. From here it must be
    // freed separately.
    BIO* client = BIO_pop(tls_->acceptor);
    const auto tunnel = read_head([&](char& byte) { return BIO_read(client, &byte, 1) == 1; });
    if (!tunnel.starts_with("CONNECT ")) {
      BIO_free_all(client);
      continue;
    }
    constexpr std::string_view ESTABLISHED = "HTTP/1.1 200 Connection established\r\n\r\n";
    BIO_write(client, ESTABLISHED.data(), static_cast<int>(ESTABLISHED.size()));
    SSL* ssl = SSL_new(tls_->context);
    // `ssl` now owns `client`, so `SSL_free` also closes the connection, even after a failed
    // handshake.
    SSL_set_bio(ssl, client, client);
    if (SSL_accept(ssl) == 1) {
      const auto head = read_head([&](char& byte) { return SSL_read(ssl, &byte, 1) == 1; });
      const auto words = split(head, ' ');
      if (words.size() > 1) write_all(ssl, answer_for(std::string(words[1])));
      SSL_shutdown(ssl);
    }
    SSL_free(ssl);
  }
}

// Notes the target whether or not an answer was scripted for it. The extra header goes in right
// after the status line, so `bytes` must hold at least one CR LF.
std::string TestOutsideServer::answer_for(const std::string& target) {
  const std::scoped_lock lock(mutex_);
  targets_.push_back(target);
  const auto scripted = answers_.find(target);
  auto bytes = scripted == answers_.end() ? http_answer(200) : scripted->second;
  // The connection ends with the answer.
  bytes.insert(bytes.find("\r\n") + 2, "Connection: close\r\n");
  return bytes;
}

}  // namespace orvel
