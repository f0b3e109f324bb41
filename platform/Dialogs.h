#pragma once

#include <QObject>
#include <QString>

#include <exception>
#include <functional>

// What a dialog would have shown.
struct TDialogRecord
{
    // A question recorded is answered with its default, no.
    enum Kind { Message, Error, Beep, Question };
    Kind kind;
    QString caption;
    QString text;
};

// While one stands beside the application object (its child), every dialog
// is handed to it instead of shown, to the newest of them if several: tests
// read them so.
class TDialogRecorder : public QObject
{
    Q_OBJECT
public:
    using TRecord = std::function<void(const TDialogRecord&)>;
    explicit TDialogRecorder(TRecord record);

    const TRecord Record;
};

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
