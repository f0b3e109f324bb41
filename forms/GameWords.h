#pragma once

#include "GameRecord.h"
#include "PlayMode.h"

#include <QCoreApplication>
#include <QString>

// The words for how a kept game was played and how it ended, as the
// statistics and their list of games both say them.
class TGameWords
{
    Q_DECLARE_TR_FUNCTIONS(TStatisticsWindow)

public:
    static QString Mode(TPlayMode mode);
    static QString Result(const TGameRecord& record);
};
