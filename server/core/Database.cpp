/*
 * Stores the farms as JSON texts in one SQLite table, keyed by farm id and record name. `open`
 * connects and creates the table, `readAll` loads every row into a map, and `write` puts a batch
 * of changes into a single SQL transaction. Failure shows as an empty optional or as false, not as
 * an exception.
 */
#include "server/core/Database.h"

#include <sqlite3.h>

#include <algorithm>

namespace server {
namespace {

// The exclusive lock keeps a second server, whose farms in memory would differ, away from the same file.
constexpr char kSetUp[] = R"(
    PRAGMA locking_mode = EXCLUSIVE;
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    CREATE TABLE IF NOT EXISTS records (
        farm INTEGER NOT NULL, name TEXT NOT NULL, json TEXT NOT NULL, PRIMARY KEY (farm, name));)";

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

Statement prepare(sqlite3* connection, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr);
    // SQLite leaves the statement null when the SQL does not compile, so callers test the pointer
    // instead of a result code.
    return {statement, sqlite3_finalize};
}

std::string textAt(const Statement& statement, int column) {
    return reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), column));
}

}  // namespace

Database::Database(sqlite3* connection) : connection_(connection, sqlite3_close) {}

std::optional<Database> Database::open(const std::filesystem::path& file, std::string& error) {
    sqlite3* connection = nullptr;
    const bool opened = sqlite3_open(file.c_str(), &connection) == SQLITE_OK;
    // The handle gets its owner before the result is tested: even a failed open usually hands back
    // a connection, which carries the error text and must be closed.
    Database database(connection);
    if (opened && database.run(kSetUp)) return database;
    error = "cannot open " + file.string() + ": " + database.lastError();
    return std::nullopt;
}

std::optional<std::map<int, Farm::Records>> Database::readAll() {
    std::map<int, Farm::Records> farms;
    const Statement select = prepare(connection_.get(), "SELECT farm, name, json FROM records");
    // This start value makes a failed prepare count as an error, since the loop then never assigns
    // a result.
    int result = SQLITE_ERROR;
    while (select && (result = sqlite3_step(select.get())) == SQLITE_ROW) {
        farms[sqlite3_column_int(select.get(), 0)][textAt(select, 1)] = textAt(select, 2);
    }
    // The loop ends on anything that is not a row. Only `SQLITE_DONE` means that the table was
    // read to its end; rows gathered before an error are dropped.
    if (result != SQLITE_DONE) return std::nullopt;
    return farms;
}

bool Database::write(const std::vector<Change>& changes) {
    if (changes.empty()) return true;
    const auto writeChange = [this](const Change& change) { return writeOne(change); };
    // Each step runs only if the one before it succeeded, and `all_of` stops at the first change
    // that fails. A failed COMMIT leads to the ROLLBACK as well.
    if (run("BEGIN") && std::ranges::all_of(changes, writeChange) && run("COMMIT")) return true;
    run("ROLLBACK");
    return false;
}

std::string Database::lastError() const { return sqlite3_errmsg(connection_.get()); }

bool Database::run(const char* sql) {
    return sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool Database::writeOne(const Change& change) {
    // The primary key is farm and name, so writing a record again replaces its row instead of
    // adding a second.
    const Statement insert = prepare(connection_.get(), "INSERT OR REPLACE INTO records VALUES (?, ?, ?)");
    if (!insert) return false;
    sqlite3_bind_int(insert.get(), 1, change.farmId);
    // A null destructor tells SQLite to keep the pointer without copying the text. `change` must
    // therefore outlive the statement, which is finalized when this method returns.
    sqlite3_bind_text(insert.get(), 2, change.record.c_str(), -1, nullptr);
    sqlite3_bind_text(insert.get(), 3, change.json.c_str(), -1, nullptr);
    return sqlite3_step(insert.get()) == SQLITE_DONE;
}

}  // namespace server
