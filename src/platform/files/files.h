#pragma once
// The drive map and the few file operations the screens use. Every path argument
// may be written the screens' way ("C:\Morvantide\myVorn.mdb") or as a plain
// Linux path; MapPath turns the first into the second.
#include <stdexcept>
#include <string>
#include <vector>

namespace files {

// A file operation that could not be done: names the path and the system's reason.
class Error : public std::runtime_error {
 public:
  Error(const std::string& path, const std::string& message) : std::runtime_error(message + ": " + path), path_(path) {}
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// Maps a drive letter (either case) to a folder. C: is the user's home folder
// until set; a letter set here stays until set again (an empty folder removes it).
void SetDrive(char letter, const std::string& folder);
// The folder of a drive, or "" when the letter is not a drive.
std::string DriveFolder(char letter);

// "C:\a\b" -> "<folder of C:>/a/b"; backslashes become slashes. A path without a
// drive letter keeps its text (with slashes). Throws Error for a letter that is
// no drive.
std::string MapPath(const std::string& path);

struct Drive {
  char letter;         // 'C', 'D', ...
  std::string folder;  // where it is
  std::string label;  // as the drive list shows it: "e: [name]"; C: is "c: (โฟลเดอร์ของฉัน)"
};

// The drives for the backup and restore screens: C: first, then the letters set
// with SetDrive, then the mounted removable volumes on the next free letters, in
// the order of their mount points (so a volume keeps its letter while the set of
// volumes stays the same). Also makes those letters usable in MapPath.
std::vector<Drive> Drives();
// The removable volumes that a /proc/mounts text lists for a user: mount points
// under /media/<user>/, /run/media/<user>/, /media/ and /mnt/ that are real file
// systems, sorted by mount point, without letters.
std::vector<std::string> RemovableMounts(const std::string& procMounts, const std::string& user);

bool FileExists(const std::string& path);
bool FolderExists(const std::string& path);
// Makes the folder and any missing parents, each for the user alone (0700); an
// existing folder is fine and keeps its mode. Throws Error.
void MakeFolder(const std::string& path);
// An exclusive lock on a file (made when missing, 0600), held until Release, the
// destruction of the object or the end of the process, however it ends.
class FileLock {
 public:
  FileLock() = default;
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  // False when another holder (another process, or another FileLock) has it.
  // Taking the lock this object already holds is true; taking another path
  // releases the first. Throws Error when the file cannot be opened.
  bool Take(const std::string& path);
  void Release();
  bool Held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
  std::string path_;
};
// Copies a file over the target, whole or not at all: the copy is written beside
// the target (for the user alone, 0600), flushed to the medium and then renamed
// over it. Throws Error when
// the source is missing or the copy cannot be made; copying a file onto itself
// changes nothing.
void CopyFile(const std::string& from, const std::string& to);

// The sub-folders of a folder (names only, sorted, hidden ones left out); an
// unreadable or missing folder lists nothing.
std::vector<std::string> SubFolders(const std::string& folder);
// The files of a folder whose names match the pattern ("*.mdb", "?" and "*"
// wildcards, case-insensitive, several patterns separated by ";"); names only, sorted.
std::vector<std::string> FilesMatching(const std::string& folder, const std::string& pattern);
bool MatchesPattern(const std::string& name, const std::string& pattern);

}  // namespace files
