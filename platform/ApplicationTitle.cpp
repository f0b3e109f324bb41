#include "ApplicationTitle.h"

#include <QCoreApplication>
#include <QFileInfo>

QString TitleFromExecutable(const QString& fileName)
{
    const QString stem = fileName.section(QLatin1Char('.'), 0, 0);
    if (stem.isEmpty())
        return stem;
    return stem.left(1) + stem.mid(1).toLower();
}

QString ApplicationTitle()
{
    return TitleFromExecutable(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
}
