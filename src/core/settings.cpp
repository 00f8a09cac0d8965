#include "core/settings.h"

#include "platform/files/files.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

const char kFileName[] = "morvantide.conf";

// The folder of the database file.
std::string DataFolder() { return files::MapPath("C:\\Morvantide"); }

std::vector<std::string> ReadLines(const std::string& path) {
  std::vector<std::string> lines;
  std::ifstream in(path, std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

std::string Blankless(const std::string& s) {
  const size_t first = s.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// The key of a "key=value" line, or empty for blank and comment lines. The file
// may be edited by hand, so blanks around key and value do not count.
std::string KeyOf(const std::string& line, std::string* value) {
  const std::string t = Blankless(line);
  if (t.empty() || t[0] == '#') return {};
  auto eq = t.find('=');
  if (eq == std::string::npos) return {};
  if (value) *value = Blankless(t.substr(eq + 1));
  return Blankless(t.substr(0, eq));
}

void WriteAll(int fd, const std::string& data, const std::string& path) {
  size_t done = 0;
  while (done < data.size()) {
    ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error("cannot write " + path + ": " + std::strerror(errno));
    }
    done += static_cast<size_t>(n);
  }
}

}  // namespace

std::string InstallSettingsPath() { return DataFolder() + "/" + kFileName; }

std::string GetInstallSetting(const std::string& key, const std::string& defaultValue) {
  for (const auto& line : ReadLines(InstallSettingsPath())) {
    std::string value;
    if (!key.empty() && KeyOf(line, &value) == key) return value;
  }
  return defaultValue;
}

void SetInstallSetting(const std::string& key, const std::string& value) {
  if (key.empty() || key[0] == '#' || key != Blankless(key) || key.find_first_of("=\r\n") != std::string::npos)
    throw std::invalid_argument("invalid setting name: " + key);
  if (value.find_first_of("\r\n") != std::string::npos)
    throw std::invalid_argument("setting value holds a line break: " + key);

  const std::string folder = DataFolder();
  const std::string path = folder + "/" + kFileName;
  try {
    files::MakeFolder(folder);
  } catch (const files::Error&) {
    // mkstemp below names the reason
  }

  std::string out;
  bool replaced = false;
  for (const auto& line : ReadLines(path)) {
    if (KeyOf(line, nullptr) == key) {
      if (replaced) continue;  // a duplicate would shadow nothing; drop it
      out += key + "=" + value + "\n";
      replaced = true;
    } else {
      out += line + "\n";
    }
  }
  if (!replaced) out += key + "=" + value + "\n";

  // Written beside the target and renamed over it, so a crash leaves either
  // the old file or the new one, never half of one.
  std::string tmpl = path + ".XXXXXX";
  std::vector<char> name(tmpl.begin(), tmpl.end());
  name.push_back('\0');
  int fd = ::mkstemp(name.data());
  if (fd < 0) throw std::runtime_error("cannot create a file in " + folder + ": " + std::strerror(errno));
  const std::string tmp(name.data());
  try {
    if (::fchmod(fd, 0600) != 0) throw std::runtime_error("cannot protect " + tmp + ": " + std::strerror(errno));
    WriteAll(fd, out, tmp);
    if (::fsync(fd) != 0) throw std::runtime_error("cannot write " + tmp + ": " + std::strerror(errno));
  } catch (...) {
    ::close(fd);
    ::unlink(tmp.c_str());
    throw;
  }
  ::close(fd);
  if (::rename(tmp.c_str(), path.c_str()) != 0) {
    int err = errno;
    ::unlink(tmp.c_str());
    throw std::runtime_error("cannot replace " + path + ": " + std::strerror(err));
  }
}
