#include "ProgramRun.h"

#include <QDeadlineTimer>

QProcessEnvironment WithoutDisplay()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    return environment;
}

TProgramRun::TProgramRun(const QString& program, const QStringList& arguments,
                         const QProcessEnvironment& environment, const QString& folder)
{
    Process.setProcessEnvironment(environment);
    Process.setWorkingDirectory(folder);
    Process.start(program, arguments);
}

TProgramRun::~TProgramRun()
{
    if (Process.state() != QProcess::NotRunning) {
        Process.kill();
        Process.waitForFinished();
    }
}

bool TProgramRun::Finished(int ms)
{
    return Process.state() == QProcess::NotRunning || Process.waitForFinished(ms);
}

QString TProgramRun::ErrorLine(const QString& prefix, int ms)
{
    const QDeadlineTimer deadline(ms);
    const QByteArray wanted = prefix.toUtf8();
    // waitForReadyRead wakes for the read channel only.
    Process.setReadChannel(QProcess::StandardError);
    for (;;) {
        ErrorsSoFar += Process.readAllStandardError();
        QList<QByteArray> lines = ErrorsSoFar.split('\n');
        lines.removeLast(); // not ended yet
        for (const QByteArray& line : lines) {
            if (line.startsWith(wanted))
                return QString::fromUtf8(line.mid(wanted.size()));
        }
        if (deadline.hasExpired() || Process.state() == QProcess::NotRunning)
            return {};
        Process.waitForReadyRead(static_cast<int>(deadline.remainingTime()));
    }
}
