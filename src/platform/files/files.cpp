/*
 * Turns paths with drive letters into Linux paths and does the file work on them: making folders,
 * locking, copying, listing and matching names. MapPath is the common way in; it asks DriveFolder,
 * which looks first at the letters set by SetDrive, then at the home folder for C, then at mounted
 * volumes. Both letter tables are shared by the whole process, and the volume table is filled on
 * first need and refilled by Drives. Making, locking and copying throw Error with the system's
 * reason, while the existence tests and listings answer false or empty for an unknown drive.
 */
#include "platform/files/files.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace files {

namespace {

char Upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }
char LowerC(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// The last fallback is "/", so drive C has a folder even when neither HOME nor the account gives
// one.
std::string HomeFolder() {
  if (const char* h = std::getenv("HOME"); h && *h) return h;
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return "/";
}

// Compared with folder names under /media and /run/media to find the user's own volumes; empty
// when nothing gives a name.
std::string UserName() {
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_name) return pw->pw_name;
  if (const char* u = std::getenv("USER"); u && *u) return u;
  return {};
}

// Made on first use, so SetDrive works even while other static objects are still being set up.
std::map<char, std::string>& SetDrives() {
  static std::map<char, std::string> drives;
  return drives;
}

// Letters given to mounted volumes by the last Drives().
std::map<char, std::string>& VolumeDrives() {
  static std::map<char, std::string> drives;
  return drives;
}
// Spares DriveFolder reading /proc/mounts for each path. A volume mounted later gets its letter at
// the next Drives call.
bool volumesListed = false;

// Must be called before anything else that can change errno, such as close or unlink.
std::string SystemReason() { return std::strerror(errno); }

// /proc/mounts writes blanks and a few other bytes as \ooo.
std::string Unescape(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    // All three digits must be there, else the backslash is copied as it stands. "\040" gives 0*64
    // + 4*8 + 0 = 32, a blank.
    if (s[i] == '\\' && i + 3 < s.size() && std::isdigit(static_cast<unsigned char>(s[i + 1])) &&
        std::isdigit(static_cast<unsigned char>(s[i + 2])) && std::isdigit(static_cast<unsigned char>(s[i + 3]))) {
      out += static_cast<char>((s[i + 1] - '0') * 64 + (s[i + 2] - '0') * 8 + (s[i + 3] - '0'));
      i += 3;
    } else {
      out += s[i];
    }
  }
  return out;
}

bool IsPseudoFs(const std::string& type) {
  static const std::set<std::string> pseudo = {
      "autofs",          "proc",        "sysfs",         "tmpfs",     "devtmpfs", "devpts",
      "cgroup",          "cgroup2",     "securityfs",    "debugfs",   "tracefs",  "configfs",
      "fusectl",         "mqueue",      "hugetlbfs",     "pstore",    "bpf",      "binfmt_misc",
      "efivarfs",        "squashfs",    "nsfs",          "overlay",   "ramfs",    "rpc_pipefs",
      "fuse.gvfsd-fuse", "fuse.portal", "fuse.snapfuse", "selinuxfs", "none"};
  return pseudo.count(type) > 0;
}

std::string Label(char letter, const std::string& folder) {
  // Drive C: is the user's own home folder; its technical name means nothing to a user.
  if (letter == 'C') return "c: (โฟลเดอร์ของฉัน)";
  std::string name = fs::path(folder).filename().string();
  // A folder such as "/" has no last part, so the whole path is shown instead.
  if (name.empty()) name = folder;
  return std::string(1, LowerC(letter)) + ": [" + name + "]";
}

// Gives letters from D upward to the volumes in sorted order, passing over letters set by
// SetDrive: with D set, two volumes become E and F. A volume's letter can therefore change when
// others come or go.
void ListVolumes() {
  std::ifstream in("/proc/mounts");
  std::stringstream text;
  text << in.rdbuf();
  auto mounts = RemovableMounts(text.str(), UserName());
  auto& vol = VolumeDrives();
  vol.clear();
  char next = 'D';
  for (const auto& m : mounts) {
    while (next <= 'Z' && SetDrives().count(next)) ++next;
    // Volumes beyond the last free letter get none.
    if (next > 'Z') break;
    vol[next++] = m;
  }
  volumesListed = true;
}

