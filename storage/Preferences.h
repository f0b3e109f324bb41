#pragma once

#include "Parameters.h"
#include "Strength.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QVariant>

#include <memory>
#include <utility>

class QSettings;

// The choices kept between runs, in the file QSettings would keep them in
// (~/.config/Zeradeza/<application>.conf). Anything there but a regular file,
// or a link to one, is never opened: a FIFO or a device would hold the start
// for ever. Then every choice is its default and nothing is written. The
// folder and the file are their owner's alone (0700 and 0600); one the owner
// made read-only is read but never written.
class TPreferences
{
public:
    TPreferences();
    ~TPreferences();

    // Whether the computer plays the Partner: only a stored "true" says so.
    bool ComputerPartner() const;
    void SetComputerPartner(bool on);
    // How well the computer plays: Master unless the word of another strength is stored.
    TStrength ComputerStrength() const;
    void SetComputerStrength(TStrength strength);
    // The choices of the Параметры dialog; anything stored but one of a
    // choice's own values means its default.
    TParameters Parameters() const;
    void SetParameters(const TParameters& parameters);
    // Where the person left one of the game's windows and how big: its frame,
    // in screen coordinates. Null unless a frame a screen could hold is stored.
    QRect WindowFrame(const QString& window) const;
    void SetWindowFrame(const QString& window, const QRect& frame);

    QString FileName() const { return Path; }
    // The file is missing or a regular file: it may be read and written.
    bool Usable() const { return FileUsable; }

private:
    // The stored value of a key; a null QVariant when there is none, or no
    // file that can be read.
    QVariant Value(const QString& key) const;
    void SetValue(const QString& key, const QVariant& value);
    void Store(const QList<std::pair<QString, QVariant>>& values);
    // The file, read on first use and then kept, so a look at several
    // choices reads it once. Only for a usable file.
    QSettings& Settings() const;

    QString Path;
    bool FileUsable = false;
    mutable std::unique_ptr<QSettings> File;
};
