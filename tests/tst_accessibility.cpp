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
    void everyControlHasAName();
    void namesAndValuesFollowTheRefresh_data();
    void namesAndValuesFollowTheRefresh();
};

static QString Spoken(QWidget* w, QAccessible::Text what = QAccessible::Name)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(what) : QString();
}

void TestAccessibility::everyControlHasAName()
{
    TPicturesFolder folder;
    TDialogLog log(*TApplication::Instance());
    TMainForm form;
    for (QWidget* w : form.centralwidget->findChildren<QWidget*>()) {
        if (w->focusPolicy() == Qt::NoFocus && !qobject_cast<QAbstractButton*>(w) && !qobject_cast<QLabel*>(w)
            && w != form.Image && !qobject_cast<QFrame*>(w))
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

void TestAccessibility::namesAndValuesFollowTheRefresh_data()
{
    QTest::addColumn<int>("face");
    for (int face = 2; face <= 6; ++face)
        QTest::addRow("throw of %d", face) << face;
}

void TestAccessibility::namesAndValuesFollowTheRefresh()
{
    QFETCH(int, face);
    TPicturesFolder folder;
    TDialogLog log(*TApplication::Instance());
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
