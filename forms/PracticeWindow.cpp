#include "PracticeWindow.h"

#include "Application.h"
#include "PercentNumber.h"

#include <QDateTime>
#include <QKeyEvent>
#include <QLayout>
#include <QLocale>

TPracticeWindow::TPracticeWindow(TGameKeeper& keeper, TStrategySolver& solver, const TGame& game,
                                 const TComputerPartner& computer, QWidget* parent)
    : QWidget(parent, Qt::Window), Practice(keeper, solver, game, computer)
{
    setupUi(this);
    const auto guarded = [this](auto handler) { return [this, handler] { TApplication::Guard([&] { handler(); }); }; };
    connect(ThrowButton, &QPushButton::clicked, this, guarded([this] { Answer(true); }));
    connect(PassButton, &QPushButton::clicked, this, guarded([this] { Answer(false); }));
    connect(NextButton, &QPushButton::clicked, this, guarded([this] { Next(); }));
    // New positions never replace one on show or under its verdict.
    connect(&Practice, &TPracticeKeeper::Changed, this, guarded([this] {
        if (!Answered)
            ShowCurrent();
        else
            ShowTally();
    }));
    for (QPushButton* button : {ThrowButton, PassButton, NextButton})
        button->setEnabled(false);
    PositionLabel->setText(tr("Позиции готовятся…"));
    adjustSize();
}

void TPracticeWindow::Reset()
{
    Answered = false;
    TApplication::Guard([this] { Practice.Reset(); });
}

void TPracticeWindow::ShowCurrent()
{
    Answered = false;
    AnswerLabel->clear();
    const TPractice& queue = Practice.Queue();
    NoteLabel->setText(Practice.Ready() && queue.OnlyDrawn() && !queue.Empty()
                           ? tr("Своих ошибок для тренировки пока нет: вот позиции, где неверный выбор стоит 2 % "
                                "и больше.")
                           : QString());
    NoteLabel->setVisible(!NoteLabel->text().isEmpty());
    const bool any = Practice.Ready() && !queue.Empty();
    if (any) {
        const TPracticeItem& item = queue.Current();
        const TPracticePosition& p = item.Position;
        PositionLabel->setText(tr("%1 : %2, за ход %3").arg(p.Own).arg(p.Other).arg(p.Turn));
        OriginLabel->setText(item.Drawn() ? tr("случайная позиция")
                                          : tr("из партии %1").arg(QLocale().toString(
                                                QDateTime::fromSecsSinceEpoch(item.Ended).toLocalTime(),
                                                QLocale::ShortFormat)));
    } else {
        PositionLabel->setText(Practice.Ready() ? QString() : tr("Позиции готовятся…"));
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
    if (Answered || !Practice.Ready() || Practice.Queue().Empty())
        return;
    const TPracticeVerdict verdict = Practice.Answer(thrown);
    AnswerLabel->setText((verdict.Right ? tr("Верно. Бросить — %1 %, передать — %2 %.")
                                        : tr("Неверно. Бросить — %1 %, передать — %2 %."))
                             .arg(PercentNumber(verdict.ThrowChance, 1), PercentNumber(verdict.PassChance, 1)));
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
    Practice.Next();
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
    if (!Practice.Ready()) {
        TallyLabel->clear();
        return;
    }
    const QLocale locale;
    const TPracticeState& s = Practice.Queue().Saved();
    TallyLabel->setText(tr("Осталось: %1. Верно: %2 из %3.")
                            .arg(locale.toString(qulonglong(Practice.Queue().Remaining())),
                                 locale.toString(qint64(s.RightAnswers)), locale.toString(qint64(s.Answers))));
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
