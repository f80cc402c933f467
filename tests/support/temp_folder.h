#pragma once
// Temporary folders for file tests: made with mkdtemp under $TMPDIR (or
// /tmp) and removed with everything in them at the end, so no test touches
// the real home. TScopedEnv points $HOME / $XDG_DATA_HOME into one.
#include <optional>
#include <string>
#include <vector>

class TTempFolder {
public:
  TTempFolder();
  ~TTempFolder();
  TTempFolder(const TTempFolder&) = delete;
  TTempFolder& operator=(const TTempFolder&) = delete;

  const std::string& Path() const { return path_; }  // ends with "/"
  std::string File(const std::string& name) const { return path_ + name; }

  // Files by name relative to the folder; Write creates missing folders.
  void Write(const std::string& name, const std::string& bytes) const;
  std::string Read(const std::string& name) const;  // "" when missing
  bool Exists(const std::string& name) const;
  // Names of the entries of a subfolder ("" for the folder itself), sorted.
  std::vector<std::string> List(const std::string& subfolder = std::string()) const;

private:
  std::string path_;
};

// Sets (or, with nullopt, unsets) an environment variable for its lifetime.
class TScopedEnv {
public:
  TScopedEnv(std::string name, const std::optional<std::string>& value);
  ~TScopedEnv();
  TScopedEnv(const TScopedEnv&) = delete;
  TScopedEnv& operator=(const TScopedEnv&) = delete;

private:
  std::string name_;
  std::optional<std::string> old_;
};
