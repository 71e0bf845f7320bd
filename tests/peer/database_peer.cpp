// Another program that opens the program's database while the program runs, as a database browser
// or a script would: it reads, writes a table of its own, and looks at the locks on the log's
// index. The tests start it as a process of its own, since the locks by which SQLite shares a
// database belong to a process.
//
//   database_peer holder <database>
//     Prints the id of a process that holds a lock on the byte of the index ("<database>-shm") by
//     which a process says it uses the index, or 0 when none does.
//   database_peer count <database> <table> <milliseconds>
//     Opens the database, counts the table's rows, closes it and prints the count; again after the
//     milliseconds, until its standard input ends.
//   database_peer write <database>
//     Tries once, without waiting, to write a table of its own: prints "busy" when another
//     connection is writing, "written" once its write is committed.
//
// A failure prints the engine's message and ends with exit code 1.
#include <fcntl.h>
#include <poll.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// The byte of the index on which every process that uses it holds a read lock.
constexpr off_t IndexInUseByte = 128;

int Fail(sqlite3* db, const std::string& what) {
  std::fprintf(stderr, "%s: %s\n", what.c_str(), db != nullptr ? sqlite3_errmsg(db) : "");
  sqlite3_close_v2(db);
  return 1;
}

sqlite3* Open(const char* file) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file, &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    Fail(db, "open");
    return nullptr;
  }
  return db;
}

int Holder(const std::string& file) {
  const int fd = open((file + "-shm").c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    std::perror("open the index");
    return 1;
  }
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  lock.l_start = IndexInUseByte;
  lock.l_len = 1;
  const int result = fcntl(fd, F_GETLK, &lock);
  close(fd);
  if (result != 0) {
    std::perror("look at the locks");
    return 1;
  }
  std::printf("%d\n", lock.l_type == F_UNLCK ? 0 : static_cast<int>(lock.l_pid));
  return 0;
}

// Whether standard input has ended, waiting for it at most the milliseconds.
bool InputEnded(int milliseconds) {
  pollfd input{STDIN_FILENO, POLLIN, 0};
  if (poll(&input, 1, milliseconds) <= 0) return false;
  char byte = 0;
  return read(STDIN_FILENO, &byte, 1) <= 0;
}

int Count(const char* file, const std::string& table, int milliseconds) {
  const std::string sql = "SELECT count(*) FROM " + table;
  do {
    sqlite3* db = Open(file);
    if (db == nullptr) return 1;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK ||
        sqlite3_step(statement) != SQLITE_ROW) {
      sqlite3_finalize(statement);
      return Fail(db, "count");
    }
    std::printf("%lld\n", sqlite3_column_int64(statement, 0));
    std::fflush(stdout);
    sqlite3_finalize(statement);
    if (sqlite3_close(db) != SQLITE_OK) return Fail(db, "close");
  } while (!InputEnded(milliseconds));
  return 0;
}

int Write(const char* file) {
  sqlite3* db = Open(file);
  if (db == nullptr) return 1;
  const int begun = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  if (begun == SQLITE_BUSY) {
    std::printf("busy\n");
    sqlite3_close(db);
    return 0;
  }
  if (begun != SQLITE_OK ||
      sqlite3_exec(db,
                   "CREATE TABLE IF NOT EXISTS peer(n INTEGER); INSERT INTO peer VALUES (1); "
                   "COMMIT",
                   nullptr, nullptr, nullptr) != SQLITE_OK) {
    return Fail(db, "write");
  }
  std::printf("written\n");
  sqlite3_close(db);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc > 2 ? argv[1] : "";
  if (command == "holder" && argc == 3) return Holder(argv[2]);
  if (command == "count" && argc == 5) return Count(argv[2], argv[3], std::atoi(argv[4]));
  if (command == "write" && argc == 3) return Write(argv[2]);
  std::fprintf(stderr,
               "usage: database_peer holder <database> | count <database> <table> "
               "<milliseconds> | write <database>\n");
  return 2;
}
