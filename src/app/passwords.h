#pragma once
// The user's password and the installation's master reset code: only their
// hashes are ever stored.
#include <string>

// The stored password: CurUNAP := the stored hash ("" when none). A password an
// older file still holds scrambled is replaced by its hash on the way.
void LoadUserPassword();
// Removes the stored password.
void ClearUserPassword();
// Stores a new password (as its hash) and sets CurUNAP.
void SaveUserPassword(const std::string& password);

// A salted, slow hash of a password or code; never the text itself.
std::string HashPassword(const std::string& password);
// Does typed match a hash made by HashPassword? An empty hash matches nothing.
bool PasswordMatches(const std::string& storedHash, const std::string& typed);
// Does typed match the installation's master reset code?
bool IsMasterResetCode(const std::string& typed);
// The installation setting that holds the reset code's hash.
inline constexpr const char* kResetCodeSetting = "reset_code_hash";
// The hash of the code every installation starts with, until the owner sets
// another with `morvantide --set-reset-code`.
inline constexpr const char* kDefaultResetCodeHash =
    "$argon2id$v=19$m=65536,t=2,p=1$tqRWaVqCb5x17tRa0tDxRA$mvSdOj7rV9aNRN1mTXIpTn2gZmhimbuGmP3DkPnAEys";
