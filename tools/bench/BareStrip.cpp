// The reference Orbilo is measured against: a bare Qt 6 strip of the same make (a borderless
// window, one line edit and eight buttons) and nothing else. Given a file of names, one a line,
// it also completes the line edit over them with a QCompleter, the plain Qt way to do what the
// instruction box does.
#include <QApplication>
#include <QCompleter>
#include <QFile>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget strip(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    strip.setWindowTitle(QStringLiteral("Strip"));
    auto* layout = new QHBoxLayout(&strip);
    auto* box = new QLineEdit(&strip);
    layout->addWidget(box);
    for (int i = 0; i < 8; ++i) layout->addWidget(new QPushButton(QString::number(i), &strip));
    if (argc > 1) {
        QFile file(QString::fromLocal8Bit(argv[1]));
        QStringList names;
        if (file.open(QIODevice::ReadOnly)) {
            while (!file.atEnd()) names.append(QString::fromUtf8(file.readLine()).trimmed());
        }
        auto* completer = new QCompleter(names, box);
        completer->setCompletionMode(QCompleter::InlineCompletion);
        completer->setCaseSensitivity(Qt::CaseInsensitive);
        box->setCompleter(completer);
    }
    strip.setGeometry(100, 100, 800, 40);
    strip.show();
    box->setFocus();
    return QApplication::exec();
}
