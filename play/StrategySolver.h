#pragma once

#include "Strategy.h"

#include <QFutureWatcher>
#include <QObject>

#include <memory>

// Solving the game takes a moment and a few megabytes, so it is done once, on
// a worker thread, the first time advice is wanted; never while starting up.
class TStrategySolver : public QObject
{
    Q_OBJECT
public:
    explicit TStrategySolver(QObject* parent = nullptr);
    // Waits for a solve still running: it cannot be interrupted.
    ~TStrategySolver() override;

    // Null until the game is solved.
    const TStrategy* Strategy() const { return Solved.get(); }

    // Starts solving unless that has begun already; Ready follows.
    void Request();
    // The strategy, waiting for a solve under way (tens of milliseconds);
    // null if none was requested.
    const TStrategy* Wait();

signals:
    void Ready();

private:
    QFutureWatcher<std::shared_ptr<const TStrategy>> Watcher;
    std::shared_ptr<const TStrategy> Solved;
};
