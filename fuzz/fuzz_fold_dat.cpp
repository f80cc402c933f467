// "fold.dat", the pointer to the data folder: the input is the file. A line
// that names an absolute path is moved below the private folder (and ".."
// made harmless) so nothing is made outside it; relative paths are tried as
// they stand, from the private working folder. Whatever the file holds, the
// data folder worked out is an absolute folder that exists.
#include <string>
#include <sys/stat.h>

#include "fuzz_support.h"
#include "storage/app_config.h"
#include "storage/file_util.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string& base = FuzzFolder();
  std::string text(reinterpret_cast<const char*>(data), size);
  for (size_t at = text.find(".."); at != std::string::npos; at = text.find("..", at)) text.replace(at, 2, "__");
  if (!text.empty() && text[0] == '/') text = base + "abs" + text;

  TApplication_Config config(kProductFolderName, base + "program/");
  const std::string root = config.DataRoot();
  ForceDirectories(root);
  WriteFuzzFile(root + kFoldFileName, text);
  TFailures failures;
  const std::string folder = config.DataFolder(failures);
  FuzzCheck(folder == root || failures.empty(), "a folder that cannot serve is reported");
  FuzzCheck(!folder.empty() && folder[0] == '/' && folder.back() == '/', "the data folder is an absolute path");
  FuzzCheck(DirectoryExists(folder), "the data folder exists");
  FuzzCheck(folder == root || folder.compare(0, base.size() + 3, base + "abs") == 0,
            "the data folder is the default or the one named");

  ClearFuzzFolder(base + "abs");
  ClearFuzzFolder(base + "work");
  return 0;
}
