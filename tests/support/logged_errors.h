#pragma once

#include <string>
#include <vector>

namespace testing_support {

// The next logged error that contains this text is expected; any other error fails the test.
void ExpectLoggedError(std::string text);

// Errors expected but not logged yet; a test may assert that this is 0.
int PendingExpectedErrors();

// The warnings logged since the test started, in order.
std::vector<std::string> LoggedWarnings();
// The lines logged at info level since the test started, in order.
std::vector<std::string> LoggedInfos();

}  // namespace testing_support
