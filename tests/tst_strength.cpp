/*
 * Checks the computer's strength at three levels: the bare decision function, whole turns played
 * with scripted dice through the form, and the menu with the stored setting behind it. One
 * TStrategy solved in initTestCase serves as the Master's reference and is passed to the decision
 * function by pointer. Open builds a form with the wanted strength and pace and switches the
 * computer on, after which Arrange sets a position and the computer plays from it. The scripted
 * dice must be queued before Arrange gives the computer the turn.
 */
#include "ComputerPartner.h"
#include "MainForm.h"
#include "Preferences.h"
#include "Strategy.h"
#include "Strength.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>
#include <stdexcept>

using namespace std::chrono_literals;

// Lets a TStrength be stored in a QVariant, which addColumn and QFETCH need, so it stands before
// their first use.
Q_DECLARE_METATYPE(TStrength)

// The computer's three strengths: the rule, the driver playing by it through
// the window, and the menu that chooses it.
class TestStrength : public QObject, private TGameWindowFixture
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void theRule_data();
    void theRule();
    void playsItsTurnAtItsStrength_data();
    void playsItsTurnAtItsStrength();
    void aChangeCountsAtTheNextDecision();
    void theMenuIsExclusiveAndRemembered();
    void storedValues_data();
    void storedValues();
    void writesItsWord_data();
    void writesItsWord();

private:
    // Hides the fixture's Open() of the same name. Calls in this class need the strength and the
    // pace.
    TMainForm& Open(TStrength strength, std::chrono::milliseconds pace);
    QAction* Item(TStrength strength) const;

    std::optional<TStrategy> Strategy;
};

void TestStrength::initTestCase()
{
    Strategy.emplace();
}

void TestStrength::cleanup()
{
    TearDown();
}

QAction* TestStrength::Item(TStrength strength) const
{
    // Whatever is neither Novice nor Amateur falls through to the Master's item.
    return strength == TStrength::Novice ? Form->NoviceItem : strength == TStrength::Amateur ? Form->AmateurItem
                                                                                              : Form->MasterItem;
}

TMainForm& TestStrength::Open(TStrength strength, std::chrono::milliseconds pace)
{
    MakeForm();
    // Pace and strength are set before the computer is switched on, so its first step already
    // follows them.
    Form->ComputerPartner().SetPace(pace);
    Item(strength)->trigger();
    // The item is a toggle: triggering it when it is already checked, as a remembered setting may
    // leave it, would switch the computer off.
    if (!Form->ComputerPartnerItem->isChecked())
        Form->ComputerPartnerItem->trigger();
    Form->show();
    return *Form;
}

void TestStrength::theRule_data()
{
    QTest::addColumn<TStrength>("strength");
    QTest::addColumn<int>("own");
    QTest::addColumn<int>("other");
    QTest::addColumn<int>("turn");
    QTest::addColumn<bool>("throws");
    QTest::newRow("novice opens") << TStrength::Novice << 0 << 0 << 0 << true;
    QTest::newRow("novice at 9") << TStrength::Novice << 50 << 90 << 9 << true;
    QTest::newRow("novice at 10") << TStrength::Novice << 50 << 90 << 10 << false;
    // The Novice passes from 10 whatever the scores are, even against a side at 115. The Amateur
    // does the same from 20.
    QTest::newRow("novice behind, at 14") << TStrength::Novice << 0 << 115 << 14 << false;
    QTest::newRow("amateur at 10") << TStrength::Amateur << 50 << 90 << 10 << true;
    QTest::newRow("amateur at 19") << TStrength::Amateur << 0 << 0 << 19 << true;
    QTest::newRow("amateur at 20") << TStrength::Amateur << 0 << 0 << 20 << false;
    // The same position, 70 against 0 with 15 in the turn, is used again for the Master in the
    // last row with the opposite answer.
    QTest::newRow("amateur well ahead, at 15") << TStrength::Amateur << 70 << 0 << 15 << true;
    // The strategy chases a side about to win far past 20, and banks early
    // when well ahead.
    QTest::newRow("master far behind, at 30") << TStrength::Master << 0 << 115 << 30 << true;
    QTest::newRow("master opens") << TStrength::Master << 0 << 0 << 0 << true;
    QTest::newRow("master well ahead, at 15") << TStrength::Master << 70 << 0 << 15 << false;
}

