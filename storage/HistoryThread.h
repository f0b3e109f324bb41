#pragma once

#include "History.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <utility>

// The history's own thread: every open, read and write of its file happens
// there, one piece of work after another, so that a slow or strange file can
// delay what is shown of it but never the game. The thread starts with the
// first work asked of it: a run that keeps nothing never touches the file.
class THistoryThread : public QObject
{
    Q_OBJECT
public:
    explicit THistoryThread(QString path, QObject* parent = nullptr);
    // Waits for the work asked so far, for as long as Settle would, unless
    // the history was found stuck already.
    ~THistoryThread() override;
    THistoryThread(const THistoryThread&) = delete;
    THistoryThread& operator=(const THistoryThread&) = delete;

    const QString& Path() const { return FilePath; }
    // Some work was ever asked of it: only then is the file touched.
    bool Started() const { return Worker.joinable(); }
    // Pieces of work done so far.
    std::size_t Done() const { return DoneCount; }

    // Runs `work(history)` on the history's thread, then `done(result)` here,
    // on the thread that asked, unless `context` is gone by then. A failure
    // that escapes the work is told in the history's status and `done`
    // gets a result made of nothing.
    template <typename Work, typename Done>
    void Ask(const QObject* context, Work work, Done done)
    {
        using TResult = std::invoke_result_t<Work&, THistory&>;
        QPointer<QObject> receiver(const_cast<QObject*>(context));
        Post([this, receiver, work = std::move(work), done = std::move(done)](THistory& history) mutable {
            auto result = std::make_shared<TResult>(Attempt<TResult>(history, work));
            QMetaObject::invokeMethod(
                this, [receiver, done, result] {
                    if (receiver)
                        done(std::move(*result));
                },
                Qt::QueuedConnection);
        });
    }
    // Runs `work(history)` on the history's thread; nothing comes back.
    template <typename Work>
    void Tell(Work work)
    {
        Post([work = std::move(work)](THistory& history) mutable {
            auto once = [&work](THistory& h) {
                work(h);
                return 0;
            };
            Attempt<int>(history, once);
        });
    }

    // Waits until the work asked so far is done, `limit` at most; false if
    // some is still under way.
    bool Settle(std::chrono::milliseconds limit);
    // How long the program waits for the history at its end.
    static constexpr std::chrono::milliseconds SettleLimit {3000};

private:
    using TJob = std::function<void(THistory&)>;

    template <typename TResult, typename Work>
    static TResult Attempt(THistory& history, Work& work)
    {
        try {
            return work(history);
        } catch (const std::exception& failure) {
            history.Store().Problem(QString::fromLocal8Bit(failure.what()));
            return TResult {};
        }
    }

    void Post(TJob job);
    void Run();

    QString FilePath;
    std::mutex Lock;
    std::condition_variable Changed;
    std::deque<TJob> Jobs;
    bool Busy = false;
    bool Stopping = false;
    // A wait for the history ran out.
    bool Stuck = false;
    std::atomic<std::size_t> DoneCount {0};
    std::thread Worker;
};
