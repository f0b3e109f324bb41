#include "KeepWarning.h"

#include "Dialogs.h"
#include "GameKeeper.h"

#include <utility>

TKeepWarning::TKeepWarning(TGameKeeper& keeper, QObject* parent)
    : QObject(parent), Keeper(keeper)
{
    // Queued: the game that just ended finishes its refresh (and its victory
    // box) before the message comes.
    connect(&Keeper, &TGameKeeper::KeepFailed, this, [this](const QString& problem) {
        if (std::exchange(Told, true))
            return;
        ShowMessage(tr("Партия не сохранена в истории игр. %1 Игра продолжается.").arg(problem));
    }, Qt::QueuedConnection);
}

void TKeepWarning::RunEnded()
{
    if (const std::size_t lost = Keeper.NotKept(); lost > 0)
        ShowMessage(tr("%Ln партий этого запуска не сохранено в истории игр.", nullptr, int(lost)));
}
