#include "AboutBox.h"
#include "ComputerPartner.h"
#include "Dialogs.h"
#include "Exception.h"
#include "MainForm.h"
#include "ParametersDialog.h"
#include "PracticeWindow.h"
#include "ReviewWindow.h"
#include "RulesBox.h"
#include "StatisticsWindow.h"
#include "StrategyWindow.h"
#include "TestSupport.h"
#include "Translations.h"
#include "WindowSystem.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QGroupBox>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextDocumentFragment>


// What a screen reader hears of the main window, read through Qt's
// accessibility interfaces.
class TestAccessibility : public QObject, private TGameWindowFixture
{
    Q_OBJECT
private slots:
    void initTestCase() { QAccessible::setActive(true); }
    void init() { SetUp(); }
    void cleanup();
    void everyControlHasAName();
    void toolBarIsAToolBar();
    void computerOptionShowsItsState();
    void namesAndValuesFollowTheRefresh_data();
    void namesAndValuesFollowTheRefresh();
    void rulesAreReadLineByLine_data();
    void rulesAreReadLineByLine();
    void everyShownTextIsExposed_data();
    void everyShownTextIsExposed();
    void everyLabelIsReadAsItShows();
};

static QString Spoken(QWidget* w, QAccessible::Text what = QAccessible::Name)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(what) : QString();
}

void TestAccessibility::everyControlHasAName()
{
    TMainForm& form = MakeForm();
    for (QWidget* w : form.centralwidget->findChildren<QWidget*>()) {
        if (w->focusPolicy() == Qt::NoFocus && !qobject_cast<QAbstractButton*>(w) && !qobject_cast<QLabel*>(w)
            && w != form.Image && !qobject_cast<QFrame*>(w))
            continue;
        // Hidden helpers, such as the tool bar's overflow button, are not presented.
        if (!w->isVisibleTo(&form))
            continue;
        QVERIFY2(!Spoken(w).trimmed().isEmpty(), qPrintable(w->objectName()));
    }
    const QList<QPair<QWidget*, QString>> named = {
        {form.PlayerCurrentScores, QStringLiteral("Игрок: Текущие очки")},
        {form.PlayerSumScores, QStringLiteral("Игрок: Суммарные очки")},
        {form.PlayerVictoryCount, QStringLiteral("Игрок: Число побед")},
        {form.PartnerCurrentScores, QStringLiteral("Партнер: Текущие очки")},
        {form.PartnerSumScores, QStringLiteral("Партнер: Суммарные очки")},
        {form.PartnerVictoryCount, QStringLiteral("Партнер: Число побед")},
        {form.GameExitItemBtn, QStringLiteral("Выход")},
        {form.NewGameItemBtn, QStringLiteral("Новая игра")},
        {form.StepItemBtn, QStringLiteral("Передать ход")},
        {form.Image, QStringLiteral("Кубик: пусто")},
        {form.Step, QStringLiteral("Ход")},
        {form.PartyBtn, QStringLiteral("Сдаюсь!")},
    };
    for (const auto& [widget, name] : named)
        QCOMPARE(Spoken(widget), name);
}

void TestAccessibility::toolBarIsAToolBar()
{
    TMainForm& form = MakeForm();
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(form.ToolBar);
    QVERIFY(bar);
    QCOMPARE(bar->role(), QAccessible::ToolBar);
    QCOMPARE(bar->text(QAccessible::Name), QStringLiteral("Панель инструментов")); // a name, not "ToolBar"
    QStringList buttons;
    for (int i = 0; i < bar->childCount(); ++i) {
        QAccessibleInterface* child = bar->child(i);
        if (child->role() == QAccessible::Button)
            buttons << child->text(QAccessible::Name);
    }
    buttons.removeAll(QString()); // the overflow button, hidden while everything fits
    QCOMPARE(buttons, (QStringList{QStringLiteral("Выход"), QStringLiteral("Новая игра"), QStringLiteral("Передать ход")}));
}

void TestAccessibility::computerOptionShowsItsState()
{
    TMainForm& form = MakeForm();
    QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(form.N1);
    QVERIFY(menu);
    const auto item = [menu]() -> QAccessibleInterface* {
        for (int i = 0; i < menu->childCount(); ++i)
            if (menu->child(i)->text(QAccessible::Name) == QStringLiteral("Партнер — компьютер"))
                return menu->child(i);
        return nullptr;
    };
    QVERIFY(item());
    QVERIFY(item()->state().checkable);
    QVERIFY(!item()->state().checked);
    form.ComputerPartnerItem->trigger();
    QVERIFY(item()->state().checked);
    form.ComputerPartnerItem->trigger();
}

