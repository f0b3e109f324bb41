#pragma once

#include "Dialogs.h"
#include "Exception.h"

#include <QApplication>
#include <QList>
#include <QString>

#include <functional>

class QWidget;

// The application object: owns the forms, runs the message loop and reports
// failures that nobody handled.
class TApplication : public QApplication
{
    Q_OBJECT
public:
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    void Initialize();

    // Creates a form that the application owns until it ends; the first form
    // created becomes the main form.
    template <class TForm>
    void CreateForm(TForm*& reference)
    {
        reference = new TForm(nullptr);
        Adopt(reference);
    }

    // Shows the main form and processes events until it closes.
    int Run();

    void ShowException(const Exception& failure);

    // Captions every message box (see ApplicationTitle).
    QString Title() const;

    QWidget* MainForm() const { return Main; }

    // The folder the die pictures are read from, chosen once at start-up;
    // "Pictures" under the current directory unless start-up chose another.
    void SetPicturesFolder(const QString& folder) { Pictures = folder; }
    const QString& PicturesFolder() const { return Pictures; }


    // Runs an event handler; a failure that escapes it gets the standard error
    // box and the program goes on. So does a rule of the game refusing a
    // position: no exception may leave a slot.
    template <class Handler>
    static void Guard(Handler&& handler)
    {
        try {
            handler();
        } catch (const std::exception& failure) {
            ::ShowException(failure);
        }
    }

    static TApplication* Instance();

private:
    void Adopt(QWidget* form);

    QWidget* Main = nullptr;
    QList<QWidget*> Forms;
    QString Pictures = QStringLiteral("Pictures");
};
