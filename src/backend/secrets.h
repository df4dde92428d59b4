#pragma once

#include <string>
#include <string_view>

#include "backend/options.h"

namespace backend {

/// Prepares the library behind the functions below; call it before any of them.
void initialise_secrets();

/// A salted Argon2id hash, which names its own cost.
std::string hash_password(std::string_view password, HashCost cost);
bool password_matches(const std::string& hash, std::string_view password);

/// 256 random bits in hexadecimal.
std::string new_token();
/// What is stored in a token's place.
std::string hash_token(std::string_view token);

/// Compares in a time that doesn't tell where the two differ.
bool same_secret(std::string_view a, std::string_view b);

}  // namespace backend
