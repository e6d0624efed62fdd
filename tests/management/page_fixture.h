#pragma once

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "acquire/management_page.h"
#include "catalog/open_catalog.h"
#include "shell/preferences.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_dir.h"
#include "tests/support/ui_input.h"

namespace spinfolio::test {

/// A management page on its own, shown in Polish, over a catalog folder and a photo folder of its
/// own. The page reads the preferences whenever it acts, so tests set them at any time.
class ManagementPageFixture : public ::testing::Test {
 protected:
  ManagementPageFixture();

  /// Writes the files into the catalog folder and opens the catalog.
  void open(const std::vector<std::pair<std::string, std::string>>& files);

  /// The control of the page with the name; the test fails when there is none.
  template <typename Control = QWidget>
  Control& control(const char* name) {
    Control* found = Find<Control>(page, name);
    if (found == nullptr) throw std::runtime_error(std::string("no control ") + name);
    return *found;
  }
  /// Selects the radio button as the keyboard does.
  void select(const char* radioButton);

  /// The raw lines of the pending content list (ListBox1).
  Lines pending();
  std::string catalogFile(const std::string& name) const { return catalog.catalogFolder() + name; }
  std::string photoFile(const std::string& name) const {
    return catalog.location().PhotoFolder + name;
  }

  TempDir scratch;
  OpenCatalog catalog;
  Preferences prefs;
  ScriptedDialogs dialogs;
  ManagementPage page{catalog, prefs, dialogs, nullptr};
};

}  // namespace spinfolio::test
