// The yardstick for the game's start-up: the least a Qt Widgets program does
// to show a window. The bench passes the size the game's main window came out
// at, menu bar included, so that both fill the same area. With "text" it
// also shows one line of text, which is what starts the font machinery.
//   zeradeza-minimal-window [WIDTHxHEIGHT [text]]

#include <QApplication>
#include <QLabel>
#include <QSize>
#include <QString>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QSize size(436, 279);
    if (argc > 1) {
        const QStringList parts = QString::fromLocal8Bit(argv[1]).split(QLatin1Char('x'));
        if (parts.size() == 2)
            size = QSize(parts[0].toInt(), parts[1].toInt());
    }
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.resize(size);
    if (argc > 2 && QByteArray(argv[2]) == "text")
        new QLabel(QStringLiteral("Бросает Игрок"), &window);
    window.show();
    return app.exec();
}
