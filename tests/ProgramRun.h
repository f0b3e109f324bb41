#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// What this environment has of a display taken away: no X server, no
// Wayland, no platform chosen for Qt.
QProcessEnvironment WithoutDisplay();

// One run of a program, started the way a user starts it, from outside this
// process. Whatever still runs when it goes is killed.
class TProgramRun
{
public:
    TProgramRun(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
                const QString& folder);
    ~TProgramRun();
    TProgramRun(const TProgramRun&) = delete;
    TProgramRun& operator=(const TProgramRun&) = delete;

    // Whether the program ends, by itself, within ms.
    bool Finished(int ms);
    qint64 Id() const { return Process.processId(); }
    int ExitCode() const { return Process.exitCode(); }
    bool Crashed() const { return Process.exitStatus() == QProcess::CrashExit; }
    QByteArray Output() { return Process.readAllStandardOutput(); }
    QByteArray Errors() { return Process.readAllStandardError(); }

    // The rest of the first whole line of standard error that begins with
    // prefix; a null string if none comes within ms or the program ends first.
    QString ErrorLine(const QString& prefix, int ms);

private:
    QProcess Process;
    QByteArray ErrorsSoFar;
};
