#pragma once

#include <QString>

class TGame;
class TStrategy;

// The advice for the side that holds the die, from where it stands: its
// chance to win with perfect play and the best move, the side named, since
// asked during the computer's turn it is the computer's chance, not the
// person's: «Шанс Игрока на победу: 53 %. Совет: бросать.»
QString HintText(const TStrategy& strategy, const TGame& game);