std::string Resolve(const std::string& path) { return MapPath(path); }

}  // namespace

// An empty folder takes the setting back, after which C means the home folder again.
void SetDrive(char letter, const std::string& folder) {
  char l = Upper(letter);
  if (folder.empty()) SetDrives().erase(l);
  else SetDrives()[l] = folder;
}

std::string DriveFolder(char letter) {
  char l = Upper(letter);
  // A set letter wins over everything else, C included.
  if (auto it = SetDrives().find(l); it != SetDrives().end()) return it->second;
  if (l == 'C') return HomeFolder();
  if (!volumesListed) ListVolumes();
  if (auto it = VolumeDrives().find(l); it != VolumeDrives().end()) return it->second;
  return {};
}

// "C:\data\a.db" becomes the home folder plus "/data/a.db". A path without a drive letter only has
// its backslashes turned.
std::string MapPath(const std::string& path) {
  std::string p = path;
  std::replace(p.begin(), p.end(), '\\', '/');
  if (p.size() >= 2 && p[1] == ':' && std::isalpha(static_cast<unsigned char>(p[0]))) {
    std::string folder = DriveFolder(p[0]);
    if (folder.empty()) throw Error(path, "no such drive");
    // Leading slashes are dropped, so "D:x" and "D:\x" both mean x directly in the drive's folder.
    std::string rest = p.substr(2);
    while (!rest.empty() && rest.front() == '/') rest.erase(0, 1);
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    if (rest.empty()) return folder;
    // The root folder is handled apart so that the result does not begin with "//".
    return folder == "/" ? "/" + rest : folder + "/" + rest;
  }
  return p;
}

// Works on the text it is given, without touching the system. The set removes mount points listed
// twice and sorts the rest, which fixes the order ListVolumes gives letters in.
std::vector<std::string> RemovableMounts(const std::string& procMounts, const std::string& user) {
  std::set<std::string> found;
  std::istringstream lines(procMounts);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string device, point, type;
    if (!(fields >> device >> point >> type)) continue;
    // Decoded only after the line is split, since a decoded blank would break the mount point into
    // two fields.
    point = Unescape(point);
    if (IsPseudoFs(type)) continue;
    fs::path p(point);
    std::vector<std::string> parts;
    for (const auto& part : p.relative_path()) parts.push_back(part.string());
    bool wanted = false;
    // The accepted shapes are /media/user/X, /run/media/user/X, /media/X and /mnt/X. The count
    // must fit exactly, so deeper mounts are left out, and /media/user itself is not taken for a
    // volume.
    if (parts.size() == 3 && parts[0] == "media" && parts[1] == user) wanted = true;
    else if (parts.size() == 4 && parts[0] == "run" && parts[1] == "media" && parts[2] == user) wanted = true;
    else if (parts.size() == 2 && parts[0] == "media" && parts[1] != user) wanted = true;
    else if (parts.size() == 2 && parts[0] == "mnt") wanted = true;
    if (wanted) found.insert(point);
  }
  return {found.begin(), found.end()};
}

std::vector<Drive> Drives() {
  // Read afresh, so volumes plugged in or removed since the last call are noticed.
  ListVolumes();
  std::vector<Drive> out;
  std::string c = DriveFolder('C');
  out.push_back({'C', c, Label('C', c)});
  for (const auto& [letter, folder] : SetDrives())
    if (letter != 'C') out.push_back({letter, folder, Label(letter, folder)});
  for (const auto& [letter, folder] : VolumeDrives()) out.push_back({letter, folder, Label(letter, folder)});
  // Sorting starts after the first entry, so C stays on top even when A or B is set.
  std::sort(out.begin() + 1, out.end(), [](const Drive& a, const Drive& b) { return a.letter < b.letter; });
  return out;
}

bool FileExists(const std::string& path) {
  try {
    std::error_code ec;
    // The error_code form reports a missing or unreachable path as false instead of throwing.
    return fs::is_regular_file(Resolve(path), ec);
  } catch (const Error&) {
    return false;
  }
}

bool FolderExists(const std::string& path) {
  try {
    std::error_code ec;
    return fs::is_directory(Resolve(path), ec);
  } catch (const Error&) {
    return false;
  }
}