void TestStrength::theRule()
{
    QFETCH(TStrength, strength);
    QFETCH(int, own);
    QFETCH(int, other);
    QFETCH(int, turn);
    QFETCH(bool, throws);
    QCOMPARE(StrengthThrows(strength, &*Strategy, own, other, turn), throws);
    if (strength == TStrength::Master) {
        // The expected value in the row is checked against the solved strategy too, so a wrong row
        // can't pass unnoticed.
        QCOMPARE(throws, Strategy->ShouldThrow(own, other, turn));
        // The Master can't decide without a strategy, and a null pointer must raise an exception
        // instead of giving some default answer.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, StrengthThrows(strength, nullptr, own, other, turn));
    } else {
        // No strategy needed: the computer at this strength waits for no solve.
        QCOMPARE(StrengthThrows(strength, nullptr, own, other, turn), throws);
    }
}

void TestStrength::playsItsTurnAtItsStrength_data()
{
    QTest::addColumn<TStrength>("strength");
    QTest::addColumn<int>("partnerSum");
    QTest::addColumn<int>("playerSum");
    QTest::addColumn<int>("turn");
    QTest::addColumn<QList<int>>("throws");
    QTest::addColumn<int>("banked"); // the Partner's points once it passes; -1: it won
    // Three fours make 12, the first total at or above 10, so 30 + 12 = 42 is banked. The last 6
    // is a spare: one throw too many would bank 48 instead.
    QTest::newRow("novice banks 12") << TStrength::Novice << 30 << 20 << 0 << QList<int>{4, 4, 4, 6} << 42;
    QTest::newRow("novice goes on from 8") << TStrength::Novice << 30 << 20 << 8 << QList<int>{2, 6} << 40;
    QTest::newRow("amateur banks 20") << TStrength::Amateur << 30 << 20 << 0 << QList<int>{4, 4, 4, 4, 4, 6} << 50;
    // The 1 wipes the 12 collected in the turn, so the sum stays at 30.
    QTest::newRow("amateur wiped") << TStrength::Amateur << 30 << 20 << 0 << QList<int>{6, 6, 1} << 30;
    // The parentheses matter: QList<int>(17, 6) is seventeen sixes, while braces would make a list
    // of 17 and 6. With the 24 already in the turn they add up to 126, past the 120 needed.
    QTest::newRow("master chases the win") << TStrength::Master << 0 << 115 << 24 << QList<int>(17, 6) << -1;
    QTest::newRow("master well ahead banks 15") << TStrength::Master << 70 << 0 << 0 << QList<int>{5, 5, 5, 6} << 85;
}

void TestStrength::playsItsTurnAtItsStrength()
{
    QFETCH(TStrength, strength);
    QFETCH(int, partnerSum);
    QFETCH(int, playerSum);
    QFETCH(int, turn);
    QFETCH(QList<int>, throws);
    QFETCH(int, banked);
    TMainForm& form = Open(strength, 5ms);
    for (int t : throws)
        form.CurrentGame.Dice.ScriptThrows({t});
    form.CurrentGame.Dice.ScriptThrows({2}); // a won game's next one: the Player begins
    // Comes last, because the Partner holds the die from here and the computer may throw at once.
    // The position reads: Partner to move, its sum, the Player's sum, points in the turn.
    Arrange(form, {true, partnerSum, playerSum, turn});
    // One condition covers a pass, a wiped turn and a win, as after each the Player holds the die.
    // For the win that depends on the 2 scripted above.
    QTRY_VERIFY_WITH_TIMEOUT(!form.CurrentGame.PartnerActive, 20000);
    if (banked < 0) {
        QCOMPARE(form.CurrentGame.Partner.GetVictoryCount(), 1);
    } else {
        QCOMPARE(form.CurrentGame.Partner.GetSumScores(), banked);
        QCOMPARE(form.CurrentGame.Partner.GetVictoryCount(), 0);
    }
}

void TestStrength::aChangeCountsAtTheNextDecision()
{
    // The Master throws from 12 early in a game; switched to Novice before
    // its step, it banks them.
    QVERIFY(Strategy->ShouldThrow(30, 20, 12));
    // The slow pace leaves time to change the strength before the computer takes its first step.
    TMainForm& form = Open(TStrength::Master, 300ms);
    // Shows up a wrong decision: still playing as the Master, the computer would throw this 1 and
    // stay at 30 instead of reaching 30 + 12 = 42.
    form.CurrentGame.Dice.ScriptThrows({1});
    Arrange(form, {true, 30, 20, 12});
    form.NoviceItem->trigger();
    QCOMPARE(form.ComputerPartner().Strength(), TStrength::Novice);
    QTRY_VERIFY_WITH_TIMEOUT(!form.CurrentGame.PartnerActive, 20000);
    QCOMPARE(form.CurrentGame.Partner.GetSumScores(), 42);
}

