/*
 * Builds the real main window for each test and compares what its live widgets report with the
 * numbers and texts it was designed with. The fixture's SetUp runs before each test row and its
 * TearDown after it, and the test calls MakeForm in between to get a window that is built but not
 * yet shown. Geometry is listed in design pixels and multiplied by the ratio of the base font
 * before it is compared. The later tests read the menus, tool bar, focus chain and first refreshed
 * state straight from the form's members.
 */
#include "ScaledForm.h"
#include "MainForm.h"
#include "TestSupport.h"

#include <QFontInfo>
#include <QGroupBox>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>

// The designed face of the main window, read back from the live widgets.
class TestMainForm : public QObject, private TGameWindowFixture
{
    Q_OBJECT
private slots:
    // Qt Test finds these slots by name: init and cleanup run around each row, and a slot ending
    // in _data fills the table that its namesake then reads with QFETCH.
    void init();
    void cleanup();
    void controls_data();
    void controls();
    void editBoxesFollowTheirFont();
    void infoLabelsSizeToTheirText();
    void windowFrame();
    void menus();
    void toolBar();
    void tabOrder();
    void firstRefreshHappensBeforeTheWindowShows();
    void focusStartsInTheBeginningSidesVictoryBox_data();
    void focusStartsInTheBeginningSidesVictoryBox();
};

void TestMainForm::init()
{
    SetUp();
}

void TestMainForm::cleanup()
{
    // Because this runs after each row, a test that never looks at the log still fails if a dialog
    // was recorded while it ran.
    QVERIFY2(Table->Log.Records.isEmpty(), "no dialog came up");
    TearDown();
}

void TestMainForm::controls_data()
{
    // Places are in design pixels relative to the parent named in the second column, so a widget
    // moved to another parent fails even if it looks unmoved on the screen.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("designed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("tabStop");

    // The name serves twice, as the row's label and as the object name that controls() searches
    // for. A row that leaves out the last arguments expects no text, no read-only state and no tab
    // stop.
    auto row = [](const char* name, const char* parent, QRect r, const QString& text = {}, bool readOnly = false,
                  bool tabStop = false) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(parent) << r << text << readOnly
                            << tabStop;
    };
    row("PlayerGroupBox", "centralwidget", {8, 104, 162, 150}, QStringLiteral("Игрок"));
    row("PartnerGroupBox", "centralwidget", {267, 104, 160, 150}, QStringLiteral("Партнер"));
    row("DiceGroupBox", "centralwidget", {178, 104, 81, 92}, QStringLiteral("Кубик"));
    row("Image", "DiceGroupBox", {2, 14, 76, 75});
    row("ToolBar", "centralwidget", {0, 0, 436, 29});
    row("PanelInfo", "centralwidget", {8, 33, 419, 53});
    row("PartyBtn", "centralwidget", {185, 229, 65, 20}, QStringLiteral("Сдаюсь!"), false, true);
    row("ClearImageBtn", "centralwidget", {185, 202, 65, 20}, QStringLiteral("Очистить"), false, true);
    // Both group boxes share one layout except for their two buttons, which are mirrored: the
    // Player has Step at 12 and PlayerStep at 64, the Partner has PartnerStep at 4 and Button1 at
    // 108.
    for (const char* side : {"Player", "Partner"}) {
        // Held as a QByteArray so that == compares the letters; two plain char pointers would
        // compare addresses.
        const QByteArray s(side);
        const char* box = s == "Player" ? "PlayerGroupBox" : "PartnerGroupBox";
        const bool player = s == "Player";
        row(player ? "L3" : "L6", box, {7, 93, 89, 13}, QStringLiteral("Суммарные очки:"));
        row(player ? "L2" : "L5", box, {7, 56, 74, 13}, QStringLiteral("Текущие очки:"));
        row(player ? "L1" : "L4", box, {7, 20, 68, 13}, QStringLiteral("Число побед:"));
        // The height of 24 is listed but not compared for edit boxes, since they take their height
        // from the font; editBoxesFollowTheirFont covers it.
        row(player ? "PlayerCurrentScores" : "PartnerCurrentScores", box, {122, 56, 26, 24}, QStringLiteral("0"), true, false);
        row(player ? "PlayerSumScores" : "PartnerSumScores", box, {122, 93, 26, 24}, QStringLiteral("0"), true, false);
        row(player ? "PlayerVictoryCount" : "PartnerVictoryCount", box, {122, 20, 26, 24}, QStringLiteral("0"), false, true);
        row(player ? "PlayerStep" : "PartnerStep", box, {player ? 64 : 4, 124, 94, 20}, QStringLiteral("Передать ход"), false, true);
        row(player ? "Step" : "Button1", box, {player ? 12 : 108, 124, 41, 20}, QStringLiteral("Ход"), false, true);
    }
    // Edge to edge: each button is 23 wide, so they start at 0, 23 and 46. They carry no caption,
    // so controls() skips the caption check for them.
    row("GameExitItemBtn", "ToolBar", {0, 2, 23, 22});
    row("NewGameItemBtn", "ToolBar", {23, 2, 23, 22});
    row("StepItemBtn", "ToolBar", {46, 2, 23, 22});
    row("Label1", "PanelInfo", {13, 7, 53, 22}, QStringLiteral("Игра: "));
}

