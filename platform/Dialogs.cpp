#include "Dialogs.h"

#include "ApplicationTitle.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>

namespace {

QString Caption()
{
    return ApplicationTitle();
}

bool Recorded(TDialogRecord::Kind kind, const QString& text)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return false;
    // The newest recorder hears it, as the one that stands in for the others.
    const auto recorders = app->findChildren<TDialogRecorder*>(QString(), Qt::FindDirectChildrenOnly);
    if (recorders.isEmpty())
        return false;
    recorders.last()->Record({kind, Caption(), text});
    return true;
}

// Plain text, Enter and Esc both on `answer`, centred on the screen; the box
// is left to read which button closed it.
void RunCentred(QMessageBox& box, QMessageBox::StandardButton answer)
{
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(answer);
    box.setEscapeButton(answer);
    QScreen* screen = QGuiApplication::primaryScreen();
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label")); label && screen) {
        label->setWordWrap(true);
        label->setMaximumWidth(screen->geometry().width() / 2);
    }
    // The box settles its size only when shown, so it is centred after that.
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
    if (screen)
        box.move(screen->geometry().center() - box.frameGeometry().center() + box.pos());
    box.exec();
}

} // namespace

TDialogRecorder::TDialogRecorder(TRecord record) : QObject(QCoreApplication::instance()), Record(std::move(record))
{
}

QString ErrorBoxText(const QString& message)
{
    if (message.isEmpty() || message.back().unicode() <= u'.')
        return message;
    return message + QLatin1Char('.');
}

void ShowMessage(const QString& text)
{
    if (Recorded(TDialogRecord::Message, text))
        return;
    QMessageBox box(QMessageBox::NoIcon, Caption(), text, QMessageBox::Ok);
    RunCentred(box, QMessageBox::Ok);
}

bool AskYesNo(const QString& text)
{
    if (Recorded(TDialogRecord::Question, text))
        return false;
    QMessageBox box(QMessageBox::Question, Caption(), text, QMessageBox::Yes | QMessageBox::No);
    RunCentred(box, QMessageBox::No);
    return box.clickedButton() == box.button(QMessageBox::Yes);
}

void ShowException(const std::exception& failure)
{
    const QString text = ErrorBoxText(QString::fromUtf8(failure.what()));
    if (Recorded(TDialogRecord::Error, text))
        return;
    QMessageBox box(QMessageBox::Critical, Caption(), text, QMessageBox::Ok);
    RunCentred(box, QMessageBox::Ok);
}

void MessageBeep()
{
    if (Recorded(TDialogRecord::Beep, QString()))
        return;
    QApplication::beep();
}