void TestAccessibility::namesAndValuesFollowTheRefresh_data()
{
    QTest::addColumn<int>("face");
    for (int face = 2; face <= 6; ++face)
        QTest::addRow("throw of %d", face) << face;
}

void TestAccessibility::namesAndValuesFollowTheRefresh()
{
    QFETCH(int, face);
    TMainForm& form = MakeForm();
    form.CurrentGame.PartnerActive = false;
    form.CurrentGame.Player.CurrentScores = 10;
    form.CurrentGame.Dice.ScriptThrows({face});
    form.UseDiceItem->trigger();
    QCOMPARE(Spoken(form.Image), QStringLiteral("Кубик: %1").arg(face));
    QCOMPARE(Spoken(form.PlayerCurrentScores, QAccessible::Value), QString::number(10 + face));
    QCOMPARE(Spoken(form.ActivePlayer), QStringLiteral("Бросает Игрок"));
    form.NextItem->trigger();
    QCOMPARE(Spoken(form.Image), QStringLiteral("Кубик: пусто"));
    QCOMPARE(Spoken(form.PlayerSumScores, QAccessible::Value), QString::number(10 + face));
    QCOMPARE(Spoken(form.ActivePlayer), QStringLiteral("Бросает Партнер"));
}

namespace {

// Every language the game speaks: Russian, as written, and one for each
// catalogue built into it, named by its code.
void AddLanguages()
{
    QTest::addColumn<QString>("language");
    for (const QString& code : GameLanguages())
        QTest::newRow(qPrintable(code)) << code;
}

QString Simplified(QString text)
{
    // What a menu or a button underlines for Alt is not read out.
    text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return text.simplified();
}

// Everything assistive technology can read of one control: its name, value and
// description, and the whole of its text if it offers a text interface.
QString Exposed(QAccessibleInterface* iface)
{
    QStringList parts;
    for (QAccessible::Text what : {QAccessible::Name, QAccessible::Value, QAccessible::Description})
        parts << iface->text(what);
    if (QAccessibleTextInterface* text = iface->textInterface())
        parts << text->text(0, text->characterCount());
    return Simplified(parts.join(QLatin1Char(' ')));
}

// The text a control shows on the screen, as plain text; empty for controls
// that show none of their own.
QString Shown(QWidget* w)
{
    if (auto* label = qobject_cast<QLabel*>(w)) {
        const bool rich = label->textFormat() == Qt::RichText
            || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
        return rich ? QTextDocumentFragment::fromHtml(label->text()).toPlainText() : label->text();
    }
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return button->text();
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return edit->echoMode() == QLineEdit::Normal ? edit->text() : QString();
    if (auto* box = qobject_cast<QGroupBox*>(w))
        return box->title();
    if (auto* text = qobject_cast<QTextEdit*>(w))
        return text->toPlainText();
    return {};
}

// What each control of the window shows but does not expose, one line each.
QStringList Unexposed(QWidget* window)
{
    QStringList missing;
    const auto check = [&missing](const QString& where, const QString& shown, QAccessibleInterface* iface) {
        const QString wanted = Simplified(shown);
        if (wanted.isEmpty())
            return;
        const QString exposed = iface ? Exposed(iface) : QString();
        if (!exposed.contains(wanted))
            missing << QStringLiteral("%1 shows \"%2\" but exposes \"%3\"").arg(where, wanted, exposed);
    };
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    check(QStringLiteral("the window"), window->windowTitle(), QAccessible::queryAccessibleInterface(window));
    for (QWidget* w : widgets) {
        // A menu's items are its children to a screen reader, shown or not.
        if (qobject_cast<QMenu*>(w) || qobject_cast<QMenuBar*>(w)) {
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
            for (QAction* action : w->actions()) {
                if (action->isSeparator() || !action->isVisible())
                    continue;
                QAccessibleInterface* item = nullptr;
                for (int i = 0; iface && i < iface->childCount() && !item; ++i)
                    if (iface->child(i)->object() == action)
                        item = iface->child(i);
                check(w->objectName() + QLatin1Char('/') + action->objectName(), action->text(), item);
            }
            continue;
        }
        if (w != window && !w->isVisibleTo(window))
            continue;
        check(w->objectName(), Shown(w), QAccessible::queryAccessibleInterface(w));
    }
    return missing;
}

// Opens the real box the game shows, and gives what it does not expose.
QStringList UnexposedInBox(const std::function<void()>& show)
{
    QStringList missing;
    TModalAnswer<QMessageBox> answer([&](QMessageBox& box) {
        missing = Unexposed(&box);
        box.accept();
    });
    show();
    if (!answer.Answered)
        missing << QStringLiteral("no box came up");
    return missing;
}

// Every label of the window and of the windows it owns, read as a screen
// reader reads it: a label is named by the text it shows, or, showing a
// picture, by what the picture is. One line for each label that is not.
QStringList MisreadLabels(QWidget* window)
{
    QStringList misread;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(label);
        const QString name = iface ? Simplified(iface->text(QAccessible::Name)) : QString();
        const QString shown = Simplified(Shown(label));
        if (shown.isEmpty() ? !label->pixmap().isNull() && name.isEmpty() : name != shown)
            misread << QStringLiteral("%1 (%2) shows \"%3\" but is read \"%4\"")
                           .arg(label->objectName(), label->window()->windowTitle(), shown, name);
    }
    return misread;
}

} // namespace