// The ratio the window was scaled by: its base font's text height here to the 13
// pixels it was drawn for.
static double Ratio()
{
    // A size in pixels keeps the screen's dots per inch out of the ratio, which then depends only
    // on how tall the font is drawn here.
    QFont base(QStringLiteral("MS Sans Serif"));
    base.setPixelSize(10);
    return DesignScale(base);
}

static QRect Scaled(const QRect& r, double ratio)
{
    // Each number is rounded on its own, the width included, instead of rounding the right edge.
    // At a ratio of 1.25, {7, 93, 89, 13} becomes {9, 116, 111, 16}.
    return {qRound(r.x() * ratio), qRound(r.y() * ratio), qRound(r.width() * ratio), qRound(r.height() * ratio)};
}

void TestMainForm::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, designed);
    QFETCH(QString, text);
    QFETCH(bool, readOnly);
    QFETCH(bool, tabStop);

    TMainForm& form = MakeForm();
    const double ratio = Ratio();
    auto* w = form.findChild<QWidget*>(name);
    // Stops the row here if no widget has that name, before the pointer is used below.
    QVERIFY(w);
    QCOMPARE(w->parentWidget()->objectName(), parent);
    const QRect expected = Scaled(designed, ratio);
    if (parent == QLatin1String("ToolBar")) {
        // The tool bar sets its buttons edge to edge and centres them, which
        // may round a scaled place differently by a pixel.
        QVERIFY2((w->pos() - expected.topLeft()).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("at %1,%2").arg(w->x()).arg(w->y())));
    } else {
        QCOMPARE(w->pos(), expected.topLeft());
    }
    // The kind of widget decides what can be held to the design: an edit box only its width, a
    // label only that its text fits, anything else its full size.
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        QCOMPARE(edit->width(), expected.width());
        QCOMPARE(edit->isReadOnly(), readOnly);
        QCOMPARE(edit->text(), text);
    } else if (qobject_cast<QLabel*>(w)) {
        QCOMPARE(qobject_cast<QLabel*>(w)->text(), text);
        // A label sizes itself to its text, so its designed width is no measure; it must only be
        // as wide as its own size hint asks.
        QVERIFY2(w->width() >= w->sizeHint().width(), "the label shows its whole text");
    } else {
        QCOMPARE(w->size(), expected.size());
        // Buttons without an expected text, those of the tool bar, are left out: they show an
        // icon.
        if (auto* button = qobject_cast<QAbstractButton*>(w); button && !text.isEmpty()) {
            QCOMPARE(button->text(), text);
            QVERIFY2(button->fontMetrics().horizontalAdvance(text) < button->width(), "the caption fits");
        }
        if (auto* box = qobject_cast<QGroupBox*>(w))
            QCOMPARE(box->title(), text);
    }
    // The focus policy is a set of bits and TabFocus is one of them, so StrongFocus counts as a
    // tab stop and ClickFocus alone does not.
    QCOMPARE(bool(w->focusPolicy() & Qt::TabFocus), tabStop);
}

void TestMainForm::editBoxesFollowTheirFont()
{
    TMainForm& form = MakeForm();
    for (auto* edit : {form.PlayerCurrentScores, form.PartnerSumScores, form.PlayerVictoryCount}) {
        // The height is the font's height plus a fixed 8 pixels that do not grow with the ratio: a
        // font 16 pixels high gives a box of 24.
        QCOMPARE(edit->height(), edit->fontMetrics().height() + 8);
        const int width = edit->width();
        QFont bold = edit->font();
        // Turned over rather than set to true, so the font really changes whichever weight the box
        // started with.
        bold.setBold(!bold.bold());
        edit->setFont(bold);
        // Read straight after setFont with no event loop between, so the box has to take its new
        // height within that call. Its width must stay the designed one.
        QCOMPARE(edit->height(), QFontMetrics(bold).height() + 8);
        QCOMPARE(edit->width(), width);
    }
}

