#pragma once
// Settings of this installation (not of the school's books): a plain key=value
// file "morvantide.conf" beside the database. Values that must not live in the
// program itself (the scrambling key, the master reset code) are read from here.
#include <string>

// The value stored under key, or defaultValue when the file or the key is absent.
std::string GetInstallSetting(const std::string& key, const std::string& defaultValue);

// Stores key=value, keeping every other line of the file. The file is replaced
// atomically and readable by its owner only. Throws std::invalid_argument for a
// key that is empty or holds '=' or a line break, or a value with a line break;
// std::runtime_error when the file cannot be written.
void SetInstallSetting(const std::string& key, const std::string& value);

// The full path of the settings file.
std::string InstallSettingsPath();
