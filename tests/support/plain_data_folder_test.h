#pragma once
// The base of tests that work on a data folder of their own: $XDG_DATA_HOME
// and $HOME point into a temporary folder, the configuration is started on
// it and the scripted view records what is shown. Nothing of the game: the
// storage tests use it as it is. Also reads the expected files of tests/data.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "shared/failure.h"
#include "storage/app_config.h"
#include "support/fake_view.h"
#include "support/temp_folder.h"

// A file of tests/data, by its path below that folder ("session/x.skg").
inline std::string ReadTestData(const std::string& relativePath) {
  std::ifstream in(std::string(VORNIX_TEST_DATA_DIR) + "/" + relativePath, std::ios::binary);
  if (!in) throw std::runtime_error("missing test data " + relativePath);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The scripted view and the failures the routines under test hand back,
// shown as the layer above shows them.
class TShownFailures {
protected:
  // What the routines handed back, shown after what the view already showed.
  std::vector<TShownMessage>& Shown() {
    ShowFailures(view, failures);
    failures.clear();
    return view.Messages;
  }
  std::vector<std::string> MessageTexts() {
    std::vector<std::string> texts;
    for (const auto& m : Shown()) texts.push_back(m.Text);
    return texts;
  }

  TFakeView view;
  TFailures failures;  // what the routines under test handed back
};

class TPlainDataFolderTest : public ::testing::Test, protected TShownFailures {
protected:
  TPlainDataFolderTest() : xdg_("XDG_DATA_HOME", folder.Path() + "xdg"), home_("HOME", folder.Path() + "home") {}

  void SetUp() override { StartApplicationConfig(kProductFolderName, folder.Path() + "program"); }
  void TearDown() override { ShutdownApplicationConfig(); }

  // Files of the data folder.
  std::string DataPath(const std::string& name) const { return ApplicationConfig().DataFolderPath + name; }
  std::string Data(const std::string& name) const {
    std::ifstream in(DataPath(name), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  void PutData(const std::string& name, const std::string& bytes) const {
    std::ofstream out(DataPath(name), std::ios::binary | std::ios::trunc);
    out << bytes;
  }
  bool DataExists(const std::string& name) const {
    std::ifstream in(DataPath(name));
    return static_cast<bool>(in);
  }

  TTempFolder folder;

private:
  TScopedEnv xdg_;
  TScopedEnv home_;
};