void TestMainForm::infoLabelsSizeToTheirText()
{
    TMainForm& form = MakeForm();
    for (QLabel* label : {form.PlayCount, form.Balance, form.ActivePlayer, form.GameFinishScores, form.Label1}) {
        // QFontInfo tells the font that was really found, not the one asked for, so this fails
        // where the family is not installed or not mapped to.
        QCOMPARE(QFontInfo(label->font()).family(), QStringLiteral("Liberation Serif"));
        QVERIFY(label->font().bold());
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::red));
        QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->objectName()));
    }
    QCOMPARE(form.PanelInfo->palette().color(QPalette::Window), QColor(Qt::cyan));
    QCOMPARE(QFontInfo(form.font()).family(), QStringLiteral("Liberation Sans"));
}

void TestMainForm::windowFrame()
{
    TMainForm& form = MakeForm();
    QCOMPARE(form.windowTitle(), QStringLiteral("Zeradeza"));
    // The frame offers closing and the system menu but neither minimizing nor maximizing, and
    // equal minimum and maximum sizes keep the window from being resized.
    const Qt::WindowFlags flags = form.windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(flags & Qt::WindowSystemMenuHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QCOMPARE(form.minimumSize(), form.maximumSize());
    const double ratio = Ratio();
    QCOMPARE(form.centralwidget->size(), QSize(qRound(436 * ratio), qRound(259 * ratio)));
    form.show();
    // The window's place is only settled once the window system has shown it, so the centre is
    // read after this wait.
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QRect screen = form.screen()->availableGeometry();
    // geometry() leaves out the frame and title bar, so the two centres need not coincide; the
    // allowance of 30 pixels, across and down together, leaves room for that.
    QVERIFY((form.geometry().center() - screen.center()).manhattanLength() <= 30);
}

void TestMainForm::menus()
{
    TMainForm& form = MakeForm();
    // A separator is written as "-", so the lists below also pin where the dividing lines stand. A
    // submenu appears under its title, like any other item.
    const auto titles = [](QMenu* menu) {
        QStringList list;
        for (QAction* a : menu->actions())
            list << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return list;
    };
    QCOMPARE(form.N1->title(), QStringLiteral("&Игра"));
    // The list stands in parentheses because the preprocessor would otherwise split the macro's
    // arguments at the commas inside the braces.
    QCOMPARE(titles(form.N1), (QStringList{QStringLiteral("Новая Игра"), QStringLiteral("Партнер — компьютер"),
                                           QStringLiteral("Сила компьютера"), QStringLiteral("Параметры…"),
                                           QStringLiteral("Разбор партии"), QStringLiteral("Статистика"),
                                           QStringLiteral("Стратегия"), QStringLiteral("Тренировка"), QStringLiteral("-"),
                                           QStringLiteral("Выход")}));
    QVERIFY(form.ComputerPartnerItem->isCheckable());
    QVERIFY(!form.ComputerPartnerItem->isChecked());
    QCOMPARE(form.N2->title(), QStringLiteral("&Ход"));
    QCOMPARE(titles(form.N2),
             (QStringList{QStringLiteral("Бросить кубик"), QStringLiteral("Передать ход"), QStringLiteral("Совет")}));
    QCOMPARE(form.HelpMenu->title(), QStringLiteral("&Справка"));
    QCOMPARE(titles(form.HelpMenu), (QStringList{QStringLiteral("Правила игры"), QStringLiteral("О программе...")}));
    const auto bar = form.MainMenu->actions();
    // Checked before the three lookups below, which need that many entries.
    QCOMPARE(bar.size(), 3);
    QCOMPARE(bar.at(0)->menu(), form.N1);
    QCOMPARE(bar.at(1)->menu(), form.N2);
    QCOMPARE(bar.at(2)->menu(), form.HelpMenu);
    auto* popup = form.findChild<QMenu*>(QStringLiteral("PopupMenu"));
    QVERIFY(popup);
    QCOMPARE(titles(popup), QStringList{QStringLiteral("About...")});
}

void TestMainForm::toolBar()
{
    TMainForm& form = MakeForm();
    const QList<QPair<QToolButton*, QString>> buttons = {
        {form.GameExitItemBtn, QStringLiteral("Выход")},
        {form.NewGameItemBtn, QStringLiteral("Новая игра")},
        {form.StepItemBtn, QStringLiteral("Передать ход")}};
    for (const auto& [button, hint] : buttons) {
        QCOMPARE(button->toolTip(), hint);
        const QIcon icon = button->icon();
        QVERIFY(!icon.isNull());
        // Compared as images because QImage compares pixel by pixel. An icon may hand back less
        // than the size asked for, so the size is checked as well.
        const QImage normal = icon.pixmap(16, 16, QIcon::Normal).toImage();
        const QImage greyed = icon.pixmap(16, 16, QIcon::Disabled).toImage();
        QCOMPARE(normal.size(), QSize(16, 16));
        QVERIFY2(normal != greyed, "a greyed state of its own");
    }
}

void TestMainForm::tabOrder()
{
    TMainForm& form = MakeForm();
    // Only the side to throw has its box enabled after the first refresh, and a disabled box
    // disables its children, so both are enabled to see the whole chain.
    form.PlayerGroupBox->setEnabled(true);
    form.PartnerGroupBox->setEnabled(true);
    QStringList chain;
    QWidget* w = form.PlayerVictoryCount;
    do {
        // The focus chain is a ring through all the window's widgets, also those that Tab skips,
        // hence the filter. isVisibleTo is asked because nothing is visible in the plain sense
        // until the window is shown.
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(&form))
            chain << w->objectName();
        w = w->nextInFocusChain();
    } while (w != form.PlayerVictoryCount);
    QCOMPARE(chain, (QStringList{"PlayerVictoryCount", "PlayerStep", "Step", "PartnerVictoryCount", "PartnerStep",
                                 "Button1", "PartyBtn", "ClearImageBtn"}));
}

