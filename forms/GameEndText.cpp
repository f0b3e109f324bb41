#include "GameEndText.h"

#include "Game.h"

#include <QCoreApplication>

QString GameEndText(const TGame& game)
{
    const TGameRecord& ended = game.Records().end()[-2];
    const std::optional<TSide> winner = ended.Winner();
    if (!winner)
        return QCoreApplication::translate("TMainForm", "Новая Игра!");
    if (ended.Outcome() == TOutcome::GivenUp) {
        // Whole sentences, so each language can agree the verb with the side.
        return *winner == TSide::Partner ? QCoreApplication::translate("TGameEnd", "Игрок сдался. Новая Игра!")
                                         : QCoreApplication::translate("TGameEnd", "Партнер сдался. Новая Игра!");
    }
    const TPosition last = ended.Final();
    const int player = last.PlayerBanked, partner = last.PartnerBanked;
    return *winner == TSide::Player
               ? QCoreApplication::translate("TGameEnd", "Победил Игрок, %L1 : %L2. Новая Игра!").arg(player).arg(partner)
               : QCoreApplication::translate("TGameEnd", "Победил Партнер, %L1 : %L2. Новая Игра!").arg(partner).arg(player);
}
