#pragma once

#include "catalog/open_catalog.h"
#include "options/options_page.h"
#include "shell/preferences.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_dir.h"

namespace spinfolio::test {

/// An options page on its own over an open catalog, its boxes scripted, and no drives: the
/// system's drives are not a test's business.
struct OptionsPageParts {
  TempDir dir;
  Preferences preferences;
  OpenCatalog catalog;
  ScriptedDialogs dialogs;
  OptionsPage page{preferences, catalog, dialogs,
                   DriveSources{.mountsTable = dir / "mounts", .blockClass = dir / "block"},
                   nullptr};
};

}  // namespace spinfolio::test
