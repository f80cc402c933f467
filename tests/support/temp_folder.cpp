/*
 * Gives each object a fresh folder from mkdtemp, hands out paths below it, and on destruction
 * removes the folder with everything in it. Removal takes two nftw walks, because a read-only
 * folder blocks the removal of its entries. TScopedEnv saves a variable's old value when it is
 * built and restores it, or unsets the variable, when it is destroyed.
 */
#include "support/temp_folder.h"

#include <algorithm>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <ftw.h>
#include <sstream>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int RemoveEntry(const char* path, const struct stat*, int, struct FTW*) {
  ::chmod(path, 0700);  // tests make files and folders read-only
  // A non-zero result from remove stops the nftw walk at the first entry that cannot go.
  return ::remove(path);
}

void MakeFolders(const std::string& path) {
  // Creates every ancestor folder of path but not path itself: "/t/a/b/f" makes "/t", "/t/a" and
  // "/t/a/b". Starting at 1 skips the root slash. mkdir failures, such as a folder that already
  // exists, are ignored.
  for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1))
    ::mkdir(path.substr(0, slash).c_str(), 0777);
}

}  // namespace

TTempFolder::TTempFolder() {
  const char* base = std::getenv("TMPDIR");
  // An empty TMPDIR counts as unset. mkdtemp replaces the six X characters in place, so the
  // pattern must be a writable buffer.
  std::string pattern = std::string(base && *base ? base : "/tmp") + "/vornix-test-XXXXXX";
  if (::mkdtemp(&pattern[0]) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern + "/";
}

TTempFolder::~TTempFolder() {
  // Folders first made writable so their contents can go.
  ::nftw(path_.c_str(), [](const char* p, const struct stat* st, int flag, struct FTW*) {
    // This walk has no FTW_DEPTH, so each folder is made writable before its entries are visited.
    // FTW_PHYS keeps symbolic links from being followed out of the tree.
    if (flag == FTW_D) ::chmod(p, (st->st_mode & 07777) | S_IRWXU);
    return 0;
  }, 16, FTW_PHYS);
  ::nftw(path_.c_str(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
}

void TTempFolder::Write(const std::string& name, const std::string& bytes) const {
  MakeFolders(File(name));
  std::ofstream out(File(name), std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + File(name));
}

std::string TTempFolder::Read(const std::string& name) const {
  std::ifstream in(File(name), std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool TTempFolder::Exists(const std::string& name) const {
  struct stat st {};
  // lstat does not follow links, so a dangling symbolic link still counts as existing.
  return ::lstat(File(name).c_str(), &st) == 0;
}

std::vector<std::string> TTempFolder::List(const std::string& subfolder) const {
  std::vector<std::string> names;
  if (DIR* dir = ::opendir(File(subfolder).c_str())) {
    while (const dirent* entry = ::readdir(dir)) {
      const std::string name = entry->d_name;
      if (name != "." && name != "..") names.push_back(name);
    }
    ::closedir(dir);
  }
  // readdir order is unspecified, and sorting makes the list comparable in tests.
  std::sort(names.begin(), names.end());
  return names;
}

TScopedEnv::TScopedEnv(std::string name, const std::optional<std::string>& value) : name_(std::move(name)) {
  // An unset variable leaves old_ empty, so the destructor unsets the variable again instead of
  // setting it to an empty value.
  if (const char* old = std::getenv(name_.c_str())) old_ = old;
  if (value)
    ::setenv(name_.c_str(), value->c_str(), 1);
  else
    ::unsetenv(name_.c_str());
}

TScopedEnv::~TScopedEnv() {
  if (old_)
    ::setenv(name_.c_str(), old_->c_str(), 1);
  else
    ::unsetenv(name_.c_str());
}
