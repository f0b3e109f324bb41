#include "StrategySolver.h"

#include <QtConcurrent/QtConcurrentRun>

TStrategySolver::TStrategySolver(QObject* parent)
    : QObject(parent)
{
    connect(&Watcher, &QFutureWatcherBase::finished, this, [this] {
        if (!Solved)
            Solved = Watcher.result();
        emit Ready();
    });
}

TStrategySolver::~TStrategySolver()
{
    Watcher.waitForFinished();
}

void TStrategySolver::Request()
{
    if (Solved || Watcher.isRunning())
        return;
    Watcher.setFuture(QtConcurrent::run([] { return std::make_shared<const TStrategy>(FinishScores); }));
}

const TStrategy* TStrategySolver::Wait()
{
    if (!Solved && !Watcher.future().isCanceled() && Watcher.future().isStarted()) {
        Watcher.waitForFinished();
        Solved = Watcher.result();
    }
    return Solved.get();
}
