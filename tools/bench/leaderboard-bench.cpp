// The leaderboard server's goal: top, centre and report on a board of 100,000 rows take at most 20 times as long as
// on a board of 1,000, measured side by side in one run. Each is measured twice: on the server's board store (the
// work of the route itself) and through the real routes over the loopback address (what a game waits for). The
// naive centre, counting the rows above the player in SQL, is measured too, to show what the kept ranking saves.
// Steadier figures on a shared machine: --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <thread>

#include "engine/crypto/base64.h"
#include "engine/crypto/bytes.h"
#include "engine/crypto/xxtea.h"
#include "server/game_server.h"
#include "server/leaderboard/board_periods.h"
#include "server/leaderboard/board_store.h"

namespace {

constexpr const char* kBoard = "bench:World";
constexpr const char* kKey = "bench-form-key1";
constexpr int kSmall = 1000;
constexpr int kLarge = 100000;

// One board of `rows` players in a data file of its own, open both directly and behind a running server.
class Board {
 public:
  explicit Board(int rows)
      : rows_(rows),
        folder_(std::filesystem::temp_directory_path() / ("tilebasket-board-bench-" + std::to_string(rows))) {
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    db_ = std::make_unique<server::Database>(folder_ / "server.db");
    store_ = std::make_unique<server::BoardStore>(*db_);
    Fill();
    StartServer();
  }
  ~Board() {
    server_->Stop();
    thread_.join();
    std::filesystem::remove_all(folder_);
  }

  server::BoardStore& Store() { return *store_; }
  server::Database& Db() { return *db_; }
  httplib::Client& Client() { return *client_; }
  const std::string& Period() const { return period_; }
  std::string RandomUser() { return "u" + std::to_string(std::uniform_int_distribution<int>(0, rows_ - 1)(random_)); }
  std::uint64_t RandomScore() { return std::uniform_int_distribution<std::uint64_t>(0, 10 * rows_)(random_); }
  std::string Form(const nlohmann::json& members) {
    return "data=" +
           httplib::detail::encode_query_param(
               engine::EncodeBase64(engine::XxteaEncrypt(engine::BytesOf(members.dump()), engine::BytesOf(kKey)))) +
           "&enc=1";
  }

 private:
  // Through the store's own write; the log is not synced while the board is filled.
  void Fill() {
    db_->Execute("PRAGMA synchronous=OFF");
    std::vector<std::string> periods;
    for (auto span : {server::BoardSpan::Monthly, server::BoardSpan::Weekly, server::BoardSpan::AllTime}) {
      periods.push_back(*server::PeriodKey(span, server::BoardForm::Current, std::time(nullptr)));
    }
    period_ = periods[1];
    for (int i = 0; i < rows_; ++i)
      store_->Report({kBoard}, periods, "u" + std::to_string(i), RandomScore(), false, "");
    db_->Execute("PRAGMA synchronous=FULL");
  }
  void StartServer() {
    std::filesystem::path keys = folder_ / "keys.json";
    FILE* file = std::fopen(keys.c_str(), "w");
    std::fprintf(file, "{\"leaderboardFormKey\":\"%s\"}", kKey);
    std::fclose(file);
    server::ServerOptions options;
    options.port = 0;
    options.dataFile = folder_ / "server.db";
    options.keysFile = keys;
    server_ = std::make_unique<server::GameServer>(options);
    int port = server_->Bind();
    thread_ = std::thread([this] { server_->Serve(); });
    client_ = std::make_unique<httplib::Client>("127.0.0.1", port);
    // The server reads its ranking at the first request.
    client_->Get("/leaderboard/top?id=bench:World&userId=u0&timeSpan=2&timeForm=0&maxRow=1");
  }

  int rows_;
  std::filesystem::path folder_;
  std::mt19937_64 random_{7};
  std::unique_ptr<server::Database> db_;
  std::unique_ptr<server::BoardStore> store_;
  std::string period_;
  std::unique_ptr<server::GameServer> server_;
  std::thread thread_;
  std::unique_ptr<httplib::Client> client_;
};

Board& BoardOf(int rows) {
  static std::map<int, std::unique_ptr<Board>> boards;
  std::unique_ptr<Board>& board = boards[rows];
  if (!board) board = std::make_unique<Board>(rows);
  return *board;
}

void StoreTop(benchmark::State& state) {
  Board& board = BoardOf(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    std::string user = board.RandomUser();
    benchmark::DoNotOptimize(board.Store().Rows(kBoard, board.Period(), 0, 25));
    benchmark::DoNotOptimize(board.Store().PlayerRow(kBoard, board.Period(), user));
  }
}
BENCHMARK(StoreTop)->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMicrosecond);

