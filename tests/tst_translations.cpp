#include "AboutBox.h"
#include "MainForm.h"
#include "RulesBox.h"
#include "TestSupport.h"
#include "Translations.h"
#include "WindowSystem.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTextEdit>
#include <QTranslator>

Q_DECLARE_METATYPE(TLanguage)

// The game in Russian, as written, and in English, read back from the live windows.
class TestTranslations : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void preferredLanguage_data();
    void preferredLanguage();
    void everyText_data();
    void everyText();

private:
    static void Use(TLanguage language);
};

void TestTranslations::cleanup()
{
    Use(TLanguage::Russian);
}

// Drops whatever catalogues an earlier case installed, then installs the language's.
void TestTranslations::Use(TLanguage language)
{
    for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    InstallTranslations(*QCoreApplication::instance(), language);
}

void TestTranslations::preferredLanguage_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<TLanguage>("expected");
    QTest::newRow("English") << QStringList{"en-US", "en"} << TLanguage::English;
    QTest::newRow("British, underscore") << QStringList{"en_GB"} << TLanguage::English;
    QTest::newRow("Russian") << QStringList{"ru-RU", "ru"} << TLanguage::Russian;
    QTest::newRow("Russian before English") << QStringList{"ru", "en"} << TLanguage::Russian;
    QTest::newRow("English before Russian") << QStringList{"en", "ru"} << TLanguage::English;
    QTest::newRow("German, then English") << QStringList{"de-DE", "en-GB"} << TLanguage::English;
    QTest::newRow("German only") << QStringList{"de-DE", "de"} << TLanguage::Russian;
    QTest::newRow("nothing") << QStringList{} << TLanguage::Russian;
    QTest::newRow("C locale") << QLocale::c().uiLanguages() << TLanguage::Russian;
    QTest::newRow("POSIX locale") << QLocale(QStringLiteral("POSIX")).uiLanguages() << TLanguage::Russian;
    QTest::newRow("en_US locale") << QLocale(QStringLiteral("en_US")).uiLanguages() << TLanguage::English;
    QTest::newRow("ru_RU locale") << QLocale(QStringLiteral("ru_RU")).uiLanguages() << TLanguage::Russian;
    // "engl" is no English.
    QTest::newRow("a look-alike") << QStringList{"eng-XX", "enx"} << TLanguage::Russian;
}

void TestTranslations::preferredLanguage()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(TLanguage, expected);
    QCOMPARE(PreferredLanguage(uiLanguages), expected);
}

namespace {

// Every text a person or a screen reader meets in the window.
QStringList TextsOf(QWidget* window)
{
    QStringList texts{window->windowTitle()};
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* w : widgets) {
        texts << w->toolTip() << w->accessibleName() << w->windowTitle();
        if (auto* label = qobject_cast<QLabel*>(w))
            texts << label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            texts << button->text();
        else if (auto* edit = qobject_cast<QLineEdit*>(w))
            texts << edit->text();
        else if (auto* box = qobject_cast<QGroupBox*>(w))
            texts << box->title();
        else if (auto* menu = qobject_cast<QMenu*>(w))
            texts << menu->title();
        else if (auto* text = qobject_cast<QTextEdit*>(w))
            texts << text->toPlainText();
    }
    for (QAction* action : window->findChildren<QAction*>())
        texts << action->text() << action->toolTip();
    texts.removeAll(QString());
    return texts;
}

