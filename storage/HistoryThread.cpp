#include "HistoryThread.h"

#include <cstdio>
#include <cstdlib>

THistoryThread::THistoryThread(QString path, QObject* parent) : QObject(parent), FilePath(std::move(path))
{
}

THistoryThread::~THistoryThread()
{
    if (!Worker.joinable())
        return;
    const bool settled = Settle(Stuck ? std::chrono::milliseconds(0) : SettleLimit);
    {
        std::lock_guard lock(Lock);
        Stopping = true;
    }
    Changed.notify_all();
    if (settled) {
        Worker.join();
        return;
    }
    // A read of a file that never answers (a network mount gone away) cannot
    // be stopped, nor can the program end cleanly around it: whatever else
    // it holds, SQLite's lock included, would wait for it for ever. All that
    // can be kept was kept by now, so the program ends here instead of hanging.
    std::fflush(nullptr);
    std::_Exit(0);
}

void THistoryThread::Post(TJob job)
{
    {
        std::lock_guard lock(Lock);
        Jobs.push_back(std::move(job));
        if (!Worker.joinable())
            Worker = std::thread([this] { Run(); });
    }
    Changed.notify_all();
}

bool THistoryThread::Settle(std::chrono::milliseconds limit)
{
    std::unique_lock lock(Lock);
    const bool settled = Changed.wait_for(lock, limit, [this] { return Jobs.empty() && !Busy; });
    Stuck = Stuck || !settled;
    return settled;
}

void THistoryThread::Run()
{
    // Made and ended on this thread: its connection to the file belongs here.
    THistory history(FilePath);
    std::unique_lock lock(Lock);
    for (;;) {
        Changed.wait(lock, [this] { return Stopping || !Jobs.empty(); });
        if (Jobs.empty())
            break;
        TJob job = std::move(Jobs.front());
        Jobs.pop_front();
        Busy = true;
        lock.unlock();
        job(history);
        ++DoneCount;
        lock.lock();
        Busy = false;
        Changed.notify_all();
    }
}
