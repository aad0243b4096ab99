#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "server/core/Farm.h"

struct sqlite3;

namespace server {

/// The farms on disk: a row of JSON for each record of each farm.
class Database {
public:
    struct Change {
        int farmId;
        std::string record;
        std::string json;
    };

    static std::optional<Database> open(const std::filesystem::path& file, std::string& error);

    std::optional<std::map<int, Farm::Records>> readAll();
    /// All of the changes, or none.
    bool write(const std::vector<Change>& changes);
    std::string lastError() const;

private:
    explicit Database(sqlite3* connection);
    bool run(const char* sql);
    bool writeOne(const Change& change);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace server