// Labels that sit side by side on one line must not run into each other.
QStringList Overlaps(QList<QWidget*> row)
{
    std::sort(row.begin(), row.end(), [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
    QStringList out;
    for (qsizetype i = 1; i < row.size(); ++i)
        if (row[i - 1]->geometry().right() >= row[i]->x())
            out << QStringLiteral("%1 (%2) runs into %3 at %4")
                       .arg(row[i - 1]->objectName())
                       .arg(row[i - 1]->geometry().right())
                       .arg(row[i]->objectName())
                       .arg(row[i]->x());
    return out;
}

} // namespace

void TestTranslations::everyText_data()
{
    QTest::addColumn<TLanguage>("language");
    QTest::addColumn<QStringList>("expected"); // in the window after a refresh: the panel's four lines, the menus
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("Russian")
        << TLanguage::Russian
        << QStringList{"Игра: ", "Счет  12 : 10", "Бросает Игрок", "Партия до 120", "&Игра", "&Ход", "&Справка",
                       "Партнер — компьютер", "Совет", "Правила игры", "О программе...", "About..."}
        << QStringList{"Не могу найти изображение кубика - файл Pictures/4.jpg", "Новая Игра!",
                       "Не могу найти изображение кубика - файл \" 0.jpg! \" "};
    QTest::newRow("English")
        << TLanguage::English
        << QStringList{"Game:", "Score  12 : 10", "Player rolls", "Playing to 120", "&Game", "&Turn", "&Help",
                       "Computer plays Partner", "Hint", "Rules of the game", "About Zeradeza...", "About..."}
        << QStringList{"Cannot find the die picture - file Pictures/4.jpg", "New game!",
                       "Cannot find the die picture - file \" 0.jpg! \" "};
}

void TestTranslations::everyText()
{
    QFETCH(TLanguage, language);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, messages);
    Use(language);
    TTable table;

    TMainForm form;
    TAboutBox about;
    TRulesBox rules;
    TGame& g = form.CurrentGame;
    g.PartnerActive = false;
    g.GameCount = 25;
    g.Player.VictoryCount = 12;
    g.Partner.VictoryCount = 10;
    winsys::SendMessageA(&form, winsys::WM_USER, 0, 0);

    const QStringList texts = TextsOf(&form) + TextsOf(&about) + TextsOf(&rules);
    for (const QString& text : expected)
        QVERIFY2(texts.contains(text), qPrintable(text));
    QCOMPARE(form.windowTitle(), QStringLiteral("Zeradeza")); // the title finds the window
    const QRegularExpression cyrillic(QStringLiteral("\\p{Cyrillic}"));
    if (language == TLanguage::English) {
        for (const QString& text : texts)
            QVERIFY2(!text.contains(cyrillic), qPrintable(text));
    }

    // Every text fits its control at the designed places.
    for (QAbstractButton* button : form.centralwidget->findChildren<QAbstractButton*>())
        QVERIFY2(button->text().isEmpty() || button->fontMetrics().horizontalAdvance(button->text()) < button->width(),
                 qPrintable(button->text()));
    for (QGroupBox* box : form.centralwidget->findChildren<QGroupBox*>())
        QVERIFY2(box->fontMetrics().horizontalAdvance(box->title()) < box->width() - 16, qPrintable(box->title()));
    for (QGroupBox* side : {form.PlayerGroupBox, form.PartnerGroupBox}) {
        for (QLabel* label : side->findChildren<QLabel*>()) {
            QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
            QVERIFY2(label->geometry().right() < form.PlayerCurrentScores->x(), qPrintable(label->text()));
        }
    }
    const QStringList overlaps = Overlaps({form.Label1, form.PlayCount, form.Balance, form.GameFinishScores});
    QVERIFY2(overlaps.isEmpty(), qPrintable(overlaps.join(QStringLiteral("; "))));
    for (QLabel* label : form.PanelInfo->findChildren<QLabel*>()) {
        QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
        QVERIFY2(form.PanelInfo->rect().contains(label->geometry()), qPrintable(label->text()));
    }
    for (QLabel* label : about.findChildren<QLabel*>())
        QVERIFY2(label->sizeHint().width() <= label->width() + 2, qPrintable(label->text()));

    // The messages, in the same language.
    table.Log.Clear();
    table.Folder.Remove(QStringLiteral("4.jpg"));
    g.Dice.ScriptThrows({4, 6, 2});
    form.UseDiceItem->trigger();
    g.Player.SumScores = 115;
    form.UseDiceItem->trigger();
    table.Folder.Remove(QStringLiteral("0.jpg"));
    form.ClearImageBtn->click();
    QCOMPARE(table.Log.Texts(TDialogRecord::Message), messages);

    // Qt's own texts follow: Russian buttons in a Russian game.
    const QString cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
    QCOMPARE(cancel == QLatin1String("Cancel"), language == TLanguage::English);
}

ZERADEZA_TEST_MAIN(TestTranslations)
#include "tst_translations.moc"
