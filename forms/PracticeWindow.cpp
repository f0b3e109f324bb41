#include "PracticeWindow.h"

#include "Application.h"
#include "ComputerPartner.h"
#include "Game.h"
#include "GameKeeper.h"
#include "GameReview.h"
#include "PercentNumber.h"
#include "StrategySolver.h"

#include <QDateTime>
#include <QKeyEvent>
#include <QLayout>
#include <QLocale>

#include <stdexcept>

namespace {

std::vector<TPracticeItem> Mistakes(const TStrategy& strategy, const TGameRecord& record, TPlayMode mode,
                                    std::int64_t ended)
{
    try {
        return MistakesOf(ReviewGame(strategy, record), mode, ended);
    } catch (const std::exception&) {
        // A record the rules cannot replay holds nothing to practise.
        return {};
    }
}

} // namespace

TPracticeWindow::TPracticeWindow(TGameKeeper& keeper, TStrategySolver& solver, const TGame& game,
                                 const TComputerPartner& computer, QWidget* parent)
    : QWidget(parent, Qt::Window), Keeper(keeper), Solver(solver), Game(game), Computer(computer)
{
    setupUi(this);
    const auto guarded = [this](auto handler) { return [this, handler] { TApplication::Guard([&] { handler(); }); }; };
    connect(ThrowButton, &QPushButton::clicked, this, guarded([this] { Answer(true); }));
    connect(PassButton, &QPushButton::clicked, this, guarded([this] { Answer(false); }));
    connect(NextButton, &QPushButton::clicked, this, guarded([this] { Next(); }));
    for (QPushButton* button : {ThrowButton, PassButton, NextButton})
        button->setEnabled(false);
    PositionLabel->setText(tr("Позиции готовятся…"));
    adjustSize();
    // The table is solved on a worker thread; the window waits for it shown.
    if (const TStrategy* solved = Solver.Strategy()) {
        Strategy = solved;
        Start();
        return;
    }
    connect(&Solver, &TStrategySolver::Ready, this, [this] {
        if (!Strategy && Solver.Strategy()) {
            Strategy = Solver.Strategy();
            TApplication::Guard([this] { Start(); });
        }
    });
    Solver.Request();
}

void TPracticeWindow::Start()
{
    THistory& history = Keeper.History();
    if (history.Database()) {
        Store.emplace(history);
        Practice = TPractice(Store->Load());
    }
    TakeIn();
    ShowCurrent();
}

void TPracticeWindow::Reset()
{
    Practice.Clear();
    RecordsTaken = 0;
    TApplication::Guard([this] {
        if (Strategy && !Answered) {
            TakeIn();
            ShowCurrent();
        } else {
            ShowTally();
        }
    });
}

void TPracticeWindow::TakeIn()
{
    if (Store) {
        // Most calls come just after an answer was saved, with no new game to take.
        const TPracticeState before = Practice.Saved();
        std::int64_t last = before.LastGame;
        for (const TStoredGame& game : Keeper.History().After(last, InaccuracyFrom)) {
            Practice.Add(Mistakes(*Strategy, game.Record, game.Mode, game.Ended.toSecsSinceEpoch()));
            last = game.Id;
        }
        Practice.SetLastGame(last);
        if (Practice.Saved() != before)
            Save();
    } else {
        // Nothing can be kept: this run's ended games, as the person plays them now.
        const auto& records = Game.Records();
        for (; RecordsTaken < records.size() && records[RecordsTaken].Outcome() != TOutcome::InPlay; ++RecordsTaken)
            Practice.Add(Mistakes(*Strategy, records[RecordsTaken], Computer.Mode(),
                                  QDateTime::currentSecsSinceEpoch()));
    }
    if (Practice.Empty())
        Practice.Add(DrawPositions(*Strategy, DrawnAtOnce, Random));
}

void TPracticeWindow::ShowCurrent()
{
    Answered = false;
    AnswerLabel->clear();
    NoteLabel->setText(Practice.OnlyDrawn()
                           ? tr("Своих ошибок для тренировки пока нет: вот позиции, где неверный выбор стоит 2 % "
                                "и больше.")
                           : QString());
    NoteLabel->setVisible(!NoteLabel->text().isEmpty());
    const bool any = !Practice.Empty();
    if (any) {
        const TPracticeItem& item = Practice.Current();
        const TPracticePosition& p = item.Position;
        PositionLabel->setText(tr("%1 : %2, за ход %3").arg(p.Own).arg(p.Other).arg(p.Turn));
        OriginLabel->setText(item.Drawn() ? tr("случайная позиция")
                                          : tr("из партии %1").arg(QLocale().toString(
                                                QDateTime::fromSecsSinceEpoch(item.Ended).toLocalTime(),
                                                QLocale::ShortFormat)));
    } else {
        PositionLabel->clear();
        OriginLabel->clear();
    }
    ThrowButton->setEnabled(any);
    PassButton->setEnabled(any);
    NextButton->setEnabled(false);
    ShowTally();
    Fit();
}

void TPracticeWindow::Answer(bool thrown)
{
    if (Answered || !Strategy || Practice.Empty())
        return;
    const TPracticeVerdict verdict = Judge(*Strategy, Practice.Current().Position, thrown);
    AnswerLabel->setText((verdict.Right ? tr("Верно. Бросить — %1 %, передать — %2 %.")
                                        : tr("Неверно. Бросить — %1 %, передать — %2 %."))
                             .arg(PercentNumber(verdict.ThrowChance, 1), PercentNumber(verdict.PassChance, 1)));
    Practice.Answer(verdict.Right);
    Save();
    Answered = true;
    ThrowButton->setEnabled(false);
    PassButton->setEnabled(false);
    NextButton->setEnabled(true);
    NextButton->setFocus();
    ShowTally();
    Fit();
}

void TPracticeWindow::Next()
{
    if (!Answered)
        return;
    TakeIn();
    ShowCurrent();
}

void TPracticeWindow::Fit()
{
    // A window does not grow by itself for lines that wrap: make room for them.
    layout()->activate();
    const int needed = layout()->totalHeightForWidth(width());
    if (needed > height())
        resize(width(), needed);
}

void TPracticeWindow::ShowTally()
{
    const QLocale locale;
    const TPracticeState& s = Practice.Saved();
    TallyLabel->setText(tr("Осталось: %1. Верно: %2 из %3.")
                            .arg(locale.toString(qulonglong(Practice.Remaining())), locale.toString(qint64(s.RightAnswers)),
                                 locale.toString(qint64(s.Answers))));
}

void TPracticeWindow::Save()
{
    if (Store)
        Store->Save(Practice.Saved());
}

void TPracticeWindow::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        TApplication::Guard([this] { Answered ? Next() : Answer(true); });
        return;
    case Qt::Key_Escape:
        TApplication::Guard([this] { Answer(false); });
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}
