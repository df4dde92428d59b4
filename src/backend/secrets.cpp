/*
 * Hashes passwords and tokens, makes random tokens and compares secrets, all through libsodium,
 * which initialise_secrets must have started first.
 */
#include "backend/secrets.h"

#include <sodium.h>

#include <array>
#include <stdexcept>

namespace backend {
namespace {

using Bits256 = std::array<unsigned char, 32>;

std::string hexadecimal(const Bits256& bits) {
  // Two digits a byte and the terminating null: 65 characters for 32 bytes.
  char text[2 * sizeof bits + 1];
  return sodium_bin2hex(text, sizeof text, bits.data(), bits.size());
}

}  // namespace

void initialise_secrets() {
  // A repeated call gives 1, not a failure, so only negative results throw.
  if (sodium_init() < 0) throw std::runtime_error("libsodium could not start");
}

std::string hash_password(std::string_view password, HashCost cost) {
  const bool cheap = cost == HashCost::kMinimum;
  const auto passes =
      cheap ? crypto_pwhash_argon2id_OPSLIMIT_MIN : crypto_pwhash_argon2id_OPSLIMIT_INTERACTIVE;
  const auto memory =
      cheap ? crypto_pwhash_argon2id_MEMLIMIT_MIN : crypto_pwhash_argon2id_MEMLIMIT_INTERACTIVE;
  char hash[crypto_pwhash_argon2id_STRBYTES];
  if (crypto_pwhash_argon2id_str(hash, password.data(), password.size(), passes, memory) != 0)
    throw std::runtime_error("no memory to hash a password");
  // The string holds its own salt and costs, so password_matches needs nothing else, and older
  // hashes still verify if the costs change.
  return hash;
}

bool password_matches(const std::string& hash, std::string_view password) {
  return crypto_pwhash_argon2id_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::string new_token() {
  Bits256 bits;
  randombytes_buf(bits.data(), bits.size());
  return hexadecimal(bits);
}

// Unsalted, so a token always gives the same hash; a fast hash is enough for new_token's 256
// random bits.
std::string hash_token(std::string_view token) {
  Bits256 hash;
  crypto_hash_sha256(hash.data(), reinterpret_cast<const unsigned char*>(token.data()), token.size());
  return hexadecimal(hash);
}

bool same_secret(std::string_view a, std::string_view b) {
  // The sizes must agree first, as sodium_memcmp reads a.size() bytes from both; its time doesn't
  // depend on where they differ.
  return a.size() == b.size() && sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace backend