void TestMainForm::firstRefreshHappensBeforeTheWindowShows()
{
    TMainForm& form = MakeForm();
    QVERIFY(!form.isVisible());
    QCOMPARE(form.CurrentGame.GetGameCount(), 1);
    QCOMPARE(form.PlayCount->text(), QStringLiteral("1"));
    QCOMPARE(form.Balance->text(), QStringLiteral("Счет  0 : 0"));
    QCOMPARE(form.GameFinishScores->text(), QStringLiteral("Партия до 120"));
    QCOMPARE(form.Label1->text(), QStringLiteral("Игра: "));
    // Either side may begin here, so the side is read from the game and the caption, the enabled
    // box and the bold box are all checked against it.
    const bool partner = form.CurrentGame.PartnerActive;
    QCOMPARE(form.ActivePlayer->text(), partner ? QStringLiteral("Бросает Партнер") : QStringLiteral("Бросает Игрок"));
    QCOMPARE(form.PartnerGroupBox->isEnabled(), partner);
    QCOMPARE(form.PlayerGroupBox->isEnabled(), !partner);
    QCOMPARE(form.PartnerGroupBox->font().bold(), partner);
    QCOMPARE(form.PlayerGroupBox->font().bold(), !partner);
    for (QLineEdit* e : {form.PlayerCurrentScores, form.PlayerSumScores, form.PartnerCurrentScores,
                         form.PartnerSumScores, form.PlayerVictoryCount, form.PartnerVictoryCount})
        QCOMPARE(e->text(), QStringLiteral("0"));
    // The die shows blank once construction is over.
    auto blank = TJPEGImage::Create();
    blank->LoadFromFile(QStringLiteral("Pictures/0.jpg"));
    QCOMPARE(form.Image->Picture(), blank->Picture());
}

void TestMainForm::focusStartsInTheBeginningSidesVictoryBox_data()
{
    QTest::addColumn<int>("draw");
    QTest::addColumn<bool>("partner");
    // A draw of 2 gives the start to the Player, a draw of 5 to the Partner.
    QTest::newRow("the Player begins") << 2 << false;
    QTest::newRow("the Partner begins") << 5 << true;
}

void TestMainForm::focusStartsInTheBeginningSidesVictoryBox()
{
    QFETCH(int, draw);
    QFETCH(bool, partner);
    // The window's first game drew its start from the clock; this one's draw is the row's.
    TMainForm& form = MakeForm([draw](TMainForm& made) {
        // The throw is scripted before NewGame because NewGame uses it up as the draw for who
        // begins.
        made.CurrentGame.Dice.ScriptThrows({draw});
        made.CurrentGame.NewGame();
    });
    QCOMPARE(form.CurrentGame.PartnerActive, partner);
    QVERIFY(ShowActive(form)); // activated, as the window manager does a new window
    QLineEdit* expected = partner ? form.PartnerVictoryCount : form.PlayerVictoryCount;
    // Focus arrives through the event loop after activation, so the comparison is retried. The
    // cast is there because QCOMPARE wants both sides to have the same type.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(expected));
}

ZERADEZA_TEST_MAIN(TestMainForm)
#include "tst_mainform.moc"
