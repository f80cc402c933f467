#pragma once
// The built resource module and gp folder, opened once for the tests.
#include <QString>
#include <gtest/gtest.h>

#include "platform/resource_module.h"

inline QString BinFolder() { return QStringLiteral(VORNIX_BIN_DIR); }

class ModuleTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    module_ = new TResourceModule;
    ASSERT_TRUE(module_->Open(BinFolder() + "/Vornix.rgf")) << "build the vornix_resources target first";
  }
  static void TearDownTestSuite() {
    delete module_;
    module_ = nullptr;
  }
  static TResourceModule* module_;
};
