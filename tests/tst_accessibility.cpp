#include "MainForm.h"
#include "TestSupport.h"

#include <QAccessible>
#include <QAccessibleInterface>

// What a screen reader hears of the main window, read through Qt's
// accessibility interfaces.
class TestAccessibility : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QAccessible::setActive(true); }
    void init() { Table = std::make_unique<TTable>(); }
    void cleanup() { Table.reset(); }
    void everyControlHasAName();
    void toolBarIsAToolBar();
    void computerOptionShowsItsState();
    void namesAndValuesFollowTheRefresh_data();
    void namesAndValuesFollowTheRefresh();

private:
    std::unique_ptr<TTable> Table;
};

static QString Spoken(QWidget* w, QAccessible::Text what = QAccessible::Name)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(what) : QString();
}

void TestAccessibility::everyControlHasAName()
{
    TMainForm form;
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
    TMainForm form;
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
    TMainForm form;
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
    TMainForm form;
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

ZERADEZA_TEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