void MakeFolder(const std::string& path) {
  // Normalised first, so "a/../b" makes only b and not a as well.
  const fs::path p = fs::path(Resolve(path)).lexically_normal();
  fs::path at;
  for (const fs::path& part : p) {
    at /= part;
    // A trailing slash yields an empty last part, and the root needs no making.
    if (part.empty() || part == "/") continue;
    // Each folder made here holds the user's books: it is the user's alone.
    if (::mkdir(at.c_str(), 0700) != 0 && errno != EEXIST)
      throw Error(path, "cannot make the folder (" + SystemReason() + ")");
  }
  // EEXIST was accepted above, but a plain file of that name gives it too, so the end result is
  // tested.
  std::error_code ec;
  if (!fs::is_directory(p, ec)) throw Error(path, "cannot make the folder (a file has that name)");
}

FileLock::~FileLock() { Release(); }

// Returns false when someone else holds the lock and throws on other failures. Any earlier lock is
// let go first, so after false or an exception this object holds none.
bool FileLock::Take(const std::string& path) {
  const std::string p = Resolve(path);
  // Needed because flock belongs to the open file: opening the same path again would make the
  // object compete with its own lock.
  if (fd_ >= 0 && p == path_) return true;
  Release();
  // O_CLOEXEC keeps a program started from here from inheriting the descriptor and with it the
  // lock.
  int fd = ::open(p.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) throw Error(path, "cannot open the lock file (" + SystemReason() + ")");
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    // Kept because close may change errno, and put back below for SystemReason.
    const int err = errno;
    ::close(fd);
    if (err == EWOULDBLOCK) return false;
    errno = err;
    throw Error(path, "cannot lock the file (" + SystemReason() + ")");
  }
  fd_ = fd;
  path_ = p;
  return true;
}

// Closing the descriptor drops the lock; the lock file itself stays on disk. A second call does
// nothing more.
void FileLock::Release() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  path_.clear();
}

// Writes a temporary file beside the target and renames it into place, so the target name shows
// either the old content or the complete new one. A failure before the rename leaves the old
// target untouched.
void CopyFile(const std::string& from, const std::string& to) {
  const std::string src = Resolve(from), dst = Resolve(to);
  struct stat ss {};
  if (::stat(src.c_str(), &ss) != 0) throw Error(from, "cannot read the file (" + SystemReason() + ")");
  if (!S_ISREG(ss.st_mode)) throw Error(from, "not a file");
  struct stat ds {};
  if (::stat(dst.c_str(), &ds) == 0) {
    // Device and inode are compared, not names, so a link or another spelling of the same file is
    // recognised too.
    if (ds.st_dev == ss.st_dev && ds.st_ino == ss.st_ino) return;  // onto itself
    if (S_ISDIR(ds.st_mode)) throw Error(to, "a folder has that name");
  }

  int in = ::open(src.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) throw Error(from, "cannot read the file (" + SystemReason() + ")");
  fs::path target(dst);
  // The temporary file sits in the target's folder because rename cannot cross file systems. Its
  // leading point keeps it out of the listings made by Entries.
  std::string tmpl = (target.parent_path().empty() ? fs::path(".") : target.parent_path()).string() + "/." +
                     target.filename().string() + ".copy-XXXXXX";
  // mkstemp writes the chosen name over the X's, so it needs a writable buffer ending in zero.
  std::vector<char> name(tmpl.begin(), tmpl.end());
  name.push_back('\0');
  int out = ::mkstemp(name.data());
  if (out < 0) {
    std::string why = SystemReason();
    ::close(in);
    throw Error(to, "cannot write the file (" + why + ")");
  }
  const std::string tmp(name.data());
  // Takes the reason before the clean-up can change errno, then closes, removes the temporary file
  // and throws; the code after a call to it does not run.
  auto fail = [&](const std::string& path, const std::string& what) {
    std::string why = SystemReason();
    ::close(in);
    if (out >= 0) ::close(out);
    ::unlink(tmp.c_str());
    throw Error(path, what + " (" + why + ")");
  };

  std::vector<char> buf(1 << 16);
  for (;;) {
    ssize_t n = ::read(in, buf.data(), buf.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      fail(from, "cannot read the file");
    }
    if (n == 0) break;
    // write may take fewer bytes than asked, so the rest is offered again until the block is out.
    for (ssize_t done = 0; done < n;) {
      ssize_t w = ::write(out, buf.data() + done, static_cast<size_t>(n - done));
      if (w < 0) {
        if (errno == EINTR) continue;
        fail(to, "cannot write the file");
      }
      done += w;
    }
  }
  // The copy keeps mkstemp's 0600: a copy of the books is the user's alone, as the books are.
  if (::fsync(out) != 0) fail(to, "cannot write the file");
  // A write error can surface only at close. The descriptor is gone even then, so `out` is set to
  // -1 to keep `fail` from closing it again.
  if (::close(out) != 0) {
    out = -1;
    fail(to, "cannot write the file");
  }
  out = -1;
  ::close(in);
  in = -1;
  if (::rename(tmp.c_str(), dst.c_str()) != 0) {
    std::string why = SystemReason();
    ::unlink(tmp.c_str());
    throw Error(to, "cannot replace the file (" + why + ")");
  }
  // The rename itself must reach the medium before the copy counts as done.
  std::string dir = target.parent_path().empty() ? "." : target.parent_path().string();
  int d = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (d >= 0) {
    ::fsync(d);
    ::close(d);
  }
}

