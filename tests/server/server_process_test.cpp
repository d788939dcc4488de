/*
 * Runs the built server as a process of its own, kills it and starts it again over the same data
 * file, to show that acknowledged writes survive. Launch asks for port 0 and learns the real port
 * from a file the program writes, after which the inherited Send and Call work as usual. Kill has
 * to come between two launches, as it resets the pid and port that Launch fills in.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "server_fixture.h"

extern char** environ;

namespace server {
namespace {

// The built server program, beside this test program.
std::filesystem::path ServerProgram() {
  // The link names the running test program, so the result does not depend on the working
  // directory.
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "tilebasket-server";
}

// The server program run as its own process over the fixture's folder.
class ServerProcessTest : public ServerTest {
 protected:
  void TearDown() override {
    // After Kill the pid is -1, and a signal sent to -1 would go to every process this user may
    // signal.
    if (pid > 0) Kill();
    ServerTest::TearDown();
  }

  void Launch() {
    std::filesystem::path portFile = folder / "port";
    // A file left by the previous launch would be read as the new server's port.
    std::filesystem::remove(portFile);
    std::vector<std::string> arguments = {ServerProgram().string(),
                                          "--port",
                                          "0",
                                          "--port-file",
                                          portFile.string(),
                                          "--data",
                                          options.dataFile.string(),
                                          "--outbox",
                                          options.outbox.string(),
                                          "--light-password-hashing"};
    // These pointers lead into the strings of arguments, which must stay unchanged until the
    // spawn; the list ends with a null pointer.
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    ASSERT_EQ(posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ), 0) << argv[0];
    // A missing or empty file leaves port at 0, so the loop goes on, for up to 1000 waits of 10
    // ms.
    for (int i = 0; i < 1000 && port <= 0; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      std::ifstream(portFile) >> port;
    }
    ASSERT_GT(port, 0) << "the server wrote no port";
  }

  void Kill() {
    ::kill(pid, SIGKILL);
    // Waiting for the child makes sure the old process is gone before the next one opens the data
    // file.
    int status = 0;
    ::waitpid(pid, &status, 0);
    pid = -1;
    port = 0;
  }

  pid_t pid = -1;
};

TEST_F(ServerProcessTest, AKilledServerKeepsEveryWriteItAcknowledged) {
  ASSERT_TRUE(std::filesystem::exists(ServerProgram())) << ServerProgram();
  Launch();
  std::string token = Anonymous();
  std::string path = "/documents/Users/" + UserIdOf(token);
  ASSERT_EQ(Call("PUT", path, {{"fields", {{"Coins", 10}, {"Level", 1}}}}, token).status, 200);
  ASSERT_EQ(Call("PATCH", path, {{"updates", Json::parse(R"([["Coins", 25], ["Level", 2]])")}}, token).status, 200);
  ASSERT_EQ(Call("POST", "/functions/syncdate-pushseconds",
                 {{"data", {{"key", "k"}, {"ids", {1}}, {"values", {3600}}}}}, token)
                .status,
            200);
  Kill();

  Launch();
  // The token comes from before the kill, so the session has to survive as well.
  Reply document = Call("GET", path, nullptr, token);
  ASSERT_EQ(document.status, 200) << document.text;
  EXPECT_EQ(document.body["fields"], Json::parse(R"({"Coins": 25, "Level": 2})"));
  // The result is a string that itself holds JSON, hence the second parse.
  Reply timers = Call("POST", "/functions/syncdate-gets", {{"data", {{"key", "k"}}}}, token);
  EXPECT_EQ(Json::parse(timers.body["result"].get<std::string>()).size(), 1u);
}

}  // namespace
}  // namespace server
