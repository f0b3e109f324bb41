#pragma once

#include <QString>

#include <exception>

// The text of the standard error box: a period closes the message unless it
// is empty or already ends in punctuation at or below the period.
QString ErrorBoxText(const QString& message);

// A modal note captioned with the application title: no icon, one OK button
// that Enter and Esc both press, wrapped at half the screen's width.
void ShowMessage(const QString& text);

// A question captioned with the application title, answered Yes or No; No is
// the default and Esc's answer. True for Yes.
bool AskYesNo(const QString& text);

// The standard error box for a failure nobody handled.
void ShowException(const std::exception& failure);

// The system's default beep.
void MessageBeep();
