#pragma once

#include <optional>

namespace spinfolio::test {

/// Code that a test runs in a process of its own, so that the process can end as a real program
/// may (killed with SIGKILL half way) without taking the test with it. It returns the child's
/// exit code.
using ChildScenario = int (*)();

/// Registers a scenario under its name, from a static initializer; returns true.
bool RegisterChildScenario(const char* name, ChildScenario scenario);

/// Starts the test program again to run the named scenario, with this process's environment,
/// and waits for it; the child's wait status.
int RunChildScenario(const char* name);

/// In a test program's main: when this process was started for a scenario, runs it and gives its
/// exit code.
std::optional<int> RunScenarioOfThisProcess();

}  // namespace spinfolio::test
