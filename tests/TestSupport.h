#pragma once

#include "Application.h"

#include <QList>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

// A scratch folder holding a copy of the die pictures, made the current
// directory for as long as it lives, since the game reads "Pictures" from there.
class TPicturesFolder
{
public:
    explicit TPicturesFolder(bool withPictures = true);
    ~TPicturesFolder();

    QString PicturePath(const QString& name) const;
    void Remove(const QString& name) const;
    void Write(const QString& name, const QByteArray& content) const;

private:
    QTemporaryDir Dir;
    QString Previous;
};

// Records every dialog the application would show, instead of showing it.
class TDialogLog
{
public:
    explicit TDialogLog(TApplication& app);
    ~TDialogLog();

    QList<TDialogRecord> Records;

    QStringList Texts(TDialogRecord::Kind kind) const;
    int Count(TDialogRecord::Kind kind) const;
    void Clear() { Records.clear(); }

private:
    TApplication& App;
};

// What a test of the window needs around it: the pictures at hand, and every
// dialog recorded instead of shown.
struct TTable
{
    TPicturesFolder Folder;
    TDialogLog Log{*TApplication::Instance()};
};

// Answers the next real modal box that comes up by pressing the given key,
// and remembers what it showed.
class TModalAnswerer
{
public:
    explicit TModalAnswerer(Qt::Key key = Qt::Key_Return);

    QString Caption;
    QString Text;
    bool Answered = false;
    bool HadIcon = false;
    QString ButtonText;

private:
    void Poll(Qt::Key key);
    QTimer Timer;
};

// Puts this content in the settings file; "<dir>" puts a folder there instead.
// False if it could not.
bool WriteSettingsFile(const QByteArray& content);

// QTEST_MAIN, with our application object in place of the plain one, and
// preferences and the history of games kept in scratch folders rather than the user's.
#define ZERADEZA_TEST_MAIN(TestObject)                                                             \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        TApplication app(argc, argv);                                                              \
        QTemporaryDir settings;                                                                    \
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());        \
        QTemporaryDir data;                                                                        \
        qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));                                  \
        app.Initialize();                                                                          \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }
