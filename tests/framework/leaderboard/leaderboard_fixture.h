/*
 * Gives leaderboard tests a real HTTP server on the loopback address in place of the live service.
 * SetUp points the selected profile at it, and tests set replies by action name, run calls through
 * Await and then inspect the recorded requests. Handlers run on server threads while the test
 * thread drives frames, so the shared request list, replies and gate are guarded by one mutex.
 * Held answers wait outside that mutex until Open lets them go.
 */
#pragma once

#include <httplib.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/crypto/base64.h"
#include "engine/crypto/bytes.h"
#include "engine/crypto/xxtea.h"
#include "framework/foundation/build_keys.h"
#include "framework/framework_test.h"
#include "framework/leaderboard/leaderboard_rest_api.h"
#include "framework/player/profile/user_data.h"
#include "framework/startup/global_config.h"
#include "loopback_server.h"

namespace testing_support {

// One request the board server got: its action, the query (reads) or the deciphered form text (writes).
struct BoardRequest {
  std::string action;
  std::string query;
  std::string form;
};

// A board server on the loopback address: it records every request and answers each action with the JSON a test
// set, or 500 when none is set. Answers of a held action wait until the test lets them go.
class BoardServerTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    server_.Get("/leaderboard/(.*)", [this](const httplib::Request& request, httplib::Response& response) {
      // The first capture is the action, the part of the path after /leaderboard/.
      Answer(request.matches[1], QueryOf(request.target), "", response);
    });
    server_.Post("/leaderboard/(.*)", [this](const httplib::Request& request, httplib::Response& response) {
      Answer(request.matches[1], QueryOf(request.target), Decipher(request), response);
    });
    // The server comes up after both routes are in place, and its address is needed for the
    // profile below.
    loopback_.emplace(server_);
    auto profile = std::make_shared<orvix::ProfileConfig>("Boards");
    profile->leaderboardUrl = loopback_->Url("");
    orvix::GlobalConfig::Ins()->SetSelectedProfile(profile);
    orvix::GlobalConfig::Ins()->gameId = "G";
    orvix::UserData::SetUserId("me");
    orvix::UserData::SetUserName("Me");
  }

  void TearDown() override {
    // Held handlers must be released before the server is shut down, or their threads would still
    // be waiting at the gate.
    Open();
    FrameworkTest::TearDown();
    loopback_.reset();
  }

  void Reply(const std::string& action, std::string json) {
    std::lock_guard lock(mutex_);
    replies_[action] = std::move(json);
  }
  // The next answers of this action wait until Open().
  void Hold(const std::string& action) {
    std::lock_guard lock(mutex_);
    held_ = action;
    // Each hold gets a fresh gate, as the previous one may already be open. Only one action is
    // held at a time, and Open acts on the current gate, so call Open before holding again.
    gate_ = std::make_shared<AnswerGate>();
  }
  void Open() {
    std::lock_guard lock(mutex_);
    gate_->Open();
    held_.clear();
  }
  int Waiting() {
    std::lock_guard lock(mutex_);
    return gate_->Waiting();
  }
  // Returns a copy, so the caller can walk through it without the lock while new requests arrive.
  std::vector<BoardRequest> Requests() {
    std::lock_guard lock(mutex_);
    return requests_;
  }
  int Count(const std::string& action) {
    int count = 0;
    // Requests() takes the lock itself; locking here too would deadlock, since std::mutex is not
    // recursive.
    for (const BoardRequest& request : Requests()) count += request.action == action;
    return count;
  }

  // Runs frames on the test thread until the condition holds, because tasks advance with the
  // frames. The short sleep leaves time for the server threads, and after ten seconds the test is
  // marked as failed instead of hanging.
  void RunUntil(const std::function<bool()>& done) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) {
        ADD_FAILURE() << "still waiting";
        return;
      }
      Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  template <typename T>
  T Await(const engine::Task<T>& task) {
    RunUntil([&] { return task.IsDone(); });
    return task.GetResult();
  }

  // A page of rows "u<from>"... with scores falling from 1000 and ranks from from + 1.
  static std::string Page(int from, int count, int maxRange, const std::string& extra = "") {
    std::string rows;
    for (int i = from; i < from + count; ++i) {
      if (!rows.empty()) rows += ",";
      rows += Row("u" + std::to_string(i), 1000 - i, i + 1);
    }
    return "{\"code\":0,\"scores\":[" + rows + "],\"maxRange\":" + std::to_string(maxRange) + extra + "}";
  }
  // The id is inserted without JSON escaping, so it must not contain quotes or backslashes.
  static std::string Row(const std::string& userId, int score, int rank) {
    return "{\"userId\":\"" + userId + "\",\"userName\":\"N" + userId + "\",\"value\":" + std::to_string(score) +
           ",\"rank\":" + std::to_string(rank) + ",\"metadata\":\"\"}";
  }

  httplib::Server server_;
  std::optional<LoopbackServer> loopback_;

 private:
  // Uses the raw request target rather than parsed parameters, so tests can compare the order and
  // spelling of the pairs exactly.
  static std::string QueryOf(const std::string& target) {
    std::size_t mark = target.find('?');
    return mark == std::string::npos ? "" : target.substr(mark + 1);
  }
  // Undoes the client's packing: base64 first, then XXTEA with the form key. A form without the
  // enc mark yields a fixed text that no expected form equals, so a plain write shows up in the
  // comparison.
  static std::string Decipher(const httplib::Request& request) {
    if (request.get_param_value("enc") != "1") return "(not enciphered)";
    engine::Bytes text = engine::XxteaDecrypt(engine::DecodeBase64(request.get_param_value("data")),
                                              engine::BytesOf(orvix::Keys().leaderboardFormKey));
    return std::string(text.begin(), text.end());
  }
  void Answer(const std::string& action, std::string query, std::string form, httplib::Response& response) {
    std::optional<std::string> reply;
    std::shared_ptr<AnswerGate> gate;
    {
      std::lock_guard lock(mutex_);
      // Recorded before any wait, so a test can count a request whose answer is still held.
      requests_.push_back({action, std::move(query), std::move(form)});
      // The reply is fixed at arrival; a Reply made during the hold affects later requests only.
      if (replies_.contains(action)) reply = replies_[action];
      if (held_ == action) gate = gate_;
    }
    // Waiting happens after the lock is released, since Open needs the same mutex. The local
    // pointer keeps this gate alive even if Hold replaces the member.
    if (gate) gate->Wait();
    if (!reply) {
      response.status = 500;
      return;
    }
    response.set_content(*reply, "application/json");
  }

  std::mutex mutex_;
  std::vector<BoardRequest> requests_;
  std::map<std::string, std::string> replies_;
  std::string held_;
  std::shared_ptr<AnswerGate> gate_ = std::make_shared<AnswerGate>();
};

}  // namespace testing_support
