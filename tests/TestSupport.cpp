#include "TestSupport.h"

#include "Game.h"
#include "GameKeeper.h"
#include "HistoryThread.h"
#include "MainForm.h"
#include "ParametersDialog.h"
#include "Translations.h"
#include "WindowSystem.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QSqlError>
#include <QSqlQuery>
#include <QTranslator>

#include <random>

TPicturesFolder::TPicturesFolder(bool withPictures)
    : Previous(QDir::currentPath())
{
    QDir dir(Dir.path());
    if (withPictures) {
        dir.mkdir(QStringLiteral("Pictures"));
        const QDir source(QStringLiteral(ZERADEZA_PICTURES_DIR));
        for (const QString& name : source.entryList({QStringLiteral("*.jpg")}, QDir::Files))
            QFile::copy(source.filePath(name), dir.filePath(QStringLiteral("Pictures/") + name));
    }
    QDir::setCurrent(Dir.path());
}

TPicturesFolder::~TPicturesFolder()
{
    QDir::setCurrent(Previous);
}

QString TPicturesFolder::PicturePath(const QString& name) const
{
    return Dir.filePath(QStringLiteral("Pictures/") + name);
}

void TPicturesFolder::Remove(const QString& name) const
{
    QFile::remove(PicturePath(name));
}

void TPicturesFolder::Write(const QString& name, const QByteArray& content) const
{
    QFile file(PicturePath(name));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(content);
}

TDialogLog::TDialogLog(TApplication&)
{
    Resume();
}

void TDialogLog::Resume()
{
    Recorder = std::make_unique<TDialogRecorder>([this](const TDialogRecord& record) { Records.append(record); });
}

QStringList TDialogLog::Texts(TDialogRecord::Kind kind) const
{
    QStringList texts;
    for (const auto& r : Records)
        if (r.kind == kind)
            texts << r.text;
    return texts;
}

int TDialogLog::Count(TDialogRecord::Kind kind) const
{
    return static_cast<int>(Texts(kind).size());
}

bool WriteSettingsFile(const QByteArray& content)
{
    const QString path = QSettings().fileName();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile::remove(path);
    if (content == "<dir>")
        return QDir().mkpath(path);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

TBoxAnswer::TBoxAnswer(Qt::Key key)
    : Answer([this, key](QMessageBox& box) {
        Remember(box);
        QTest::keyClick(&box, key);
    })
{
}

TBoxAnswer::TBoxAnswer(QMessageBox::StandardButton button)
    : Answer([this, button](QMessageBox& box) {
        Remember(box);
        QTest::mouseClick(box.button(button), Qt::LeftButton);
    })
{
}

void TBoxAnswer::Remember(const QMessageBox& box)
{
    Caption = box.windowTitle();
    Text = box.text();
    HadIcon = box.icon() != QMessageBox::NoIcon;
    const auto buttons = box.buttons();
    ButtonText = buttons.size() == 1 ? buttons.first()->text() : QString();
}

#include "DisplayCheck.h"

QStringList DisplayMismatches(const TMainForm& form)
{
    QStringList out;
    const TGame& g = form.CurrentGame;
    const auto expect = [&out](const QString& what, const QString& shown, const QString& wanted) {
        if (shown != wanted)
            out << QStringLiteral("%1: shows \"%2\", expected \"%3\"").arg(what, shown, wanted);
    };
    const auto number = [](int n) { return QString::number(n); };
    expect("PlayerCurrentScores", form.PlayerCurrentScores->text(), number(g.Player.GetCurrentScores()));
    expect("PlayerSumScores", form.PlayerSumScores->text(), number(g.Player.GetSumScores()));
    expect("PlayerVictoryCount", form.PlayerVictoryCount->text(), number(g.Player.GetVictoryCount()));
    expect("PartnerCurrentScores", form.PartnerCurrentScores->text(), number(g.Partner.GetCurrentScores()));
    expect("PartnerSumScores", form.PartnerSumScores->text(), number(g.Partner.GetSumScores()));
    expect("PartnerVictoryCount", form.PartnerVictoryCount->text(), number(g.Partner.GetVictoryCount()));
    expect("PlayCount", form.PlayCount->text(), number(g.GetGameCount()));
    expect("Balance", form.Balance->text(),
           QStringLiteral("Счет  %1 : %2").arg(g.Player.GetVictoryCount()).arg(g.Partner.GetVictoryCount()));
    expect("GameFinishScores", form.GameFinishScores->text(), QStringLiteral("Партия до 120"));
    const bool partner = g.PartnerActive;
    expect("ActivePlayer", form.ActivePlayer->text(),
           partner ? QStringLiteral("Бросает Партнер") : QStringLiteral("Бросает Игрок"));
    if (form.PartnerGroupBox->isEnabled() != partner || form.PlayerGroupBox->isEnabled() == partner)
        out << QStringLiteral("the enabled panel is not the thrower's");
    if (form.PartnerGroupBox->font().bold() != partner || form.PlayerGroupBox->font().bold() == partner)
        out << QStringLiteral("the bold panel is not the thrower's");
    return out;
}

void Select(QComboBox* box, const QString& text)
{
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Home);
    for (int i = 0; i < box->count() && box->currentText() != text; ++i)
        QTest::keyClick(box, Qt::Key_Down);
}