void TestAccessibility::cleanup()
{
    TearDown();
    UseLanguage(QStringLiteral("ru"));
}

void TestAccessibility::rulesAreReadLineByLine_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::newRow("Russian") << QStringLiteral("ru") << QStringLiteral("Игрок и Партнер по очереди бросают один кубик.")
                             << QStringLiteral("и только Мастер играет наилучшим образом.");
    QTest::newRow("English") << QStringLiteral("en") << QStringLiteral("Player and Partner take turns rolling one die.")
                             << QStringLiteral("and only the Master plays perfectly.");
}

void TestAccessibility::rulesAreReadLineByLine()
{
    QFETCH(QString, language);
    QFETCH(QString, first);
    QFETCH(QString, last);
    UseLanguage(language);
    TRulesBox rules;
    // Found as a screen reader finds it: among the window's children, the one
    // that offers its text.
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&rules);
    QVERIFY(window);
    QAccessibleTextInterface* text = nullptr;
    QString name;
    for (int i = 0; i < window->childCount() && !text; ++i) {
        if ((text = window->child(i)->textInterface()))
            name = window->child(i)->text(QAccessible::Name);
    }
    QVERIFY2(text, "no control of the rules offers its text");
    QCOMPARE(name, rules.windowTitle());
    const QString all = text->text(0, text->characterCount());
    QVERIFY2(all.startsWith(first), qPrintable(all));
    QVERIFY2(all.trimmed().endsWith(last), qPrintable(all));
    QCOMPARE(all, rules.Rules->toPlainText());
    // Line by line, from the top, every line is reached and they make up the whole.
    QStringList lines;
    int previous = -1;
    for (int offset = 0; offset < text->characterCount(); ++offset) {
        int start = 0, end = 0;
        const QString line = text->textAtOffset(offset, QAccessible::LineBoundary, &start, &end);
        if (start == previous)
            continue;
        QVERIFY(start <= offset && offset <= end);
        lines << line;
        previous = start;
        offset = qMax(offset, end - 1);
    }
    QVERIFY2(lines.size() >= 8, qPrintable(lines.join(QLatin1Char('|'))));
    QCOMPARE(lines.join(QLatin1Char(' ')).simplified(), all.simplified());

    // And it looks like the text of the window: no frame, no scroll bar, the
    // window's background and font.
    rules.show();
    QVERIFY(QTest::qWaitForWindowExposed(&rules));
    QCOMPARE(rules.Rules->frameShape(), QFrame::NoFrame);
    QVERIFY(!rules.Rules->verticalScrollBar()->isVisible());
    QVERIFY(!rules.Rules->horizontalScrollBar()->isVisible());
    QCOMPARE(rules.Rules->viewport()->palette().color(QPalette::Base), rules.palette().color(QPalette::Window));
    QCOMPARE(rules.Rules->font(), rules.font());
    // Just tall enough for its lines, as they wrap once shown.
    QCOMPARE(rules.Rules->height(), qCeil(rules.Rules->document()->size().height()));
}

void TestAccessibility::everyShownTextIsExposed_data()
{
    AddLanguages();
}

void TestAccessibility::everyShownTextIsExposed()
{
    QFETCH(QString, language);
    UseLanguage(language);
    {
        TMainForm& form = MakeForm();
        form.CurrentGame.Player.CurrentScores = 12;
        form.CurrentGame.Partner.VictoryCount = 3;
        winsys::SendMessageA(&form, winsys::WM_USER);
        const QStringList missing = Unexposed(&form);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
    }
    {
        TAboutBox about;
        const QStringList missing = Unexposed(&about);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
    }
    {
        TRulesBox rules;
        const QStringList missing = Unexposed(&rules);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
    }
    // The real boxes, not the recorded ones.
    TearDown();
    const QString note = QCoreApplication::translate("TMainForm", "Новая Игра!");
    QStringList missing = UnexposedInBox([&] { ShowMessage(note); });
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
    missing = UnexposedInBox([&] { ShowException(Exception(note.toStdString())); });
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
}

