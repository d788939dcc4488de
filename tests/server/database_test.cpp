/*
 * Runs the database wrapper on a real file to check bound values, a transaction given up halfway
 * and SQL that does not parse. The tests share one path, which the fixture clears before and after
 * each of them.
 */
#include "server/database.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "temp_folder.h"

namespace server {
namespace {

class DatabaseTest : public testing::Test {
 protected:
  std::filesystem::path file = testing_support::TestTempPath("tilebasket_database").replace_extension(".db");
  void SetUp() override { Remove(); }
  void TearDown() override { Remove(); }
  // A leftover write-ahead log could carry old rows into a new database, so it goes with the main
  // file; removing a missing file is no error.
  void Remove() {
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix);
  }
};

TEST_F(DatabaseTest, BoundTextStaysAValueWhateverItHolds) {
  Database db(file);
  db.Execute("CREATE TABLE t (name TEXT)");
  std::string hostile = "x'); DROP TABLE t; --";
  db.Prepare("INSERT INTO t (name) VALUES (?)").BindAll(hostile).Run();
  Statement read = db.Prepare("SELECT name FROM t");
  ASSERT_TRUE(read.Step());
  EXPECT_EQ(read.Text(0), hostile);
  EXPECT_FALSE(read.Step());
}

TEST_F(DatabaseTest, ATransactionLeftWithoutCommitChangesNothing) {
  {
    Database db(file);
    db.Execute("CREATE TABLE t (n INTEGER)");
    {
      // This scope must end before the next transaction opens. Leaving it without Commit drops the
      // 1, so the reopened file holds just the 2.
      Database::Transaction write(db);
      db.Prepare("INSERT INTO t (n) VALUES (?)").BindAll(1).Run();
    }
    Database::Transaction write(db);
    db.Prepare("INSERT INTO t (n) VALUES (?)").BindAll(2).Run();
    write.Commit();
  }
  Database reopened(file);
  Statement read = reopened.Prepare("SELECT n FROM t");
  ASSERT_TRUE(read.Step());
  EXPECT_EQ(read.Int(0), 2);
  EXPECT_FALSE(read.Step());
}

TEST_F(DatabaseTest, BadSqlIsAnErrorNotACrash) {
  Database db(file);
  EXPECT_THROW(db.Prepare("SELEC nothing"), DatabaseError);
}

}  // namespace
}  // namespace server
