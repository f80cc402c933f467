#pragma once
// Shared set-up of the storage tests: a temporary folder, the scripted view,
// and the byte-exact files of tests/data/storage.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/plain_data_folder_test.h"

inline std::string ReadFixture(const std::string& name) { return ReadTestData("storage/" + name); }

class StorageTest : public ::testing::Test, protected TShownFailures {
protected:
  std::string Path(const std::string& name) const { return folder.File(name); }
  void Put(const std::string& name, const std::string& bytes) const { folder.Write(name, bytes); }
  std::string Get(const std::string& name) const { return folder.Read(name); }
  // Copies a fixture of tests/data/storage into the folder under `name`.
  void PutFixture(const std::string& name, const std::string& fixture) const { Put(name, ReadFixture(fixture)); }
  // Temporary files left behind in the folder.
  std::vector<std::string> TempFiles() const {
    std::vector<std::string> left;
    for (const std::string& name : folder.List())
      if (name.rfind("rpl", 0) == 0) left.push_back(name);
    return left;
  }
  TTempFolder folder;
};
