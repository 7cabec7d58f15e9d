/*
 * Turns the store's state into notices for the player. The constructor tells what opening the
 * store set aside, then update polls the commit trouble and shows or withdraws one notice under
 * kSaving. Store and notices are held by reference, so both must outlive this object.
 */
#include "core/StoreNotices.hpp"

namespace core {

namespace {

// The player sees the file's own name; the whole path is in the log for whoever looks for it.
std::string fileName(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    // With no slash the path is already a bare name; otherwise "/a/b.db" gives "b.db".
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

StoreNotices::StoreNotices(const SqliteStore& store, engine::Notices& notices) : store_(store), notices_(notices) {
    if (!store.movedAsideTo().empty()) notices_.tell(kMovedAside, movedAside(store.movedAsideTo()));
    if (!store.damagedLogKeptAs().empty()) notices_.tell(kDamagedLog, damagedLog(store.damagedLogKeptAs()));
}

void StoreNotices::update(double now) {
    const CommitTrouble trouble = store_.commitTrouble();
    if (trouble == CommitTrouble::None) {
        // One frame without trouble restarts the wait, so short failures with a success between
        // them never add up to kPatience.
        failingSince_.reset();
        notices_.withdraw(kSaving);
        return;
    }
    if (!failingSince_) failingSince_ = now;
    // Trouble first seen at 10.0 is shown from 12.0 on; show is then repeated at each update, with
    // the text for the current trouble.
    if (now - *failingSince_ >= kPatience) notices_.show(kSaving, cannotSave(trouble));
}

std::string StoreNotices::cannotSave(CommitTrouble trouble) {
    std::string why;
    switch (trouble) {
        case CommitTrouble::DiskFull: why = "spazio esaurito"; break;
        case CommitTrouble::InUse: why = "archivio in uso"; break;
        default: why = "errore di scrittura"; break;
    }
    return "Impossibile salvare i progressi: " + why + ".\nIl gioco riprova da solo: finché non ci riesce, "
           "le ultime mosse non sono al sicuro.";
}

std::string StoreNotices::movedAside(const std::string& keptAs) {
    return "L'archivio dei progressi era danneggiato e non si poteva leggere: il gioco riparte da capo.\n"
           "Una copia è stata conservata come " + fileName(keptAs) + ".";
}

std::string StoreNotices::damagedLog(const std::string& keptAs) {
    return "Le ultime mosse salvate erano danneggiate e non sono state recuperate: i progressi ripartono da "
           "un momento precedente.\nUna copia è stata conservata come " + fileName(keptAs) + ".";
}

}  // namespace core
