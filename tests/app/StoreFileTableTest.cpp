// Store files the game did not leave as it expects, given to the game itself: what it answers (exit
// status, message) and that the bytes it found still exist, where they were or moved aside.
#include "core/SqliteStore.hpp"
#include "support/TestGame.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using testing_support::runProgram;
using testing_support::TempDir;

const std::string kGame = std::string(INCROCI_BINARY_DIR) + "/incroci";

// Reads in binary so that two calls compare byte for byte. A file that cannot be opened gives an
// empty string, not an error.
std::string slurp(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

// Replaces the whole file. The temporary stream closes at the end of the statement, so the bytes
// are in place before the next step reads or runs anything.
void put(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes; }

// The bytes follow from the index alone, so a failure repeats with the same input: byte 0 is 0,
// and byte 1 is 2654435761 >> 13 = 324027, whose low eight bits are 187.
std::string garbage(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 2654435761u) >> 13);
    return bytes;
}

// Goes through plain SQLite and not through SqliteStore, so the file holds just what the
// statements put there. The connection is closed before the game opens the file.
void sql(const std::string& path, const char* text) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, text, nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// A store of the game's with a few hundred keys, closed cleanly (no -wal left).
void gameStore(const std::string& path) {
    core::SqliteStore store(path, nullptr, core::SqliteStoreOptions{std::chrono::milliseconds(0)});
    // The values alone come to 300 * 40 = 12000 bytes, so the file is large enough that cutting it
    // in half loses real data.
    for (int i = 0; i < 300; ++i) store.setText("chiave" + std::to_string(i), std::string(40, 'v'));
}

// Where the bytes found must be afterwards.
enum class Kept { InPlace, MovedAside, NothingToKeep };

// While it lives, another copy of the game owns the store.
using Holder = std::unique_ptr<core::SqliteStore>;

// One row of the table: make leaves the damage at path, and the other fields say how the game must
// answer. The returned Holder is empty unless the row needs a second owner while the game runs.
struct FileCase {
    const char* name;
    std::function<Holder(const std::string& folder, const std::string& path)> make;
    int status;
    const char* message;  // in what the game prints, with the store's path; empty: prints nothing about the store
    Kept kept;
};

// The rows keep one rule: with exit status 0 the game goes on, having moved aside whatever it
// could not use, and with status 2 or 3 it refuses to run and the files stay where they were. A
// new row should state both halves, since the test checks them separately.
const FileCase kCases[] = {
    {"corrupt header",
     [](auto&, auto& path) {
         gameStore(path);
         std::string bytes = slurp(path);
         // SQLite's file signature is 16 bytes long and the replacement text is also 16, so the
         // rest of the file keeps its length and offsets and only the signature is wrong.
         bytes.replace(0, 16, "Not a database!!");
         put(path, bytes);
         return Holder();
     },
     0, "could not be read as a saved-state store", Kept::MovedAside},
    {"truncated",
     [](auto&, auto& path) {
         gameStore(path);
         // The signature at the start survives here, unlike in the row above, so the damage shows
         // only in the missing second half.
         fs::resize_file(path, fs::file_size(path) / 2);
         return Holder();
     },
     0, "could not be read as a saved-state store", Kept::MovedAside},
    {"random bytes", [](auto&, auto& path) { put(path, garbage(5000)); return Holder(); }, 0,
     "could not be read as a saved-state store", Kept::MovedAside},
    {"zero length", [](auto&, auto& path) { put(path, ""); return Holder(); }, 0, "", Kept::NothingToKeep},
    {"a directory", [](auto&, auto& path) { fs::create_directory(path); return Holder(); }, 2, "Is a directory",
     Kept::InPlace},
    {"unreadable",
     [](auto&, auto& path) {
         gameStore(path);
         ::chmod(path.c_str(), 0);
         return Holder();
     },
     2, "Permission denied", Kept::InPlace},
    {"an orphan -wal",
     [](auto&, auto& path) {
         std::string log;
         {
             // The inner block sets the order: the log is copied while the store is still open,
             // because SQLite normally removes the -wal when the last connection closes. The
             // string lives outside the block to outlast the store.
             core::SqliteStore store(path, nullptr, core::SqliteStoreOptions{std::chrono::milliseconds(0)});
             store.setText("ultima", "mossa");
             // Without this commit the change might not yet be in the log when it is copied.
             store.commit();
             log = slurp(path + "-wal");
         }
         // The database goes and the saved log comes back, which leaves a -wal with nothing to
         // belong to.
         fs::remove(path);
         put(path + "-wal", log);
         return Holder();
     },
     0, "-wal without its database; moved it aside", Kept::MovedAside},
    {"a foreign database",
     [](auto&, auto& path) {
         sql(path, "CREATE TABLE contatti(nome, telefono); INSERT INTO contatti VALUES('Ada', '555');");
         return Holder();
     },
     2, "another program's database (tables contatti)", Kept::InPlace},
    {"an unmarked kv table of another program",
     [](auto&, auto& path) {
         // The table has the shape of the game's own, so the key is what gives it away as another
         // program's.
         sql(path, "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;"
                   "INSERT INTO kv VALUES('theme', 'dark');");
         return Holder();
     },
     2, "holds the key \"theme\", which the game never writes", Kept::InPlace},
    {"an unmarked store with user_version 7",
     [](auto&, auto& path) {
         // Here the table and the key stelle both fit the game, which leaves user_version as the
         // reason to refuse.
         sql(path, "PRAGMA user_version=7; CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;"
                   "INSERT INTO kv VALUES('stelle', 30);");
         return Holder();
     },
     2, "has user_version 7", Kept::InPlace},
    {"the game's table of the wrong shape",
     [](auto&, auto& path) {
         // The name kv matches but the columns do not. This counts as a damaged store and is moved
         // aside, while the database with only a contatti table is left alone.
         sql(path, "CREATE TABLE kv(a, b, c); INSERT INTO kv VALUES(1, 2, 3);");
         return Holder();
     },
     0, "table kv is not a (key TEXT PRIMARY KEY, value) table", Kept::MovedAside},
    {"a read-only folder",
     [](auto& folder, auto& path) {
         // The store has to exist before the folder loses its write permission. Afterwards the
         // file can still be read, but nothing can be created or renamed beside it.
         gameStore(path);
         ::chmod(folder.c_str(), 0555);
         return Holder();
     },
     2, "cannot open the saved-state store", Kept::InPlace},
    {"locked by another copy",
     [](auto&, auto& path) {
         gameStore(path);
         // The first store is already closed by gameStore. This one is handed to the caller and
         // stays open while the game runs.
         return std::make_unique<core::SqliteStore>(path, nullptr, core::SqliteStoreOptions{std::chrono::milliseconds(0)});
     },
     3, "in use by another running copy of the game", Kept::InPlace},
};

