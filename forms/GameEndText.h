#pragma once

#include <QString>

class TGame;

// The box at the end of a game won or given up, naming who won: «Победил
// Партнер, 123 : 98. Новая Игра!», the winner's points first, or «Игрок
// сдался. Новая Игра!». Any other game gets the design's «Новая Игра!». The
// game named is the one that has just ended: the next is already under way.
QString GameEndText(const TGame& game);