namespace {

std::string Folded(const std::string& s) {
  std::string out = s;
  for (char& c : out) c = LowerC(c);
  return out;
}

bool Glob(const char* n, const char* p) {
  // Iterative match with one back-tracking point for the last "*".
  const char* star = nullptr;
  const char* resume = nullptr;
  while (*n) {
    if (*p == '*') {
      star = p++;
      resume = n;
    } else if (*p == '?' || *p == *n) {
      ++p;
      ++n;
    } else if (star) {
      // Lets the last "*" swallow one more character and tries again. For "abcb" against "*b" the
      // first b fits but the name goes on, so the star grows until the final b fits.
      p = star + 1;
      n = ++resume;
    } else {
      return false;
    }
  }
  while (*p == '*') ++p;
  // Once the name is used up, only stars may be left over: "a" matches "a*" but not "a?".
  return *p == '\0';
}

std::vector<std::string> Entries(const std::string& folder, bool wantFolders) {
  std::vector<std::string> out;
  std::string dir;
  try {
    dir = Resolve(folder);
  } catch (const Error&) {
    return out;
  }
  std::error_code ec;
  // A folder that cannot be read gives an empty list, and an error midway ends the list with the
  // names found so far.
  fs::directory_iterator it(dir, ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (name.empty() || name[0] == '.') continue;
    std::error_code e2;
    bool isDir = fs::is_directory(it->path(), e2);
    // Sockets, devices and the like are neither kind and appear in no list.
    bool isFile = !isDir && fs::is_regular_file(it->path(), e2);
    if (wantFolders ? isDir : isFile) out.push_back(name);
  }
  std::sort(out.begin(), out.end(), [](const std::string& a, const std::string& b) {
    std::string fa = Folded(a), fb = Folded(b);
    // Names equal but for case are ordered by their bytes, so the order does not depend on how the
    // folder lists them.
    return fa != fb ? fa < fb : a < b;
  });
  return out;
}

}  // namespace

// The pattern may hold several parts, as in "*.db; *.bak", and one match is enough. Blank parts
// are skipped, so an empty pattern matches nothing.
bool MatchesPattern(const std::string& name, const std::string& pattern) {
  std::string n = Folded(name);
  std::stringstream all(Folded(pattern));
  std::string one;
  while (std::getline(all, one, ';')) {
    size_t b = one.find_first_not_of(' '), e = one.find_last_not_of(' ');
    if (b == std::string::npos) continue;
    one = one.substr(b, e - b + 1);
    // "*.*" means every file, with or without a point.
    if (one == "*.*" || Glob(n.c_str(), one.c_str())) return true;
  }
  return false;
}

std::vector<std::string> SubFolders(const std::string& folder) { return Entries(folder, true); }

// Keeps the sorted order that Entries gives.
std::vector<std::string> FilesMatching(const std::string& folder, const std::string& pattern) {
  std::vector<std::string> out;
  for (auto& name : Entries(folder, false))
    if (MatchesPattern(name, pattern)) out.push_back(name);
  return out;
}

}  // namespace files
