/*
 * Runs registered functions in a fresh copy of the test program. The parent re-executes its own
 * binary with the scenario's name in SPINFOLIO_TEST_SCENARIO and waits. In the child,
 * RunScenarioOfThisProcess looks that name up in a name-keyed registry and runs the function.
 * RegisterChildScenario fills the registry, so registration must happen before main consults it.
 */
#include "tests/support/child_scenario.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

// POSIX's environment array, from which the child's environment is copied.
extern char** environ;

namespace spinfolio::test {
namespace {

constexpr char kScenarioVariable[] = "SPINFOLIO_TEST_SCENARIO";

// The function-local static exists before its first use, so registrations from static initializers
// in other translation units work whatever order they run in.
std::map<std::string, ChildScenario>& Scenarios() {
  static std::map<std::string, ChildScenario> scenarios;
  return scenarios;
}

}  // namespace

bool RegisterChildScenario(const char* name, ChildScenario scenario) {
  // A second registration under the same name replaces the first.
  Scenarios()[name] = scenario;
  return true;
}

int RunChildScenario(const char* name) {
  // Everything is prepared before the fork: the child only calls execve.
  std::vector<std::string> variables;
  // The strings are owned by variables, and environment points into them, so variables must not
  // change once those pointers are taken.
  for (char** variable = environ; *variable != nullptr; ++variable)
    variables.emplace_back(*variable);
  variables.push_back(std::string(kScenarioVariable) + "=" + name);
  std::vector<char*> environment;
  for (std::string& variable : variables) environment.push_back(variable.data());
  environment.push_back(nullptr);
  // /proc/self/exe names the running binary on Linux; the child gets no other arguments, so none
  // of the parent's command-line flags reach it.
  std::string program = "/proc/self/exe";
  char* arguments[] = {program.data(), nullptr};

  const pid_t child = ::fork();
  // 127 tells the parent that execve failed.
  if (child == 0) {
    ::execve("/proc/self/exe", arguments, environment.data());
    ::_exit(127);
  }
  // When fork fails, nothing is waited for and -1 is returned. Otherwise the raw wait status is
  // returned, to be read with WIFEXITED or WIFSIGNALED.
  int status = -1;
  if (child > 0) ::waitpid(child, &status, 0);
  return status;
}

std::optional<int> RunScenarioOfThisProcess() {
  const char* name = std::getenv(kScenarioVariable);
  if (name == nullptr) return std::nullopt;
  const auto found = Scenarios().find(name);
  // An unknown name exits with 126, so the parent can tell it apart from a scenario's own codes.
  return found == Scenarios().end() ? 126 : found->second();
}

}  // namespace spinfolio::test
