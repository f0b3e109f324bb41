#include "HintText.h"

#include "Game.h"
#include "PercentNumber.h"
#include "Strategy.h"

#include <QCoreApplication>

QString HintText(const TStrategy& strategy, const TGame& game)
{
    const TPosition at = game.Position();
    const bool partner = at.Holder == TSide::Partner;
    const auto own = partner ? at.PartnerBanked : at.PlayerBanked;
    const auto other = partner ? at.PlayerBanked : at.PartnerBanked;
    const QString percent = PercentNumber(strategy.WinChance(own, other, at.Turn), 0);
    const bool roll = strategy.ShouldThrow(own, other, at.Turn);
    // The game's window says it, so the texts are the window's.
    if (partner)
        return roll ? QCoreApplication::translate("TMainForm", "Шанс Партнера на победу: %L1 %. Совет: бросать.").arg(percent)
                    : QCoreApplication::translate("TMainForm", "Шанс Партнера на победу: %L1 %. Совет: передать ход.")
                          .arg(percent);
    return roll ? QCoreApplication::translate("TMainForm", "Шанс Игрока на победу: %L1 %. Совет: бросать.").arg(percent)
                : QCoreApplication::translate("TMainForm", "Шанс Игрока на победу: %L1 %. Совет: передать ход.").arg(percent);
}