// Every regular file and folder under folder, by name, with its bytes.
std::map<std::string, std::string> contents(const std::string& folder) {
    // Not recursive: a folder is recorded by a marker in place of bytes, which is enough to see
    // that it is still there.
    std::map<std::string, std::string> files;
    for (auto& entry : fs::directory_iterator(folder))
        files[entry.path().filename().string()] = entry.is_directory() ? "(folder)" : slurp(entry.path().string());
    return files;
}

// Root reads and writes anything: the game then runs as nobody, so permissions mean what they say.
std::string asPlayer(const std::string& folder) {
    // An ordinary user needs no change, and the empty prefix leaves the command as it is.
    if (::geteuid() != 0) return "";
    // The iterator visits what is inside the folder but not the folder itself, which is why that
    // gets its own chown.
    for (auto& entry : fs::recursive_directory_iterator(folder)) ::lchown(entry.path().c_str(), 65534, 65534);
    ::chown(folder.c_str(), 65534, 65534);
    ::chmod(fs::path(folder).parent_path().c_str(), 0711);  // the temporary folder around it
    // The trailing space matters, because the program's path is appended directly.
    return "setpriv --reuid=65534 --regid=65534 --clear-groups ";
}

TEST(StoreFileTable, TheGameAnswersEachDamagedOrForeignFileAndKeepsItsBytes) {
    for (const FileCase& c : kCases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string folder = dir.file("dati");
        fs::create_directory(folder);
        const std::string path = folder + "/incroci.db";
        // The order is fixed: make builds the files, asPlayer changes their owner, and only then
        // is the snapshot taken. The holder is declared after dir, so it is destroyed first.
        Holder holder = c.make(folder, path);
        const std::string runAs = asPlayer(folder);
        const auto before = contents(folder);

        std::string out;
        const int status = runProgram(runAs + kGame + " --headless --store " + path + " --script -", "start Avvio\nframe\nnotices\n", &out);
        ::chmod(folder.c_str(), 0755);
        EXPECT_EQ(status, c.status) << out;
        // An empty message means the store's path must not appear in the output at all.
        if (*c.message) {
            EXPECT_NE(out.find(c.message), std::string::npos) << out;
            EXPECT_NE(out.find(path), std::string::npos) << out;
        } else {
            EXPECT_EQ(out.find(path), std::string::npos) << out;
        }

        const auto after = contents(folder);
        for (const auto& found : before) {
            // The lambda below captures name, which C++17 does not allow for a structured binding.
            const std::string& name = found.first;
            const std::string& bytes = found.second;
            SCOPED_TRACE(name);
            if (c.kept == Kept::NothingToKeep) continue;
            if (c.kept == Kept::InPlace) {
                // Stops the test if the file is gone, since at() would throw on the next line.
                ASSERT_TRUE(after.count(name));
                // Comparing inside EXPECT_TRUE keeps binary bytes out of the failure text.
                EXPECT_TRUE(after.at(name) == bytes);
                continue;
            }
            // The copy keeps the full old name as its prefix, so incroci.db-wal is matched by
            // incroci.db-wal.orphan- and not by a copy of incroci.db. Calling rfind with position
            // 0 tests just the start of the name.
            auto aside = std::find_if(after.begin(), after.end(), [&](auto& file) {
                return file.first.rfind(name + ".corrupt-", 0) == 0 || file.first.rfind(name + ".orphan-", 0) == 0;
            });
            ASSERT_NE(aside, after.end());
            EXPECT_TRUE(aside->second == bytes);
            EXPECT_NE(out.find(aside->first), std::string::npos) << out;
            // The player is told on screen, with the name of the copy.
            if (name == "incroci.db" && aside->first.find(".corrupt-") != std::string::npos) {
                EXPECT_NE(out.find("Una copia è stata conservata come " + aside->first + "."), std::string::npos) << out;
            }
        }
    }
}

}  // namespace
