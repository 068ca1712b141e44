#pragma once

#include "pulse.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>

class QThread;

// The community's pulse, kept in a database through Qt SQL: each server's player count when it
// changes or the server stops answering, and each player name's sessions (server, from, to).
// Hourly summaries are made from the counts as each hour ends and are kept for ever; sessions
// and counts are kept `keepDays`.
//
// The host's thread runs no SQL. The status loop hands each answer to `record`, which only
// compares it with the last one and queues what changed; a thread of the store's own opens the
// database, writes the queue in one transaction every `flushMs`, then makes the pulse of each
// server that changed (or whose pulse is a minute old) and hands it over whole: pages read it
// from memory. A players search is asked on the store's thread and answered later. A store that
// cannot be opened, read or written leaves the host serving: `available` turns false, the
// journal (stderr) says why once, what was queued stays queued (up to a bound, what is dropped
// counted), and the store is tried again 1 s later, then 2, 4, ... 30 s apart, until the journal
// says "writing again".
namespace history {

// Seconds since 1970 (UTC); tests give a clock of their own.
using Clock = std::function<qint64()>;

// What one status answer says of a server; `answering` false when it said nothing.
struct Reading {
    bool answering = false;
    int players = 0, slotLimit = 0;
    QStringList names;
};

// When a store that failed is tried again: 1 s after the first failure, then twice as long
// each time, at most 30 s; from the start once it works.
class Retry final {
public:
    static constexpr qint64 firstWait = 1, longestWait = 30;
    bool due(qint64 now) const { return now >= at_; }
    void failed(qint64 now);
    void worked() { wait_ = 0, at_ = 0; }
    qint64 wait() const { return wait_; } // seconds, since the last failure

private:
    qint64 wait_ = 0, at_ = 0;
};

class Store final {
public:
    struct Options {
        // A file's path (SQLite), or postgresql://user:password@host:port/name, where a host
        // that is a folder (or ?host=/folder) is the server's Unix socket folder.
        QString database;
        int keepDays = 90;
        int flushMs = 2000;
        Clock clock{};                     // unset: the system's
        QString journalName = "tovo-site"; // what the journal's lines start with
        // Which host of a shared store this is (its machine and folder): the sessions it opens
        // are its own, and only those it closes when it starts again. Empty: the machine's name.
        QString hostName{};
        qint64 maxBytes = 0; // past it the oldest sessions go first; 0: no bound
        bool pulses = true;  // kept ready for the pages; a store only written to keeps none
    };
    explicit Store(Options o); // never waits on the database
    // What is queued is written first, if the store answers within `stopSeconds`.
    ~Store();
    static constexpr int stopSeconds = 5;

    // From the status loop: never waits on the database.
    void record(const QString& server, const Reading& r);
    // Writes what is queued, now, and waits for it (tests, the bench).
    void flush();

    bool available() const { return !broken_.load(); }
    // The server's pulse as last made on the store's side; nullopt when the store cannot say
    // (yet: a server asked for the first time has it after the next write pass).
    std::optional<Pulse> pulse(const QString& server);

    // Where and when each name was last seen and its time this week per server, told to `done`
    // on the caller's thread unless `context` is gone by then; nullopt: the store cannot say.
    using Told = std::function<void(const std::optional<Found>&)>;
    // The names containing `find` (case blind), most recently seen first, at most `most`.
    void seen(const QString& find, int most, QObject* context, Told done);
    // The names given exactly (case blind).
    void seen(const QStringList& names, QObject* context, Told done);
    qint64 now() const;
    const Options& options() const { return options_; }

    // The version this program writes; an older store is brought up to it when opened.
    static constexpr int schemaVersion = 3;
    // New names a server may have kept as sessions in an hour and in a day; past them its new
    // names are counted in its player count only (a bot that renames itself every round).
    static constexpr int mostNewAnHour = 500, mostNewADay = 5000;

private:
    class Writer;
    struct Event;
    struct Queue;
    struct Last {
        bool answering = false;
        int players = std::numeric_limits<int>::min(); // none yet: the first answer is a change
        int slotLimit = 0;
        QSet<QString> names;
        QStringList list; // as the last answer gave them
        qint64 hour = 0, day = 0;
        int newThisHour = 0, newToday = 0; // names kept as sessions
        bool capped = false;               // told the journal this day
    };
    void ask(const QString& where, const QVariantList& binds, int most, QObject* context,
             Told done);
    void fail(const QString& why);
    void say(const QString& what) const;
    void held(const std::vector<Event>& events);

    Options options_;
    QHash<QString, Last> last_; // the status loop's thread only
    std::mutex queueMutex_;
    std::unique_ptr<Queue> queue_; // guarded by queueMutex_
    std::mutex pulsesMutex_;
    QHash<QString, std::shared_ptr<const Pulse>> pulses_; // guarded by pulsesMutex_
    QSet<QString> asked_;                                 // the caller's thread only
    std::atomic<bool> broken_{false};
    std::unique_ptr<QThread> thread_;
    Writer* writer_ = nullptr; // lives on thread_
    QObject replies_;          // on the caller's thread: where the store's answers arrive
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
