/*
 * Finds a desktop tool on PATH, runs it with the given arguments for at most 30 seconds and
 * returns its exit code and trimmed, merged output, or nullopt when it is missing.
 */
#include "tests/association/installed_tool.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>

namespace spinfolio::test {

std::optional<ToolRun> RunInstalledTool(const char* name, const QStringList& arguments) {
  const QString program = QStandardPaths::findExecutable(QString::fromLatin1(name));
  if (program.isEmpty()) return std::nullopt;
  QProcess tool;
  tool.setProcessChannelMode(QProcess::MergedChannels);
  tool.start(program, arguments);
  EXPECT_TRUE(tool.waitForFinished(30000)) << name;
  return ToolRun{tool.exitCode(), tool.readAll().trimmed().toStdString()};
}

}  // namespace spinfolio::test
