#pragma once

#include "Application.h"
#include "GameRecord.h"

#include <QList>
#include <QMessageBox>
#include <QSettings>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

class QComboBox;
class TMainForm;
class TParametersDialog;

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

// A combo box set as a person does with the keyboard.
void Select(QComboBox* box, const QString& text);

// Opens Параметры from the form's menu item, lets `choose` work the real
// controls and presses OK, or Cancel. False if the dialog never came.
bool ChooseParameters(TMainForm& form, const std::function<void(TParametersDialog&)>& choose, bool ok = true);

// Drops whatever catalogues an earlier case installed, then installs the language's.
void UseLanguage(const QString& language);

// The game's window for the tests of a window opened from it: each test
// begins in Russian on a table of its own, and ends with the window, the
// table and the settings gone.
class TGameWindowFixture
{
protected:
    TGameWindowFixture();
    ~TGameWindowFixture();

    void SetUp();
    void TearDown();
    // Shows the game's window and makes it the active one.
    TMainForm& Open();

    std::unique_ptr<TTable> Table;
    std::unique_ptr<TMainForm> Form;
};

// A connection of the test's own to a database file, beside any the game holds.
class TDirect
{
public:
    explicit TDirect(const QString& path);
    ~TDirect();

    // Runs the statement, warning with the database's complaint if it fails.
    bool Run(const QString& sql);
    // The first column of the first row, or nothing.
    QVariant Value(const QString& sql);

private:
    QString Name;
    QSqlDatabase Db;
};

// Clicks a button of the next real message box, and remembers its text.
class TBoxAnswer
{
public:
    explicit TBoxAnswer(QMessageBox::StandardButton button);

    QString Text;

private:
    QTimer Timer;
};

// A game played out at random by a side that banks at 20, about a hundred moves.
TGameRecord Played(int number, std::uint32_t seed);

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
