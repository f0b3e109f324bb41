#pragma once

#include <QString>
#include <QStringList>

// The folders, after the current directory, that may hold the installed
// game's Pictures folder, in the order they are tried: the data folder laid
// out next to the executable, then the XDG data folders. Needs the
// application object, for the executable's folder.
QStringList InstalledDataFolders();

// Where the die pictures are read from for the whole run: "Pictures" under
// the current directory when it has such a folder, so that anyone can put
// faces of their own there; otherwise the Pictures folder of the first
// installed data folder that has one, by its full path. With none anywhere
// it stays "Pictures", and the missing picture is reported by that name.
QString ChoosePicturesFolder();