void TestStrength::theMenuIsExclusiveAndRemembered()
{
    MakeForm();
    QCOMPARE(Form->StrengthMenu->title(), QStringLiteral("Сила компьютера"));
    QStringList texts;
    for (QAction* a : Form->StrengthMenu->actions())
        texts << a->text();
    QCOMPARE(texts, (QStringList{"Новичок", "Любитель", "Мастер"}));
    QVERIFY(Form->MasterItem->isChecked()); // nothing stored yet
    // Master stands in the middle to show that the default is stored too when it replaces another
    // choice, and Novice comes twice to be reached from two different strengths.
    for (TStrength strength : {TStrength::Amateur, TStrength::Novice, TStrength::Master, TStrength::Novice}) {
        Item(strength)->trigger();
        // Triggering a checked item again leaves it checked.
        Item(strength)->trigger();
        for (TStrength other : {TStrength::Novice, TStrength::Amateur, TStrength::Master})
            QCOMPARE(Item(other)->isChecked(), other == strength);
        QCOMPARE(Form->ComputerPartner().Strength(), strength);
        // A new form stands for the next start of the game and has to take the strength from the
        // settings.
        MakeForm();
        QVERIFY(Item(strength)->isChecked());
        QCOMPARE(Form->ComputerPartner().Strength(), strength);
        QCOMPARE(TPreferences().ComputerStrength(), strength);
    }
}

void TestStrength::storedValues_data()
{
    QTest::addColumn<QByteArray>("content"); // "<dir>": a folder where the file should be
    QTest::addColumn<TStrength>("expected");
    QTest::newRow("novice") << QByteArray("[Partner]\nStrength=novice\n") << TStrength::Novice;
    QTest::newRow("amateur") << QByteArray("[Partner]\nStrength=amateur\n") << TStrength::Amateur;
    QTest::newRow("master") << QByteArray("[Partner]\nStrength=master\n") << TStrength::Master;
    // The words are matched by exact case. This row and those after it hold values that are no
    // known word, and they all give Master, as at a first start.
    QTest::newRow("another case") << QByteArray("[Partner]\nStrength=Novice\n") << TStrength::Master;
    QTest::newRow("a number") << QByteArray("[Partner]\nStrength=0\n") << TStrength::Master;
    // QSettings reads an unquoted comma as a list separator, so this value arrives as a list and
    // not as one word.
    QTest::newRow("a list") << QByteArray("[Partner]\nStrength=novice, amateur\n") << TStrength::Master;
    QTest::newRow("missing") << QByteArray("[Partner]\nComputer=true\n") << TStrength::Master;
    // The zero byte is appended separately because a string literal passed as a C string would end
    // at it.
    QTest::newRow("garbage") << QByteArray("\xff\xfe[[[Partner\x01=\n\x80").append('\0').append("]]=")
                             << TStrength::Master;
    QTest::newRow("a folder") << QByteArray("<dir>") << TStrength::Master;
}

void TestStrength::storedValues()
{
    QFETCH(QByteArray, content);
    QFETCH(TStrength, expected);
    const QString path = QSettings().fileName();
    QVERIFY(WriteSettingsFile(content));
    QCOMPARE(TPreferences().ComputerStrength(), expected);
    MakeForm();
    QVERIFY(Item(expected)->isChecked());
    QCOMPARE(Form->ComputerPartner().Strength(), expected);
    // The form goes first, so nothing of it still uses the settings when the folder in their place
    // is removed. Left there, the folder would keep later cases from writing the file.
    Form.reset();
    if (content == "<dir>")
        QDir(path).removeRecursively();
}

void TestStrength::writesItsWord_data()
{
    QTest::addColumn<TStrength>("strength");
    QTest::addColumn<QString>("word");
    QTest::newRow("novice") << TStrength::Novice << QStringLiteral("novice");
    QTest::newRow("amateur") << TStrength::Amateur << QStringLiteral("amateur");
    QTest::newRow("master") << TStrength::Master << QStringLiteral("master");
}

// The words are the settings file's: a person may read or write them by hand.
void TestStrength::writesItsWord()
{
    QFETCH(TStrength, strength);
    QFETCH(QString, word);
    TPreferences().SetComputerStrength(strength);
    // Reads the raw key instead of going through TPreferences, so writing and reading the same
    // wrong word could not hide an error.
    QCOMPARE(QSettings().value(QStringLiteral("Partner/Strength")).toString(), word);
}

// Makes the program's main function. The meta-object code included below needs the complete class
// above it.
ZERADEZA_TEST_MAIN(TestStrength)
#include "tst_strength.moc"
