#pragma once

#include "Application.h"
#include "GameRecord.h"

#include <QApplication>
#include <QDialog>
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

    QList<TDialogRecord> Records;

    QStringList Texts(TDialogRecord::Kind kind) const;
    int Count(TDialogRecord::Kind kind) const;
    void Clear() { Records.clear(); }
    // Real boxes come up meanwhile, or are recorded again.
    void Pause() { Recorder.reset(); }
    void Resume();

private:
    std::unique_ptr<TDialogRecorder> Recorder;
};

// What a test of the window needs around it: the pictures at hand, and every
// dialog recorded instead of shown.
struct TTable
{
    TPicturesFolder Folder;
    TDialogLog Log{*TApplication::Instance()};
};

// Answers the next real modal window of the class that comes up (any dialog
// unless told) by `answer`, which closes it; with `every`, each one that
// comes up for as long as this lives.
template <typename Window = QDialog>
class TModalAnswer
{
public:
    explicit TModalAnswer(std::function<void(Window&)> answer, bool every = false)
    {
        QObject::connect(&Timer, &QTimer::timeout, [this, answer = std::move(answer), every] {
            auto* window = qobject_cast<Window*>(QApplication::activeModalWidget());
            if (!window || !window->isVisible())
                return;
            // The answer may run the event loop: no second look at the same window meanwhile.
            Timer.stop();
            ++Answered;
            answer(*window);
            if (every)
                Timer.start();
        });
        Timer.start(10);
    }

    int Answered = 0;

private:
    QTimer Timer;
};

// Answers the next real message box by a key, or by a click on one of its
// buttons, and remembers what it showed.
class TBoxAnswer
{
public:
    explicit TBoxAnswer(Qt::Key key = Qt::Key_Return);
    explicit TBoxAnswer(QMessageBox::StandardButton button);

    bool Answered() const { return Answer.Answered > 0; }

    QString Caption;
    QString Text;
    bool HadIcon = false;
    QString ButtonText; // its only button's, if it has one

private:
    void Remember(const QMessageBox& box);

    TModalAnswer<QMessageBox> Answer;
};

// A combo box set as a person does with the keyboard.
void Select(QComboBox* box, const QString& text);

// Opens Параметры from the form's menu item, lets `choose` work the real
// controls and presses OK, or Cancel. False if the dialog never came.
[[nodiscard]] bool ChooseParameters(TMainForm& form, const std::function<void(TParametersDialog&)>& choose, bool ok = true);

// Drops whatever catalogues an earlier case installed, then installs the language's.
void UseLanguage(const QString& language);

// Shows the window and makes it the active one. False if the window system
// never made it so.
[[nodiscard]] bool ShowActive(QWidget& window);

// Waits until the game has handed every ended game to the history, the
// history has done all it was asked, and those who asked have heard back
// (each answer may ask for more: a practice looks at a game just kept).
[[nodiscard]] bool SettleHistory(TMainForm& form);

// Where the game stands, set straight into a window's game by a test.
struct TArrangement
{
    bool partnerActive = false;
    int partnerSum = 0, playerSum = 0, partnerCurrent = 0, playerCurrent = 0;
};

// Puts the window's game where the arrangement says, and shows it there.
void Arrange(TMainForm& form, const TArrangement& arrangement);

// The game's window for a test of its own: each test begins on a table of
// its own, and ends with the window, the table and the settings gone.
class TGameWindowFixture
{
protected:
    TGameWindowFixture();
    ~TGameWindowFixture();

    void SetUp();
    void TearDown();
    // Makes the game's window, hidden, on the test's table (laid now if the
    // test has none), in place of one made before, as a restart does; lets
    // `prepare` set it up.
    TMainForm& MakeForm(const std::function<void(TMainForm&)>& prepare = {});
    // Makes the game's window, lets `prepare` set it up before it shows,
    // shows it and makes it the active one. False if it never became active.
    [[nodiscard]] bool Open(const std::function<void(TMainForm&)>& prepare = {});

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

// A game played out at random by a side that banks at 20, about a hundred moves.
TGameRecord Played(int number, std::uint32_t seed);

// Puts this content in the settings file; "<dir>" puts a folder there instead.
// False if it could not.
[[nodiscard]] bool WriteSettingsFile(const QByteArray& content);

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