// Every label of every window: its accessible name is what it shows, before
// and after its text changes; the labels whose text changes say what they are
// in their description.
void TestAccessibility::everyLabelIsReadAsItShows()
{
    TMainForm form;
    form.ComputerPartnerItem->trigger();
    form.ComputerPartner().SetPace(std::chrono::hours(1));
    form.show();
    form.ReviewItem->trigger();
    form.StatisticsItem->trigger();
    form.StrategyItem->trigger();
    form.PracticeItem->trigger();
    TStrategyWindow* strategy = form.StrategyWindow();
    TPracticeWindow* practice = form.PracticeWindow();
    QVERIFY(strategy && practice && form.ReviewWindow() && form.StatisticsWindow());
    QTRY_VERIFY_WITH_TIMEOUT(strategy->Map->Solved() && practice->Ready(), 60000);
    QTRY_VERIFY(strategy->RuleLabel->text().startsWith(QStringLiteral("Правило: ")));
    TAboutBox about;
    TRulesBox rules;
    TParameters parameters;
    parameters.ScalePercent = 200;
    // With its note that the scale is too big shown.
    TParametersDialog dialog(parameters, true, TStrength::Master, 150);
    dialog.show();
    QLabel* computer = form.ToolBar->findChild<QLabel*>(QStringLiteral("ComputerLabel"));
    QVERIFY(computer && computer->isVisibleTo(&form));

    const QList<QPair<QLabel*, QString>> described = {
        {strategy->PositionLabel, QStringLiteral("Позиция")},   {strategy->RuleLabel, QStringLiteral("Правило")},
        {practice->PositionLabel, QStringLiteral("Позиция")},   {practice->OriginLabel, QStringLiteral("Откуда позиция")},
        {practice->AnswerLabel, QStringLiteral("Ответ")},       {practice->TallyLabel, QStringLiteral("Итог")},
        {computer, QStringLiteral("Компьютер")},
        {form.PlayCount, QStringLiteral("Номер игры")}, {form.Balance, QStringLiteral("Счет побед")},
        {form.ActivePlayer, QStringLiteral("Чей ход")},  {form.GameFinishScores, QStringLiteral("Очки для победы")},
        {form.ReviewWindow()->PlayerSummary, QStringLiteral("Итог Игрока")},
        {form.ReviewWindow()->PartnerSummary, QStringLiteral("Итог Партнера")},
        {dialog.ScaleNote, QStringLiteral("Примечание к масштабу")},
    };
    // Notes that show only when there is something to say.
    const QList<QPair<QLabel*, QString>> notes = {
        {form.StatisticsWindow()->MessageLabel, QStringLiteral("Состояние истории игр")},
        {form.StatisticsWindow()->GamesNote, QStringLiteral("Партии, которые не читаются")},
        {practice->NoteLabel, QStringLiteral("Примечание")},
    };
    const auto check = [&](bool answered) {
        QStringList misread;
        for (QWidget* window : std::initializer_list<QWidget*>{&form, &about, &rules, &dialog})
            misread << MisreadLabels(window);
        QVERIFY2(misread.isEmpty(), qPrintable(misread.join(QLatin1Char('\n'))));
        for (const auto& [label, what] : described) {
            QVERIFY2(!label->text().isEmpty() || (!answered && label == practice->AnswerLabel), qPrintable(what));
            QCOMPARE(Spoken(label, QAccessible::Description), what);
        }
        for (const auto& [label, what] : notes)
            QCOMPARE(Spoken(label, QAccessible::Description), what);
    };
    check(false);
    // Each changing text read anew: another cell of the map, an answer given,
    // the other strength.
    const QString position = strategy->PositionLabel->text();
    QTest::keyClick(strategy->Map, Qt::Key_Up, Qt::ControlModifier);
    QVERIFY(strategy->PositionLabel->text() != position);
    const QString tally = practice->TallyLabel->text();
    practice->ThrowButton->click();
    QVERIFY(practice->TallyLabel->text() != tally);
    form.NoviceItem->trigger();
    QCOMPARE(computer->text(), QStringLiteral("Компьютер: Новичок"));
    check(true);
    // And the labels of a message box.
    Table.reset();
    const QStringList misread = [&] {
        QStringList found{QStringLiteral("no box came up")};
        TModalAnswer<QMessageBox> answer([&](QMessageBox& box) {
            found = MisreadLabels(&box);
            box.accept();
        });
        ShowMessage(QStringLiteral("Новая Игра!"));
        return found;
    }();
    QVERIFY2(misread.isEmpty(), qPrintable(misread.join(QLatin1Char('\n'))));
}

ZERADEZA_TEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
