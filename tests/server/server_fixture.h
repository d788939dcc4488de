/*
 * Runs a GameServer on a thread of the test process and gives the tests an HTTP client to talk to
 * it. SetUp only prepares the folder and the options, so a test can still change an option before
 * it calls StartServer; after that, Send and Call turn each request into a Reply. TearDown stops
 * the server before it deletes the folder with the data file. Send needs nothing but port, so a
 * derived fixture can run the server in another way and set port itself.
 */
#pragma once

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "server/game_server.h"
#include "server/server_context.h"
#include "temp_folder.h"

namespace server {

using Json = nlohmann::ordered_json;

// A reply as the tests read it: its status and its body, parsed when it is JSON.
struct Reply {
  // Stays 0 when no reply came at all, so a failed connection can be compared like a status.
  int status = 0;
  Json body;
  std::string text;
  std::string location;

  // Gives -1 when there is no error or the error has no code; a missing or unparsable body counts
  // as no error.
  int ErrorCode() const { return body.contains("error") ? body["error"].value("code", -1) : -1; }
};

// A server of the tests' own on a free loopback port, over a fresh folder, with a settable clock and the
// lightest password hashing; and a client that talks to it.
class ServerTest : public testing::Test {
 protected:
  void SetUp() override {
    folder = testing_support::TestTempPath("tilebasket_server");
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    options.port = 0;
    options.dataFile = folder / "server.db";
    options.outbox = folder / "outbox";
    options.remoteConfigFile = folder / "remote_config.json";
    options.testClock = true;
    options.lightPasswordHashing = true;
  }

  void TearDown() override {
    StopServer();
    std::filesystem::remove_all(folder);
  }

  void StartServer() {
    gameServer = std::make_unique<GameServer>(options);
    port = gameServer->Bind();
    ASSERT_GT(port, 0);
    thread = std::thread([this] { gameServer->Serve(); });
    // Tries at most 500 times with 2 ms between, about one second of sleep in all.
    for (int i = 0; i < 500 && Send("GET", "/ping").status != 200; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }

  void StopServer() {
    // Makes a second stop harmless, and lets TearDown run for a test that never started a server
    // here.
    if (!gameServer) return;
    gameServer->Stop();
    thread.join();
    gameServer.reset();
  }

  Reply Send(const std::string& method, const std::string& path, const std::string& body = {},
             const std::string& token = {}, const std::string& contentType = "application/json") {
    httplib::Client client("127.0.0.1", port);
    client.set_connection_timeout(5);
    httplib::Headers headers;
    if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
    // A method other than the four named here is sent as POST.
    httplib::Result result = method == "GET"      ? client.Get(path.c_str(), headers)
                             : method == "DELETE" ? client.Delete(path.c_str(), headers, body, contentType.c_str())
                             : method == "PUT"    ? client.Put(path.c_str(), headers, body, contentType.c_str())
                             : method == "PATCH"  ? client.Patch(path.c_str(), headers, body, contentType.c_str())
                                                  : client.Post(path.c_str(), headers, body, contentType.c_str());
    Reply reply;
    if (!result) return reply;
    reply.status = result->status;
    reply.text = result->body;
    reply.location = result->get_header_value("Location");
    // With exceptions turned off, a body that is not JSON becomes a discarded value; text still
    // holds it as it came.
    reply.body = Json::parse(result->body, nullptr, false);
    return reply;
  }

  // A null body is sent as an empty one, not as the word null.
  Reply Call(const std::string& method, const std::string& path, const Json& body = nullptr,
             const std::string& token = {}) {
    return Send(method, path, body.is_null() ? std::string() : body.dump(), token);
  }

  // A new anonymous player's token.
  std::string Anonymous() { return Call("POST", "/auth/anonymous").body["token"]; }
  std::string UserIdOf(const std::string& token) {
    return Call("GET", "/auth/user", nullptr, token).body["user"]["userId"];
  }

  // The mails of the outbox, oldest first.
  std::vector<std::string> Mails() const {
    std::vector<std::filesystem::path> files;
    // Iterating over a folder that does not exist would throw, so a missing outbox counts as no
    // mails.
    if (std::filesystem::exists(options.outbox)) {
      for (const auto& entry : std::filesystem::directory_iterator(options.outbox)) files.push_back(entry.path());
    }
    // A directory is listed in no fixed order; sorting by path gives the oldest first as long as
    // the file names sort by age.
    std::sort(files.begin(), files.end());
    std::vector<std::string> mails;
    for (const auto& file : files) {
      std::ifstream in(file);
      mails.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return mails;
  }

  // The link of a mail, as the path and query the tests send to the server.
  static std::string LinkPath(const std::string& mail) {
    std::smatch match;
    if (!std::regex_search(mail, match, std::regex(R"(http://[^/\s]+(/\S+))"))) return {};
    return match[1];
  }

  std::filesystem::path folder;
  ServerOptions options;
  std::unique_ptr<GameServer> gameServer;
  std::thread thread;
  int port = 0;
};

}  // namespace server
