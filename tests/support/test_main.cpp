// Every test program runs with a QApplication, so window tests and plain tests share one main.

#include <gtest/gtest.h>

#include <QApplication>

#include "tests/support/child_scenario.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Windows are made off screen unless a test run asks for a display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  if (const auto exitCode = spinfolio::test::RunScenarioOfThisProcess()) return *exitCode;
  return RUN_ALL_TESTS();
}