bool ChooseParameters(TMainForm& form, const std::function<void(TParametersDialog&)>& choose, bool ok)
{
    TModalAnswer<TParametersDialog> answer([&](TParametersDialog& dialog) {
        choose(dialog);
        QTest::mouseClick(dialog.Buttons->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel),
                          Qt::LeftButton);
    });
    form.ParametersItem->trigger();
    return answer.Answered > 0;
}

void UseLanguage(const QString& language)
{
    for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    InstallTranslations(*QCoreApplication::instance(), language);
}

bool ShowActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

void Arrange(TMainForm& form, const TArrangement& arrangement)
{
    TGame& g = form.CurrentGame;
    g.PartnerActive = arrangement.partnerActive;
    g.Partner.SumScores = arrangement.partnerSum;
    g.Partner.CurrentScores = arrangement.partnerCurrent;
    g.Player.SumScores = arrangement.playerSum;
    g.Player.CurrentScores = arrangement.playerCurrent;
    winsys::SendMessageA(&form, winsys::WM_USER);
}

TGameWindowFixture::TGameWindowFixture() = default;

TGameWindowFixture::~TGameWindowFixture() = default;

void TGameWindowFixture::SetUp()
{
    Table = std::make_unique<TTable>();
}

void TGameWindowFixture::TearDown()
{
    Form.reset();
    Table.reset();
    QSettings().clear();
}

TMainForm& TGameWindowFixture::MakeForm(const std::function<void(TMainForm&)>& prepare)
{
    Form.reset();
    if (!Table)
        SetUp();
    Form = std::make_unique<TMainForm>();
    if (prepare)
        prepare(*Form);
    return *Form;
}

bool TGameWindowFixture::Open(const std::function<void(TMainForm&)>& prepare)
{
    return ShowActive(MakeForm(prepare));
}

TDirect::TDirect(const QString& path)
    : Name(QStringLiteral("direct-%1").arg(reinterpret_cast<quintptr>(this)))
{
    Db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), Name);
    Db.setDatabaseName(path);
    Db.open();
}

TDirect::~TDirect()
{
    Db.close();
    Db = QSqlDatabase();
    QSqlDatabase::removeDatabase(Name);
}

bool TDirect::Run(const QString& sql)
{
    QSqlQuery q(Db);
    const bool ok = q.exec(sql);
    if (!ok)
        qWarning() << sql << q.lastError().text();
    return ok;
}

QVariant TDirect::Value(const QString& sql)
{
    QSqlQuery q(Db);
    return q.exec(sql) && q.next() ? q.value(0) : QVariant();
}

TGameRecord Played(int number, std::uint32_t seed)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> die(1, 6);
    TGameRecord record(number, seed % 2 ? TSide::Partner : TSide::Player, FinishScores);
    while (record.Outcome() == TOutcome::InPlay) {
        if (record.Final().Turn >= 20)
            record.AddPass();
        else
            record.AddThrow(die(random));
    }
    return record;
}

bool SettleHistory(TMainForm& form)
{
    // A game waits for the strategy to be reviewed before it is handed over.
    if (!QTest::qWaitFor([&form] { return form.GameKeeper().Waiting() == 0; }, 10000))
        return false;
    // Until a round brings no more work: each answer may ask for more.
    THistoryThread& history = form.GameKeeper().History();
    for (int round = 0; round < 100; ++round) {
        const std::size_t before = history.Done();
        if (!history.Settle(std::chrono::seconds(10)))
            return false;
        QCoreApplication::processEvents();
        if (history.Done() == before && history.Settle(std::chrono::milliseconds(0)))
            return true;
    }
    return false;
}
