/*
 * Hashes and checks the user's password and the reset code through libsodium. LoadUserPassword
 * also converts an unhashed stored password, passing it through SaveUserPassword so that storage
 * and CurUNAP both end up with the hash.
 */
#include "app/passwords.h"

#include <sodium.h>

#include <stdexcept>

#include "app/app_data.h"
#include "core/mdMain.h"
#include "core/mdMyFunction.h"
#include "core/settings.h"
#include "core/textcodec.h"

namespace {

bool IsPasswordHash(const std::string& stored) { return stored.rfind("$argon2", 0) == 0; }

// Can be called before each use: sodium_init returns 1 when already initialised, and only a
// negative result is a failure.
void InitSodium() {
  if (sodium_init() < 0) throw std::runtime_error("libsodium could not start");
}

}  // namespace

std::string HashPassword(const std::string& password) {
  InitSodium();
  char out[crypto_pwhash_STRBYTES];
  // The salt is random, so hashing one password twice gives different strings; compare with
  // PasswordMatches, not with ==.
  if (crypto_pwhash_str(out, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                        crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
    throw std::runtime_error("not enough memory to protect the password");
  return out;
}

bool PasswordMatches(const std::string& storedHash, const std::string& typed) {
  if (storedHash.empty() || !IsPasswordHash(storedHash)) return false;
  InitSodium();
  return crypto_pwhash_str_verify(storedHash.c_str(), typed.data(), typed.size()) == 0;
}

bool IsMasterResetCode(const std::string& typed) {
  if (typed.empty()) return false;
  return PasswordMatches(GetInstallSetting(kResetCodeSetting, kDefaultResetCodeHash), typed);
}

void LoadUserPassword() {
  const std::string stored = app::StoredPassword();
  if (stored.empty() || IsPasswordHash(stored)) {
    mdMain::CurUNAP = stored;
    return;
  }
  // An older file keeps the password itself, scrambled: keep only its hash from now on.
  const std::string password = Trim(UnscrambleText(stored));
  if (!password.empty()) {
    SaveUserPassword(password);
    return;
  }
  // Blanks alone can never be typed into the trimmed box: no password.
  ClearUserPassword();
  // ClearUserPassword touches only the stored value, so the copy in memory is emptied here.
  mdMain::CurUNAP.clear();
}

void ClearUserPassword() { app::StorePassword(std::string()); }

void SaveUserPassword(const std::string& password) {
  const std::string hash = HashPassword(password);
  // CurUNAP keeps its former value unless StorePassword reports success.
  if (app::StorePassword(hash)) mdMain::CurUNAP = hash;
}
