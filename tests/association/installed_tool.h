#pragma once

#include <QStringList>
#include <optional>
#include <string>

namespace spinfolio::test {

struct ToolRun {
  int exitCode = -1;
  std::string output;  // standard output and error together, trimmed
};

/// Runs a tool of the desktop to its end, found on PATH; nullopt when it is not installed, so
/// that the test can skip that check.
std::optional<ToolRun> RunInstalledTool(const char* name, const QStringList& arguments);

}  // namespace spinfolio::test
