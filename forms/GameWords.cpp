#include "GameWords.h"

QString TGameWords::Mode(TPlayMode mode)
{
    switch (mode) {
    case TPlayMode::TwoPeople:
        return tr("Два игрока");
    case TPlayMode::ComputerNovice:
        return tr("Компьютер — Новичок");
    case TPlayMode::ComputerAmateur:
        return tr("Компьютер — Любитель");
    default:
        return tr("Компьютер — Мастер");
    }
}

QString TGameWords::Result(const TGameRecord& record)
{
    const auto winner = record.Winner();
    if (!winner)
        return tr("брошена");
    if (record.Outcome() == TOutcome::GivenUp)
        return *winner == TSide::Player ? tr("сдался Партнер") : tr("сдался Игрок");
    return *winner == TSide::Player ? tr("победа Игрока") : tr("победа Партнера");
}