void StoreCentre(benchmark::State& state) {
  Board& board = BoardOf(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    std::string user = board.RandomUser();
    int index = board.Store().IndexOf(kBoard, board.Period(), user).value_or(0);
    benchmark::DoNotOptimize(board.Store().Rows(kBoard, board.Period(), std::max(0, index - 10), 21));
    benchmark::DoNotOptimize(board.Store().PlayerRow(kBoard, board.Period(), user));
  }
}
BENCHMARK(StoreCentre)->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMicrosecond);

void StoreReport(benchmark::State& state) {
  Board& board = BoardOf(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    board.Store().Report({kBoard}, {board.Period()}, board.RandomUser(), board.RandomScore(), true, "");
  }
}
BENCHMARK(StoreReport)->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMicrosecond);

// What a centre read would cost if it counted the rows above the player, even over the table's key.
void NaiveCentreCount(benchmark::State& state) {
  Board& board = BoardOf(static_cast<int>(state.range(0)));
  server::Statement count = board.Db().Prepare(
      "SELECT COUNT(*) FROM board_scores WHERE board = ?1 AND period = ?2 AND score > "
      "(SELECT score FROM board_scores WHERE board = ?1 AND period = ?2 AND user_id = ?3)");
  for (auto _ : state) {
    count.BindAll(kBoard, board.Period(), board.RandomUser());
    count.Step();
    benchmark::DoNotOptimize(count.Int(0));
    count.Reset();
  }
}
BENCHMARK(NaiveCentreCount)->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMicrosecond);

void RouteTop(benchmark::State& state) {
  Board& board = BoardOf(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    auto result = board.Client().Get("/leaderboard/top?id=bench:World&userId=" + board.RandomUser() +
                                     "&timeSpan=2&timeForm=0&maxRow=25");
    if (!result || result->status != 200) state.SkipWithError("top failed");
  }
}
BENCHMARK(RouteTop)->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMicrosecond);

void RouteCentre(benchmark::State& state) {
  Board& board = BoardOf(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    auto result = board.Client().Get("/leaderboard/center?id=bench:World&userId=" + board.RandomUser() +
                                     "&timeSpan=2&timeForm=0&maxRow=21");
    if (!result || result->status != 200) state.SkipWithError("centre failed");
  }
}
BENCHMARK(RouteCentre)->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMicrosecond);

void RouteReport(benchmark::State& state) {
  Board& board = BoardOf(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    std::string form = board.Form({{"id", kBoard},
                                   {"score", std::to_string(board.RandomScore())},
                                   {"userId", board.RandomUser()},
                                   {"metadata", ""},
                                   {"override", "true"}});
    auto result = board.Client().Post("/leaderboard/report-v3", form, "application/x-www-form-urlencoded");
    if (!result || result->status != 200) state.SkipWithError("report failed");
  }
}
BENCHMARK(RouteReport)->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMicrosecond);

// After the usual table, each operation's time on the large board over its time on the small one.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) times_[run.benchmark_name()] = run.GetAdjustedRealTime();
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\n%-40s %8s\n", "100,000 rows / 1,000 rows", "ratio");
    for (const char* name : {"StoreTop", "StoreCentre", "StoreReport", "RouteTop", "RouteCentre", "RouteReport"}) {
      Ratio(name, "(goal: at most 20)");
    }
    Ratio("NaiveCentreCount", "(not used: for comparison)");
  }

 private:
  void Ratio(const std::string& name, const char* note) const {
    double small = Time(name + "/" + std::to_string(kSmall)), large = Time(name + "/" + std::to_string(kLarge));
    if (small <= 0 || large <= 0) return;
    std::printf("%-40s %8.2f   %s\n", name.c_str(), large / small, note);
  }
  double Time(const std::string& name) const {
    for (const std::string& key : {name + "_median", name}) {
      if (auto found = times_.find(key); found != times_.end()) return found->second;
    }
    return 0;
  }

  std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
