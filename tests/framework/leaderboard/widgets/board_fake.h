#pragma once

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "loopback_server.h"

namespace board_test {

// The reading half of a leaderboard server on a loopback port: boards of rows by score, best first, answered in
// the wire's reply form. A test can make a board refuse, hold an action's answers back until it lets them go,
// and read the queries that came in.
class BoardFake {
 public:
  struct Row {
    std::string userId;
    std::string userName;
    std::uint64_t value = 0;
  };

  BoardFake() {
    for (const char* action : {"top", "center", "more", "scores", "range-scores"}) {
      server_.Get(std::string("/leaderboard/") + action,
                  [this, action = std::string(action)](const httplib::Request& request, httplib::Response& response) {
                    Answer(action, request, response);
                  });
    }
    // Writes are taken and not read: a test sets the rows a write would have made.
    server_.Post(R"(/leaderboard/([a-z0-9-]+))", [this](const httplib::Request& request, httplib::Response& response) {
      std::lock_guard lock(mutex_);
      ++writes_[request.matches[1]];
      response.set_content("{}", "application/json");
    });
    loopback_.emplace(server_);
  }
  ~BoardFake() {
    Release();
    loopback_.reset();
  }

  std::string Url() const { return loopback_->Url(""); }

  // The rows of a board's running period (last = the period before), on the wire's id ("game:board").
  void SetRows(const std::string& board, std::vector<Row> rows, bool last = false) {
    std::lock_guard lock(mutex_);
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.value > b.value; });
    boards_[Key(board, last)] = std::move(rows);
  }
  void Refuse(const std::string& board, bool refuse = true) {
    std::lock_guard lock(mutex_);
    if (refuse) {
      refused_.insert(board);
    } else {
      refused_.erase(board);
    }
  }
  // Answers of that action (of that time form, when given) wait until Release.
  void Hold(const std::string& action, const std::string& timeForm = "") {
    std::lock_guard lock(mutex_);
    held_.insert(action + timeForm);
  }
  void Release() {
    std::lock_guard lock(mutex_);
    held_.clear();
    released_.notify_all();
  }
  int Waiting(const std::string& action) {
    std::lock_guard lock(mutex_);
    return waiting_[action];
  }
  // The queries of that action, in arrival order.
  std::vector<std::map<std::string, std::string>> Queries(const std::string& action) {
    std::lock_guard lock(mutex_);
    return queries_[action];
  }

  int Writes(const std::string& action) {
    std::lock_guard lock(mutex_);
    return writes_[action];
  }

  // Rows named "Rival N" with scores from top down in steps, the player's "me" among them when myValue is set.
  static std::vector<Row> Rivals(int count, std::uint64_t top = 10000, std::uint64_t step = 10,
                                 std::optional<std::uint64_t> myValue = std::nullopt) {
    std::vector<Row> rows;
    for (int i = 0; i < count; ++i) {
      rows.push_back({"r" + std::to_string(i + 1), "Rival " + std::to_string(i + 1), top - step * i});
    }
    if (myValue) rows.push_back({"me", "Me", *myValue});
    return rows;
  }

 private:
  static std::string Key(const std::string& board, bool last) { return board + (last ? "|last" : ""); }

  void Answer(const std::string& action, const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex_);
    std::map<std::string, std::string> query;
    for (const auto& [name, value] : request.params) query[name] = value;
    queries_[action].push_back(query);
    const std::string heldAs = held_.contains(action) ? action : action + query["timeForm"];
    if (held_.contains(heldAs)) {
      ++waiting_[action];
      released_.wait_for(lock, std::chrono::seconds(5), [this, &heldAs] { return !held_.contains(heldAs); });
      --waiting_[action];
    }
    const std::string board = query["id"];
    if (refused_.contains(board)) {
      response.set_content(R"({"code":1})", "application/json");
      return;
    }
    std::vector<Row> rows = boards_[Key(board, query["timeForm"] == "1")];
    std::vector<int> ranks(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) ranks[i] = static_cast<int>(i) + 1;
    if (action == "range-scores") {
      std::uint64_t min = std::stoull(query["minScore"]);
      std::uint64_t max = std::stoull(query["maxScore"]);
      std::vector<Row> inRange;
      std::vector<int> rangeRanks;
      for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].value >= min && rows[i].value <= max) {
          inRange.push_back(rows[i]);
          rangeRanks.push_back(ranks[i]);
        }
      }
      rows = std::move(inRange);
      ranks = std::move(rangeRanks);
    }
    const int count = static_cast<int>(rows.size());
    const int maxRow = std::stoi(query["maxRow"]);
    int from = query.contains("fromRow") ? std::stoi(query["fromRow"]) : 0;
    int mine = -1;
    for (int i = 0; i < count; ++i) {
      if (rows[static_cast<std::size_t>(i)].userId == query["userId"]) mine = i;
    }
    if (action == "center") from = mine < 0 ? 0 : std::clamp(mine - maxRow / 2, 0, std::max(count - maxRow, 0));
    std::string body = R"({"code":0,"maxRange":)" + std::to_string(count) + R"(,"scores":[)";
    for (int i = from; i < std::min(from + maxRow, count); ++i) {
      if (i > from) body += ",";
      body += RowJson(rows[static_cast<std::size_t>(i)], ranks[static_cast<std::size_t>(i)]);
    }
    body += "]";
    if (mine >= 0) body += R"(,"playerScore":)" + RowJson(rows[static_cast<std::size_t>(mine)], ranks[mine]);
    response.set_content(body + "}", "application/json");
  }

  static std::string RowJson(const Row& row, int rank) {
    return R"({"userId":")" + row.userId + R"(","userName":")" + row.userName + R"(","value":)" +
           std::to_string(row.value) + R"(,"rank":)" + std::to_string(rank) + R"(,"metadata":""})";
  }

  httplib::Server server_;
  std::optional<testing_support::LoopbackServer> loopback_;
  std::mutex mutex_;
  std::condition_variable released_;
  std::map<std::string, std::vector<Row>> boards_;
  std::set<std::string> refused_;
  std::set<std::string> held_;
  std::map<std::string, int> waiting_;
  std::map<std::string, int> writes_;
  std::map<std::string, std::vector<std::map<std::string, std::string>>> queries_;
};

}  // namespace board_test
