#pragma once

#include "MainForm.h"

#include <QStringList>

// What the main window shows that differs from its game's state; empty when
// the display is faithful.
QStringList DisplayMismatches(const TMainForm& form);
