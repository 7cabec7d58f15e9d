// A database without the game's mark is adopted only when it is a store of an earlier version of the
// game: user_version 0 and nothing but keys the game writes. Anything else is refused untouched.
#include "core/KeyCatalogue.hpp"
#include "core/SqliteStore.hpp"

#include "SqliteStoreTestAccess.hpp"
#include "support/TempFolder.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using core::SqliteStore;
using testsupport::TempFolder;

// Builds databases with plain SQLite calls, then opens them as a SqliteStore to see which are
// adopted and which are refused. An adopted file keeps its values and receives the application id;
// a refused one raises ForeignStoreError and stays the same byte for byte. The last test checks
// isGameKey directly, with names the game writes and near misses.
const core::SqliteStoreOptions kNoThread{std::chrono::milliseconds(0)};

// Goes around SqliteStore so that the file carries no mark of its own. The connection is closed
// before returning, so the store under test opens a file nobody else holds.
void makeWithSqlite(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// Ends with a semicolon so that INSERT statements can be joined straight on. The value column has
// no declared type, so numbers and texts keep the type they were inserted with.
const char* kTable = "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;";

TEST(UnmarkedStore, OneWithOnlyTheGamesKeysIsAdoptedAndMarked) {
    TempFolder folder;
    const std::string path = folder.file("incroci.db");
    makeWithSqlite(path, std::string(kTable) +
                             "INSERT INTO kv VALUES('stelle', 12), ('nuovoArrivato', 1), ('3classica10x104x2', 'A'),"
                             "('tempo3classica10x10', 75), ('2AvventuraAvventura1x14', ''), ('livello1-3', '1'),"
                             "('TempoSvoltolivello1-3fatto', 3), ('coloreSfondoUpblue', 1), ('costo36', 1),"
                             "('BoolPartitaincorsoclassica15x15', '1'), ('TempoSvolto1classica5x5', 40);");
    SqliteStore store(path, nullptr, kNoThread);
    EXPECT_EQ(store.getInt("stelle"), 12);
    EXPECT_EQ(store.getText("3classica10x104x2"), "A");
    EXPECT_EQ(core::SqliteStoreTestAccess::queryInt(store, "PRAGMA application_id"), core::kStoreApplicationId);
}

struct ForeignCase {
    const char* name;
    std::string sql;
    // A piece of the error text that must appear, so that a refusal for another reason does not
    // pass.
    const char* says;
};

TEST(UnmarkedStore, AnyOtherIsRefusedWithoutAByteChanged) {
    // In the first case one unknown key, theme, is enough to refuse the file although stelle
    // beside it is a game key. The last case has no table at all, so the version alone must
    // decide.
    const ForeignCase cases[] = {
        {"a kv table of another program", std::string(kTable) + "INSERT INTO kv VALUES('theme', 'dark'), ('stelle', 3);",
         "\"theme\", which the game never writes"},
        {"user_version 7", std::string("PRAGMA user_version=7;") + kTable + "INSERT INTO kv VALUES('stelle', 3);",
         "user_version 7"},
        {"user_version 7 and no table yet", "PRAGMA user_version=7;", "user_version 7"},
    };
    for (const ForeignCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const std::string path = folder.file("incroci.db");
        makeWithSqlite(path, c.sql);
        // Read after SQLite has closed the file and before the store sees it; reading later would
        // hide a change made while opening.
        const std::string before = testsupport::readBytes(path);
        try {
            SqliteStore store(path, nullptr, kNoThread);
            FAIL() << "adopted";
        } catch (const core::ForeignStoreError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
        }
        EXPECT_EQ(testsupport::readBytes(path), before);
        // A leftover write-ahead log would mean that the store had begun to work on the file
        // before refusing it.
        EXPECT_FALSE(std::filesystem::exists(path + "-wal"));
    }
}

TEST(KeyCatalogue, KnowsEveryKindOfKeyTheGameWritesAndNoOther) {
    // Size and cell are joined without a separator: 3classica10x101x14 is 3classica10x10 followed
    // by 1x14. It is accepted although 14 is beyond a grid of 10, so the cell is not held to the
    // size in the name.
    const char* game[] = {"stelle", "posizioneMenu", "incrociSuonoSpento", "classica10x10dafare", "4classica15x15fatto",
                          "1AvventuraAvventurafatto", "NPartitaincorsoclassica5x5", "partitaincorsoclassica10x10",
                          "3classica10x101x14", "15AvventuraAvventura15x15", "tempo12AvventuraAvventura",
                          "livello1-15", "TempoSvoltolivello1-2", "TempoSvoltolivello1-9fatto", "4classica15x15",
                          "TempoSvolto4classica15x15fatto", "stellaSegreta5", "pub3", "costo1",
                          "coloreSfondoCruciverbagreen", "mappaincorso", "pubblicita2"};
    for (const char* key : game) EXPECT_TRUE(core::isGameKey(key)) << key;
    // Matching is exact, so a capital letter or a trailing space is enough to refuse a key. After
    // 3classica10x10, the cells 16x2 and 0x2 fall outside the accepted range.
    const char* foreign[] = {"", "x", "theme", "Stelle", "stelle ", "classica7x7dafare", "0classica5x5fatto",
                             "3classica10x1016x2", "3classica10x100x2", "tempo", "livello2-1", "costo", "pub",
                             "coloreSfondoUp-red", "user", "kv"};
    for (const char* key : foreign) EXPECT_FALSE(core::isGameKey(key)) << key;
}

}  // namespace
