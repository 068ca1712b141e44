#pragma once

#include "pulse.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

class QThread;

// The community's pulse, kept in a database through Qt SQL: each server's player count when it
// changes or the server stops answering, and each player name's sessions (server, from, to).
// Hourly summaries are made from the counts as each hour ends and are kept for ever; sessions
// and counts are kept `keepDays`.
//
// The status loop hands each answer to `record`, which only compares it with the last one and
// queues what changed: a thread of the store's own writes the queue in one transaction every
// `flushMs`. Pages read through a connection of their own that never waits on a lock (SQLite's
// WAL lets readers past a writer). A store that cannot be opened, read or written leaves the
// host serving: `available` turns false, the journal (stderr) says why once, and what was queued
// stays queued (up to a bound) until a write succeeds again.
namespace history {

// Seconds since 1970 (UTC); tests give a clock of their own.
using Clock = std::function<qint64()>;

// What one status answer says of a server; `answering` false when it said nothing.
struct Reading {
    bool answering = false;
    int players = 0, slotLimit = 0;
    QStringList names;
};

class Store final {
public:
    struct Options {
        // A file's path (SQLite), or postgresql://user:password@host:port/name, where a host
        // that is a folder (or ?host=/folder) is the server's Unix socket folder.
        QString database;
        int keepDays = 90;
        int flushMs = 2000;
        Clock clock;                       // unset: the system's
        QString journalName = "tovo-site"; // what the journal's lines start with
    };
    explicit Store(Options o);
    ~Store(); // what is queued is written first

    // From the status loop: never waits on the database.
    void record(const QString& server, const Reading& r);
    // Writes what is queued, now, and waits for it (shutdown, tests, the bench).
    void flush();

    bool available() const { return !broken_.load(); }
    // The server's pulse as the store holds it; nullopt when the store cannot say.
    std::optional<Pulse> pulse(const QString& server);
    // Where and when each name was last seen and its time this week per server: the names
    // containing `find` (case blind), most recently seen first, at most `most`.
    std::optional<std::vector<Seen>> seen(const QString& find, int most);
    // The same for names given exactly (case blind).
    std::optional<std::vector<Seen>> seen(const QStringList& names);
    qint64 now() const;
    const Options& options() const { return options_; }

    // The version this program writes; an older store is brought up to it when opened.
    static constexpr int schemaVersion = 2;

private:
    class Writer;
    struct Event;
    struct Last {
        bool answering = false;
        int players = -1, slotLimit = 0;
        QSet<QString> names;
        QStringList list; // as the last answer gave them
    };
    bool openReader();
    std::optional<std::vector<Seen>> seenWhere(const QString& where, const QVariantList& binds,
                                               int most);
    void fail(const QString& why);

    Options options_;
    QString readerName_;
    bool readerOpen_ = false;
    QHash<QString, Last> last_; // the status loop's thread only
    std::mutex queueMutex_;
    std::vector<Event>* queue_; // guarded by queueMutex_
    std::atomic<bool> broken_{false};
    std::unique_ptr<QThread> thread_;
    Writer* writer_ = nullptr; // lives on thread_
    friend class Writer;
};

// The connection's settings from Options::database: the driver's name, and the rest.
struct Target {
    QString driver; // "QSQLITE" or "QPSQL"
    QString name, host, user, password;
    int port = -1;
};
Target target(const QString& database);

} // namespace history
